/*
 * Splits command arguments into their parts and finds where a computed jump lands. The functions
 * keep no state, and the text parts they return are views into the caller's argument, so that
 * buffer must outlive them.
 */
#include "script/command_args.h"

#include "script/script_number.h"

namespace qe {

ScriptJump SplitScriptJump(std::string_view argument) {
  ScriptJump target;
  const size_t name_end = argument.find_first_of(" :");
  target.name = argument.substr(0, name_end);
  // The colon is searched for in the whole argument, so "a b:c" gives name "a" and label "c". "a:"
  // gives an empty label, which is distinct from none.
  const size_t colon = argument.find(':');
  if (colon != std::string_view::npos) target.label = argument.substr(colon + 1);
  return target;
}

std::optional<int> CallNameVariable(std::string_view argument) {
  if (argument.empty() || argument[0] != '$') return std::nullopt;
  if (argument.size() > 1 && argument[1] >= '0' && argument[1] <= '9') return argument[1] - '0';
  return 0;
}

int32_t SleepTicksFor(int32_t ms) {
  // 100 ms gives 3 ticks; 29 ms gives 0, which turns into the wait for a click.
  const int32_t ticks = ms / 30;
  return ticks > 0 ? ticks : -1;
}

std::optional<NameAssignment> ParseNameAssignment(std::string_view argument) {
  const ParsedNumber number = ParseLeadingNumber(argument);
  if (number.length == 0 || number.value < 0 || number.value > 9) return std::nullopt;
  return NameAssignment{number.value, argument.size() > 2 ? argument.substr(2) : ""};
}

IfSplit SplitIfArgument(std::string_view argument) {
  IfSplit split;
  const std::string_view reach = argument.substr(0, kIfScanLimit);
  const size_t close = reach.find(')');
  if (close == std::string_view::npos) return split;
  const size_t open = reach.find('(');
  // An opening parenthesis counts only before the closing one; without it the condition starts at
  // the argument's first byte.
  const size_t cond_start = open != std::string_view::npos && open < close ? open + 1 : 0;
  split.condition = argument.substr(cond_start, close - cond_start);
  size_t pos = close + 1;
  while (pos < argument.size() && argument[pos] == ' ') ++pos;
  split.rest = argument.substr(pos);
  if (!split.rest.empty() &&
      (split.rest[0] == '*' || split.rest[0] == '@' || split.rest[0] == '!')) {
    // Only a rest that is to be run as a line has a length limit; a label of any length is
    // accepted.
    split.kind = split.rest.size() <= kIfScanLimit ? IfRestKind::kLine : IfRestKind::kInvalid;
  } else {
    split.kind = IfRestKind::kLabel;
  }
  return split;
}

namespace {

bool IsLineStart(std::string_view script, size_t p) {
  return p == 0 || script[p - 1] == '\0';
}

}  // namespace

size_t ComputedJumpTarget(std::string_view script, size_t read_pos, int32_t n) {
  const size_t size = script.size();
  if (read_pos >= size) return size;
  size_t after_close = size;
  for (size_t p = read_pos; p < size; ++p) {
    if (script[p] == '}' && IsLineStart(script, p)) {
      // Steps over the brace and the NUL that ends its line.
      after_close = p + 2 < size ? p + 2 : size;
      break;
    }
  }
  int32_t k = 0;
  for (size_t p = read_pos; p < size; ++p) {
    if (script[p] != '{' || !IsLineStart(script, p)) continue;
    // This "{" lies behind the closing line, so the case asked for does not exist in this block.
    if (p + 2 > after_close) return after_close;
    // Cases count from 0, so n = 1 picks the second "{" line. A negative n matches none and ends
    // at after_close.
    if (k == n) return p + 2 < size ? p + 2 : size;
    ++k;
  }
  return after_close;
}

}  // namespace qe
