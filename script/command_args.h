// Argument rules of the flow-control and text-state commands, as pure functions over the
// argument text (and, for the computed jump, the script buffer).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qe {

// "name", "name:label" or "name rest": the name ends at the first space or colon; a label is
// the text after the first colon.
struct ScriptJump {
  std::string_view name;
  std::optional<std::string_view> label;
};
ScriptJump SplitScriptJump(std::string_view argument);

// The name variable a call argument "$d" refers to: d for a digit 0-9, 0 for any other
// character; nothing when the argument does not start with "$".
std::optional<int> CallNameVariable(std::string_view argument);

// Idle ticks a pause of `ms` milliseconds lasts (one tick per 30 ms); -1 waits for a click,
// which is what pauses shorter than one tick do.
int32_t SleepTicksFor(int32_t ms);

// "d text": a one-digit name variable number, one separator and the new text. Nothing when the
// number is not 0-9.
struct NameAssignment {
  int variable = 0;
  std::string_view text;
};
std::optional<NameAssignment> ParseNameAssignment(std::string_view argument);

// "(condition) rest" of a conditional: the condition between the parentheses and what follows
// the closing one and its spaces. The closing parenthesis is looked for within the first
// kIfScanLimit bytes.
enum class IfRestKind {
  kLine,     // the rest is a command or assignment line: run it in place of this one
  kLabel,    // the rest names a label to jump to
  kInvalid,  // no closing parenthesis in reach, or the rest is too long to run: just end
};
struct IfSplit {
  std::string_view condition;
  std::string_view rest;
  IfRestKind kind = IfRestKind::kInvalid;
};
constexpr size_t kIfScanLimit = 200;
IfSplit SplitIfArgument(std::string_view argument);

// Where a computed jump with case number `n` continues. `script` is the loaded script (NUL-
// terminated lines), `read_pos` the offset of the line after the jump. Case k is the k-th line
// starting with "{" from there; past the first line starting with "}" (or for a case that does
// not exist) execution continues just past that "}" line. Never beyond the script's end.
size_t ComputedJumpTarget(std::string_view script, size_t read_pos, int32_t n);

// Read marks are numbered 0-80000; other numbers are ignored.
constexpr int32_t kReadMarkMax = 80000;
constexpr bool IsReadMarkNumber(int32_t n) {
  return n >= 0 && n <= kReadMarkMax;
}

}  // namespace qe
