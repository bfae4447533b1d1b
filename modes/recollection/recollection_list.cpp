/*
 * Parses the NUL-separated definition into tabs and numbered list lines, and answers questions
 * about those lines. ReadRecollectionList fills text and script in step, so one line number is
 * valid in both, and linesOfScript points back from a script name to such numbers. A line's kind
 * is not stored but read from the first character of its text. Names are upper-cased while
 * reading, so lookups must pass upper-cased names. LinesUnlockedBy then walks from a script's
 * scenes up to their headings.
 */
#include "modes/recollection/recollection_list.h"

#include <algorithm>

#include "platform/cp932_text.h"

namespace qe {

namespace {

constexpr std::string_view kSettingHeader = ":SETTING";
constexpr std::string_view kEndLine = ":END";

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// The fields of `line` separated by any of `separators`; a separator byte inside a two-byte
// character does not split it.
std::vector<std::string_view> Fields(std::string_view line, std::string_view separators) {
  // Empty fields are kept and the last one is always added, so "A,,B" gives three fields and there
  // is at least one. The views point into the line, which has to outlive them.
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (IsCp932LeadByte(b)) {
      ++i;
      continue;
    }
    if (separators.find(line[i]) != std::string_view::npos) {
      out.push_back(TrimSpaces(line.substr(start, i - start)));
      start = i + 1;
    }
  }
  out.push_back(TrimSpaces(line.substr(std::min(start, line.size()))));
  return out;
}

std::string Where(int sourceLine) {
  return "sys_flashbak line " + std::to_string(sourceLine) + ": ";
}

}  // namespace

// The line must be within the list; IsScene checks that before it calls this.
RecollectionLineKind RecollectionList::Kind(int32_t line) const {
  const std::string& t = text[static_cast<size_t>(line)];
  if (!t.empty() && t[0] == ':') return RecollectionLineKind::kSection;
  if (!t.empty() && t[0] == '*') return RecollectionLineKind::kHeading;
  return RecollectionLineKind::kScene;
}

bool RecollectionList::IsScene(int32_t line) const {
  return line > 0 && line < size() && Kind(line) == RecollectionLineKind::kScene &&
         !script[static_cast<size_t>(line)].empty();
}

int32_t RecollectionList::FindSection(std::string_view header) const {
  // With two sections of the same name the first one is found.
  for (int32_t n = 0; n < size(); ++n) {
    if (Kind(n) == RecollectionLineKind::kSection && text[static_cast<size_t>(n)] == header) {
      return n;
    }
  }
  return -1;
}

std::string RecollectionList::SectionOf(int tab, int sub) const {
  if (tab < 0 || tab >= static_cast<int>(tabs.size())) return {};
  const std::vector<std::string>& sections = tabs[static_cast<size_t>(tab)].sections;
  if (sub < 0 || sub >= static_cast<int>(sections.size())) return {};
  return sections[static_cast<size_t>(sub)];
}

// Moves through three blocks and never back: before anything, the settings with one tab per line,
// and the list from the first other line that starts with ":". Invalid input is reported in
// problems and reading continues.
RecollectionListRead ReadRecollectionList(std::string_view definition) {
  RecollectionListRead read;
  RecollectionList& list = read.list;
  enum class Block { kBefore, kSettings, kList } block = Block::kBefore;
  bool ended = false;
  bool tooManyLines = false;
  int sourceLine = 0;
  size_t at = 0;
  while (at < definition.size() && !ended) {
    size_t nul = definition.find('\0', at);
    if (nul == std::string_view::npos) nul = definition.size();
    const std::string line = UpperSjis(TrimSpaces(definition.substr(at, nul - at)));
    at = nul + 1;
    // Counted before blank and comment lines are passed over, so the number in a message fits the
    // definition.
    ++sourceLine;
    if (line.empty() || line[0] == ';') continue;  // empty lines and authors' comments
    if (line == kEndLine) {
      ended = true;
      // Inside the list ":END" goes on to be stored like a header and so closes the last section;
      // before the list there is nothing to close.
      if (block != Block::kList) break;
    }
    if (block != Block::kList && line.starts_with(kSettingHeader)) {
      block = Block::kSettings;
      continue;
    }
    // Must follow the settings test, as ":SETTING" begins with ":" too and would otherwise open
    // the list.
    if (block != Block::kList && line[0] == ':') block = Block::kList;
    if (block == Block::kSettings) {
      if (static_cast<int>(list.tabs.size()) == kRecollectionTabs) {
        read.problems.push_back(Where(sourceLine) + "more than 5 tabs; the tab is left out");
        continue;
      }
      RecollectionTab& tab = list.tabs.emplace_back();
      for (std::string_view part : Fields(line, ",")) {
        if (part.empty()) continue;
        if (static_cast<int>(tab.sections.size()) == kRecollectionSubTabs) {
          read.problems.push_back(Where(sourceLine) +
                                  "more than 8 sub-tabs; the rest are left out");
          break;
        }
        // The colon makes the name equal to the header's text, which is what FindSection compares.
        tab.sections.push_back(":" + std::string(part));
      }
      continue;
    }
    if (block != Block::kList) {
      read.problems.push_back(Where(sourceLine) + "a line before the list is ignored");
      continue;
    }
    // The last bit is kept for ":END", so a long list still closes its last section.
    if (list.size() >= kRecollectionLines - (ended ? 0 : 1)) {
      // Reading continues past the limit to find ":END"; the flag keeps this to a single message.
      if (!tooManyLines && !ended) {
        read.problems.push_back(Where(sourceLine) +
                                "more than 2000 list lines; the rest are left out");
      }
      tooManyLines = true;
      continue;
    }
    std::string script;
    if (line[0] != ':' && line[0] != '*') {
      // "TITLE,SC01" becomes the title "TITLE" and the script "SC01"; further fields are ignored.
      // A scene without a script still takes a line number, but IsScene rejects it.
      const std::vector<std::string_view> fields = Fields(line, ",:");
      if (fields.size() > 1) script = std::string(fields[1]);
      if (script.empty()) {
        read.problems.push_back(Where(sourceLine) + "a scene without a script name");
      }
      list.text.push_back(std::string(fields[0]));
    } else {
      list.text.push_back(line);
    }
    // Has to stand between the push of the text, which makes size() - 1 this line's number, and
    // the move that empties script.
    if (!script.empty()) list.linesOfScript[script].push_back(list.size() - 1);
    list.script.push_back(std::move(script));
  }
  if (!ended) read.problems.push_back("sys_flashbak: no line \":END\"");
  // Checked after the loop because the sections come later than the settings that name them. The
  // sub-tab itself is kept.
  for (const RecollectionTab& tab : list.tabs) {
    for (const std::string& section : tab.sections) {
      if (list.FindSection(section) < 0) {
        read.problems.push_back("sys_flashbak: no section " + section);
      }
    }
  }
  return read;
}

std::vector<int32_t> LinesUnlockedBy(const RecollectionList& list, const std::string& upperName) {
  std::vector<int32_t> out;
  const auto found = list.linesOfScript.find(upperName);
  if (found == list.linesOfScript.end()) return out;
  for (const int32_t n : found->second) {
    out.push_back(n);
    for (int32_t h = n - 1; h >= 1; --h) {
      const RecollectionLineKind kind = list.Kind(h);
      if (kind == RecollectionLineKind::kSection) break;
      if (kind == RecollectionLineKind::kHeading && list.text[static_cast<size_t>(h)] != "*") {
        out.push_back(h);
        break;
      }
    }
  }
  return out;
}

}  // namespace qe
