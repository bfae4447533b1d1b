/*
 * Evaluates script expressions in a single pass, without a parse tree or operator ranks.
 * EvaluatePrefix keeps a running total, the operator still waiting and the number being read;
 * meeting the next operator applies the waiting one. ReadOperator is tried before ReadOperand,
 * which fetches values from the variable store, the flags or the random generator. A bad operand
 * is logged and makes the whole expression 0, but the end offset still points at a terminator, so
 * the caller can read on from there.
 */
#include "script/expression.h"

#include <limits>

#include "platform/cp932.h"
#include "script/conversion_error.h"
#include "script/operand_index.h"

namespace qe {

namespace {

enum class Operator { kAdd, kSubtract, kMultiply, kDivide, kRemainder, kAnd, kOr, kXor };

bool IsTerminator(char c) {
  return IsExpressionTerminator(c);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool IsExpressionTerminator(char c) {
  // A space or ')' does not end an expression but counts as a bad character, so EvaluateCondition
  // removes both beforehand.
  switch (c) {
    case '\0':
    case '!':
    case '&':
    case ',':
    case ';':
    case '<':
    case '=':
    case '>':
    case ']':
    case '|':
      return true;
    default:
      return false;
  }
}

namespace {

// Two's-complement arithmetic on the bit patterns, so overflow wraps instead of being undefined.
uint32_t Apply(Operator op, uint32_t a_bits, uint32_t b_bits) {
  // Only division and remainder depend on the sign; the other operators work on the unsigned bits.
  const auto a = static_cast<int32_t>(a_bits);
  const auto b = static_cast<int32_t>(b_bits);
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  switch (op) {
    case Operator::kAdd:
      return a_bits + b_bits;
    case Operator::kSubtract:
      return a_bits - b_bits;
    case Operator::kMultiply:
      return a_bits * b_bits;
    case Operator::kDivide:
      // Dividing by zero gives 0 and the expression goes on: 7/0+3 is 3.
      if (b == 0) return 0;
      if (a == kMin && b == -1) return a_bits;  // wraps back to the minimum
      return static_cast<uint32_t>(a / b);
    case Operator::kRemainder:
      // Any remainder by -1 is 0; it is answered here because the minimum % -1 overflows in C++.
      if (b == 0 || b == -1) return 0;
      return static_cast<uint32_t>(a % b);
    case Operator::kAnd:
      return a_bits & b_bits;
    case Operator::kOr:
      return a_bits | b_bits;
    case Operator::kXor:
      return a_bits ^ b_bits;
  }
  return 0;
}

// Reads the operator at text[i]; returns its width in bytes, 0 when there is none.
size_t ReadOperator(std::string_view text, size_t i, Operator* op) {
  switch (text[i]) {
    case '+':
      *op = Operator::kAdd;
      return 1;
    case '-':
      *op = Operator::kSubtract;
      return 1;
    case '*':
      *op = Operator::kMultiply;
      return 1;
    case '/':
      *op = Operator::kDivide;
      return 1;
    case '%':
      *op = Operator::kRemainder;
      return 1;
    // The underscore keeps the bitwise operators apart from the bare & and |, which are
    // terminators.
    case '_':
      if (i + 1 >= text.size()) return 0;
      switch (text[i + 1]) {
        case '&':
          *op = Operator::kAnd;
          return 2;
        case '|':
          *op = Operator::kOr;
          return 2;
        case 'X':
          *op = Operator::kXor;
          return 2;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

// `width` can be set while `valid` is false; EvaluatePrefix then skips that many bytes before it
// looks for the terminator.
struct Operand {
  bool valid = false;
  int32_t value = 0;
  size_t width = 0;  // bytes read, the letter included
};

// Reads the operand whose letter is at text[i]. `valid` is false for a letter that is no
// operand and for an operand without a value (random bound 0, indirect target outside the store).
Operand ReadOperand(std::string_view text, size_t i, ExpressionContext& ctx) {
  const char letter = text[i];
  const std::string_view after = text.substr(i + 1);
  Operand operand;
  if (letter == 'R') {
    // Six digits at most, so the bound stays below 1,000,000.
    size_t digits = 0;
    while (digits < 6 && digits < after.size() && IsDigit(after[digits])) ++digits;
    const int bound = ParseOperandIndex(after, digits);
    operand.width = 1 + digits;
    // A bound of 0 must leave here, before the % below would divide by it.
    if (bound == 0) return operand;
    operand.valid = true;
    operand.value = ctx.random.Next() % bound;
    return operand;
  }
  const int width = OperandIndexWidth(letter);
  if (width == 0) return operand;
  const int n = ParseOperandIndex(after, width);
  operand.width = 1 + width;
  VariableState& vars = ctx.vars;
  switch (letter) {
    case 'V':
      operand.value = vars.store[VariableState::kGeneralBase + n];
      break;
    case 'S':
      operand.value = vars.store[VariableState::kSystemBase + n];
      break;
    case 'G':
      operand.value = vars.store[VariableState::kGlobalBase + n];
      break;
    case 'P': {
      // V<n> holds an index into the whole store, not one counted from kGeneralBase, so P<n> can
      // reach system and global variables too. The index comes from the script and is checked
      // before use.
      const int32_t target = vars.store[VariableState::kGeneralBase + n];
      if (!VariableState::InStore(target)) return operand;
      operand.value = vars.store[target];
      break;
    }
    case 'E':
      operand.value = vars.flagsE.Test(n) ? 1 : 0;
      break;
    case 'F':
      operand.value = vars.flagsF.Test(n) ? 1 : 0;
      break;
    case 'T':
      operand.value = vars.flagsT.Test(n) ? 1 : 0;
      break;
    default:
      return operand;
  }
  operand.valid = true;
  return operand;
}

size_t SkipToTerminator(std::string_view text, size_t i) {
  while (i < text.size() && !IsTerminator(text[i])) ++i;
  return i;
}

}  // namespace

const std::string& InvalidExpressionMessage() {
  static const std::string text = Sjis("無効数式");
  return text;
}

const std::string& AssignmentErrorMessage() {
  static const std::string text = Sjis("代入エラー");
  return text;
}

EvaluationResult EvaluatePrefix(std::string_view text, ExpressionContext& ctx) {
  // The start state reads as "0 +", so a leading minus works: for "-5" the total stays 0 and then
  // becomes 0 - 5. Empty text gives 0.
  uint32_t accumulator = 0;
  uint32_t current = 0;
  Operator pending = Operator::kAdd;
  size_t i = 0;
  while (i < text.size() && !IsTerminator(text[i])) {
    const char c = text[i];
    if (IsDigit(c)) {
      // Unsigned, so a number that is too long wraps: 4294967296 reads as 0.
      current = current * 10u + static_cast<uint32_t>(c - '0');
      ++i;
      continue;
    }
    Operator op;
    if (const size_t width = ReadOperator(text, i, &op); width != 0) {
      accumulator = Apply(pending, accumulator, current);
      pending = op;
      current = 0;
      i += width;
      continue;
    }
    const Operand operand = ReadOperand(text, i, ctx);
    if (!operand.valid) {
      ctx.log.Add(InvalidExpressionMessage());
      // The total so far is dropped as well: "V001+?=0" in a condition compares 0 with 0 and is
      // true.
      return {0, SkipToTerminator(text, i + (operand.width ? operand.width : 1))};
    }
    current = static_cast<uint32_t>(operand.value);
    i += operand.width;
  }
  // The last number is still waiting for its operator. For 2+3*4 the total is 2 at the +, 5 at the
  // *, and 5*4 = 20 here.
  return {static_cast<int32_t>(Apply(pending, accumulator, current)), i};
}

// Text after the terminator is ignored: "3,4" gives 3.
int32_t Evaluate(std::string_view text, ExpressionContext& ctx) {
  return EvaluatePrefix(text, ctx).value;
}

}  // namespace qe
