// Reading the brace entries that follow a "select" or "clickmap" line:
//
//   *select
//   {first choice
//   ...lines of the first choice
//   {(V001=1)second choice, shown only while the condition holds
//   ...
//   }
//
// Each "{" line is one entry; its block runs until the next "{" line, which the interpreter
// skips to the closing "}" as an anonymous block, so only the chosen block runs.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "script/variables.h"

namespace qe {

enum class ChoiceKind { kSelect, kClickMap };

struct BraceEntry {
  std::string text;  // CP932
  // The line gave a text of its own (a map hotspot keeps its name otherwise).
  bool hasText = false;
  int32_t target = 0;   // where the entry's block starts
  bool enabled = true;  // false: a map hotspot whose condition failed, or a timed branch
};

struct BraceEntries {
  std::vector<BraceEntry> entries;  // at most kChoiceEntriesMax
  int32_t endPos = 0;               // the closing "}" line; kSearchNotFound without one
  int timedEntry = 0;               // 1-based; 0 when no "@n" line was read
  int32_t timedTicks = 0;           // timer ticks before the timed entry is taken
};

// Says whether a condition "(...)" holds (the text runs from "(" to the closing ")").
using ConditionTest = std::function<bool(std::string_view)>;

// Reads the entries from `from` (the line after the command) of the loaded script. For each
// "{" line before the first "}" line:
// - "{(condition)text": the condition decides; a false one drops a "select" entry and
//   disables a "clickmap" hotspot;
// - "{$d" ("select"): the text is name variable d (a non-digit counts as 0) and the block
//   starts right after the digit, so the rest of that line runs first;
// - "{@n" ("clickmap"): a timed branch taken after n x 20 timer ticks; it cannot be clicked;
// - "{text": the text; one longer than kChoiceTextMaxBytes drops the entry.
// Entries past kChoiceEntriesMax are not read.
BraceEntries ReadBraceEntries(std::string_view script, int32_t from, ChoiceKind kind,
                              const ConditionTest& condition,
                              const std::array<std::string, VariableState::kNameCount>& names);

// The offset of the line after the line that starts at `line_start`, at most the script's size.
int32_t NextLineStart(std::string_view script, int32_t line_start);
// The line that starts at `line_start`, without its NUL.
std::string_view LineAt(std::string_view script, int32_t line_start);

}  // namespace qe
