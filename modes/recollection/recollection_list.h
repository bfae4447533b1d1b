// The recollection list: the definition entry "sys_flashbak" read into its tabs, their sub-tabs
// and the numbered list lines (section headers, headings and scenes). A list-line number is
// also the number of the line's recollection bit and what the records store.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qe {

constexpr int kRecollectionTabs = 5;            // the screen has five tab areas
constexpr int kRecollectionSubTabs = 8;         // sub-tab plates per tab
constexpr int kRecollectionLines = 2000;        // one recollection bit per list line
constexpr int kRecollectionSectionLines = 149;  // lines of a section that are looked at

// One tab: the section header of each sub-tab (":" + the sub-tab's name, upper-cased).
struct RecollectionTab {
  std::vector<std::string> sections;
};

enum class RecollectionLineKind { kSection, kHeading, kScene };

struct RecollectionList {
  // Per list line, upper-cased CP932: the header, the heading (with its "*") or the title.
  std::vector<std::string> text;
  // Per list line: the scene's script name, empty for headers, headings and a scene that
  // names none.
  std::vector<std::string> script;
  std::vector<RecollectionTab> tabs;
  // Each scene script name with the lines that list it.
  std::unordered_map<std::string, std::vector<int32_t>> linesOfScript;

  int32_t size() const { return static_cast<int32_t>(text.size()); }
  RecollectionLineKind Kind(int32_t line) const;
  // A line that lists a scene with a script name (what a record or the slot map may hold).
  bool IsScene(int32_t line) const;
  // The line of the section header `header` (":" + name), or -1.
  int32_t FindSection(std::string_view header) const;
  // The header of sub-tab `sub` of tab `tab`, or empty when there is no such sub-tab.
  std::string SectionOf(int tab, int sub) const;
};

struct RecollectionListRead {
  RecollectionList list;
  // What was wrong with the definition, one line each for the developer error log; the list
  // holds what was valid.
  std::vector<std::string> problems;
};

// Reads the definition (NUL-ended lines, as loaded into the auxiliary buffer). Empty lines and
// comment lines (";") are passed over; reading stops at the line ":END", which becomes the
// last list line.
RecollectionListRead ReadRecollectionList(std::string_view definition);

// The recollection bits a loaded script unlocks: every line listing `upperName` as its scene,
// and for each the nearest heading above it in its section (not a bare "*").
std::vector<int32_t> LinesUnlockedBy(const RecollectionList& list, const std::string& upperName);

}  // namespace qe
