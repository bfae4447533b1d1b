// The authors' script reference and the engine's command table name the same commands: every
// keyword the engine knows has its entry (a list item, table row or heading that starts with
// the keyword in backticks, in the reference's "Commands" section), and every entry is a
// command the engine knows.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "script/command_table.h"

namespace qe {
namespace {

// The keyword as an author writes it: without the space some keywords need.
std::string Trimmed(std::string_view keyword) {
  while (!keyword.empty() && keyword.back() == ' ') keyword.remove_suffix(1);
  return std::string(keyword);
}

// The word an entry starts with ("gra" of "- `gra NAME[,T]`: ..."), or "" for other lines.
std::string EntryWord(const std::string& line) {
  size_t at = std::string::npos;
  for (const char* start : {"- `", "| `", "### `", "#### `"}) {
    if (line.rfind(start, 0) == 0) at = std::string(start).size();
  }
  if (at == std::string::npos) return "";
  size_t end = at;
  while (end < line.size() &&
         (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) {
    ++end;
  }
  return line.substr(at, end - at);
}

// The engine keyword an entry word stands for: the keyword itself, or for "obj_" any word
// that begins with it.
std::string KeywordOf(const std::string& word) {
  for (const CommandSpec& spec : kCommandTable) {
    const std::string k = Trimmed(spec.keyword);
    if (word == k || (k.back() == '_' && word.rfind(k, 0) == 0)) return k;
  }
  return "";
}

TEST(CommandReference, NamesEveryCommandOfTheEngineAndNoOther) {
  std::ifstream in(std::string(QE_SOURCE_DIR) + "/docs/authoring/script-reference.md");
  ASSERT_TRUE(in) << "docs/authoring/script-reference.md is missing";
  std::map<std::string, int> documented;  // keyword -> entries
  bool inCommands = false;
  int entries = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inCommands = line == "## Commands";
    if (!inCommands) continue;
    const std::string word = EntryWord(line);
    if (word.empty()) continue;
    ++entries;
    const std::string keyword = KeywordOf(word);
    EXPECT_NE(keyword, "") << "the reference documents \"" << word
                           << "\", which is no command of the engine";
    if (!keyword.empty()) ++documented[keyword];
  }
  ASSERT_GT(entries, 0) << "no \"## Commands\" section with entries";
  for (const CommandSpec& spec : kCommandTable) {
    const std::string k = Trimmed(spec.keyword);
    auto it = documented.find(k);
    EXPECT_TRUE(it != documented.end()) << "the command \"" << k << "\" has no entry";
    if (it != documented.end()) {
      EXPECT_EQ(it->second, 1) << "\"" << k << "\" has several entries";
    }
  }
}

}  // namespace
}  // namespace qe
