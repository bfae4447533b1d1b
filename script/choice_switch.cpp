/*
 * Walks the case lines after a switch until one accepts, testing conditions through the caller's
 * callback.
 */
#include "script/choice_switch.h"

#include "script/script_store.h"

namespace qe {

int32_t SwitchTarget(std::string_view script, int32_t from, std::string_view name,
                     const ConditionTest& condition) {
  const bool named = !name.empty();
  const int32_t end = named ? FindBlockEnd(script, from, name) : FindLineStart(script, from, '}');
  // What follows the brace ("{") or the case's name ("{:name").
  const size_t skip = named ? 2 + name.size() : 1;
  int32_t p = from;
  for (;;) {
    const int32_t start = named ? FindBlockStart(script, p, name) : FindLineStart(script, p, '{');
    // A case at or beyond the end line lies outside this switch.
    if (start >= end) return end;
    p = NextLineStart(script, start);
    const std::string_view line = LineAt(script, start);
    const std::string_view rest = line.size() > skip ? line.substr(skip) : std::string_view();
    // For the name ROUTE, skip is 7: "{:ROUTE2" leaves "2", neither empty nor a parenthesis, and
    // is passed over.
    if (rest.empty() || (rest[0] == '(' && condition(rest))) return p;
  }
}

}  // namespace qe
