/*
 * Turns the lines after a choice command into entries with a text and a jump target. The script is
 * one buffer of NUL-separated lines, and positions are byte offsets into it. The reader finds the
 * closing line first, then steps from one '{' line to the next, asking the caller's test about
 * conditions.
 */
#include "script/choice_entries.h"

#include <algorithm>
#include <limits>

#include "script/choice_table.h"
#include "script/script_number.h"
#include "script/script_store.h"

namespace qe {

namespace {

constexpr int64_t kTicksPerTimedStep = 20;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int32_t TimedTicks(std::string_view number) {
  // "{@3" gives 60 ticks; a negative number is held at 0.
  const int64_t ticks = int64_t{ParseLeadingNumber(number).value} * kTicksPerTimedStep;
  return static_cast<int32_t>(std::clamp<int64_t>(ticks, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t NextLineStart(std::string_view script, int32_t line_start) {
  const size_t size = script.size();
  if (line_start < 0 || static_cast<size_t>(line_start) >= size) return static_cast<int32_t>(size);
  const size_t nul = script.find('\0', static_cast<size_t>(line_start));
  return static_cast<int32_t>(nul == std::string_view::npos ? size : nul + 1);
}

std::string_view LineAt(std::string_view script, int32_t line_start) {
  if (line_start < 0 || static_cast<size_t>(line_start) >= script.size()) return {};
  const std::string_view rest = script.substr(static_cast<size_t>(line_start));
  return rest.substr(0, rest.find('\0'));
}

BraceEntries ReadBraceEntries(std::string_view script, int32_t from, ChoiceKind kind,
                              const ConditionTest& condition,
                              const std::array<std::string, VariableState::kNameCount>& names) {
  BraceEntries out;
  // Every "{" line of the list lies before the first "}" line after the command.
  out.endPos = FindLineStart(script, from, '}');
  int32_t p = from;
  while (static_cast<int>(out.entries.size()) < kChoiceEntriesMax) {
    const int32_t start = FindLineStart(script, p, '{');
    // Without a '}' line endPos is the not-found value, which start also takes when the '{' lines
    // run out, so the loop still ends.
    if (start >= out.endPos) break;
    const std::string_view rest = LineAt(script, start).substr(1);
    // Moving p on before a continue can drop the entry keeps the loop from reading the same line
    // again.
    p = NextLineStart(script, start);
    BraceEntry entry;
    entry.target = p;
    if (!rest.empty() && rest[0] == '(') {
      const size_t close = rest.find(')');
      const bool holds =
          condition(rest.substr(0, close == std::string_view::npos ? rest.size() : close + 1));
      // A dropped entry takes no place in the list, while a failed hotspot keeps its number.
      if (!holds && kind == ChoiceKind::kSelect) continue;
      entry.enabled = holds;
      if (close != std::string_view::npos) entry.text = std::string(rest.substr(close + 1));
    } else if (kind == ChoiceKind::kSelect && !rest.empty() && rest[0] == '$') {
      const bool digit = rest.size() > 1 && IsDigit(rest[1]);
      // For a line at offset 100 the digit is at 102 and the block starts at 103; a bare "{$" has
      // its NUL at 102 and starts there.
      entry.text = names[digit ? rest[1] - '0' : 0];
      // The block starts after the digit: the rest of this line runs first. A line that ends
      // at the "$" starts it at its own end, an empty line.
      entry.target = std::min<int32_t>(start + 3, p - 1);
    } else if (kind == ChoiceKind::kClickMap && !rest.empty() && rest[0] == '@') {
      entry.enabled = false;
      // The entry is pushed further down, so its 1-based number is the present size plus one.
      out.timedEntry = static_cast<int>(out.entries.size()) + 1;
      out.timedTicks = TimedTicks(rest.substr(1));
    } else {
      entry.text = std::string(rest);
    }
    if (entry.text.size() > kChoiceTextMaxBytes) continue;
    entry.hasText = !entry.text.empty();
    out.entries.push_back(std::move(entry));
  }
  return out;
}

}  // namespace qe
