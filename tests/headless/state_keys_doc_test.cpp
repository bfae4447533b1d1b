// The keys of a real `state` dump (the engine's sections, the run state and the headless host's
// own keys) against the "State keys" table of docs/event-script.md, both ways.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

// The backticked names in the first column of the table under "## State keys".
std::set<std::string> DocumentedStateKeys(const std::string& markdown) {
  std::set<std::string> keys;
  std::istringstream lines(markdown);
  std::string line;
  bool inSection = false;
  while (std::getline(lines, line)) {
    // rfind with position 0 tests only the start of the line. Each "## " heading decides the
    // section anew, so the next one ends it, while a "### " heading does not match and leaves it
    // open.
    if (line.rfind("## ", 0) == 0) {
      inSection = line == "## State keys";
      continue;
    }
    // The header row passes this filter but adds nothing, since its first cell has no backticks.
    if (!inSection || line.rfind("|", 0) != 0 || line.rfind("|---", 0) == 0) continue;
    // For "| `a`, `b` | integers |" the second bar is at index 11, so the 10 characters from index
    // 1 are kept: " `a`, `b` ".
    const std::string cell = line.substr(1, line.find('|', 1) - 1);
    for (size_t open = cell.find('`'); open != std::string::npos;) {
      const size_t close = cell.find('`', open + 1);
      // A backtick without a partner ends the cell, and the names found before it are kept.
      if (close == std::string::npos) break;
      keys.insert(cell.substr(open + 1, close - open - 1));
      // Searching past the closing backtick keeps it from being taken as the opening of the next
      // name.
      open = cell.find('`', close + 1);
    }
  }
  return keys;
}

std::string Join(const std::set<std::string>& keys) {
  std::string text;
  // The set is sorted, so the text is the same on each run. An empty set gives an empty string.
  for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
  return text;
}

TEST(StateKeysDoc, DocumentedParserReadsOnlyTheKeyColumnOfItsSection) {
  // Holds backticked names in places that must not count: a table in an earlier section, the value
  // column, prose below the table and a later section.
  const std::string markdown =
      "## Output\n\n| command | writes |\n|---|---|\n| `state FILE.json` | the state |\n\n"
      "## State keys\n\n| key | value |\n|---|---|\n| `a`, `b` | integers; `notAKey` |\n"
      "| `c` | `{\"x\"}` |\n\nText after the table with `prose`.\n\n## Later\n\n| `d` | x |\n";
  EXPECT_EQ(DocumentedStateKeys(markdown), (std::set<std::string>{"a", "b", "c"}));
}

TEST(StateKeysDoc, EveryDumpedKeyIsDocumentedAndEveryDocumentedKeyIsDumped) {
  const HeadlessRun run =
      RunHeadless(std::string(QE_BINARY_DIR) + "/demo", "until-stop 3000\nstate\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 1u);
  std::set<std::string> dumped;
  // Only top-level keys are collected, so fields nested inside a section need no row of their own.
  for (const auto& item : run.states[0].items()) dumped.insert(item.key());

  const std::set<std::string> documented =
      DocumentedStateKeys(ReadFile(std::string(QE_SOURCE_DIR) + "/docs/event-script.md"));

  // The two differences are kept apart so that a failure says which side has to change.
  std::set<std::string> undocumented;
  for (const std::string& key : dumped) {
    if (!documented.count(key)) undocumented.insert(key);
  }
  std::set<std::string> notDumped;
  for (const std::string& key : documented) {
    if (!dumped.count(key)) notDumped.insert(key);
  }
  EXPECT_TRUE(undocumented.empty())
      << "the dump writes keys that the State keys table of docs/event-script.md lacks: "
      << Join(undocumented);
  EXPECT_TRUE(notDumped.empty())
      << "the State keys table of docs/event-script.md documents keys the dump lacks: "
      << Join(notDumped);
}

}  // namespace
}  // namespace qe::testing
