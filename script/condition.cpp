/*
 * Decides whether an `if` condition holds. The text is cut to the part inside the brackets,
 * normalised once, and read from left to right as comparisons whose two sides come from
 * EvaluatePrefix. One running result is carried from each comparison to the next, so & and | have
 * equal rank and either can end the reading early.
 */
#include "platform/cp932_text.h"
#include "script/expression.h"
#include "script/expression_text.h"

namespace qe {

namespace {

constexpr size_t kMaxConditionBytes = 100;

// The text between an optional leading '(' and the first ')', at most 100 bytes.
std::string_view ConditionBody(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  if (start < text.size() && text[start] == '(') ++start;
  std::string_view body = text.substr(start);
  // Without a ')' find gives npos, and substr then keeps the whole body.
  body = body.substr(0, body.find(')'));
  body = body.substr(0, body.find('\0'));
  return body.substr(0, Cp932PrefixLength(body, kMaxConditionBytes));
}

}  // namespace

bool EvaluateCondition(std::string_view text, ExpressionContext& ctx) {
  const std::string condition = NormalizeExpressionText(ConditionBody(text), BlankRemoval::kSpaces);
  const std::string_view s = condition;
  bool result = false;
  size_t pos = 0;
  while (pos < s.size()) {
    const EvaluationResult left = EvaluatePrefix(s.substr(pos), ctx);
    const size_t comparison = pos + left.end;
    // No comparison follows, so the value just read is dropped: a lone "V001" is false even when
    // V001 is 5.
    if (comparison >= s.size()) return result;
    const char op = s[comparison];
    size_t right_start = comparison + 1;
    const bool or_equal = right_start < s.size() && s[right_start] == '=';
    if (or_equal) ++right_start;
    const EvaluationResult right = EvaluatePrefix(s.substr(right_start), ctx);
    switch (op) {
      case '=':
        result = left.value == right.value;
        break;
      case '!':
        result = left.value != right.value;
        break;
      case '<':
        result = or_equal ? left.value <= right.value : left.value < right.value;
        break;
      case '>':
        result = or_equal ? left.value >= right.value : left.value > right.value;
        break;
      default:
        break;  // not a comparison: the previous result stands
    }
    const size_t after = right_start + right.end;
    if (after >= s.size()) return result;
    // With V001 at 1, "V001=1|V002=2&F010=1" is true at the |, and V002 and F010 are not read.
    if (s[after] == '&' && !result) return false;
    if (s[after] == '|' && result) return true;
    pos = after + 1;
  }
  return result;
}

}  // namespace qe
