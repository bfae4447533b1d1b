// Script expressions, assignment lists and conditions over the variable store.
//
// Expressions are evaluated strictly from left to right (2+3*4 is 20) with 32-bit wrapping
// arithmetic; operands have fixed-width indexes (V001, S050, G1, P010, E001, F001, T0001) and
// R<n> draws a random value 0..n-1. Bad characters are reported as "無効数式" and give 0; an
// index that is not all digits throws ConversionError.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "devtools/error_log.h"
#include "script/random.h"
#include "script/variables.h"

namespace qe {

struct ExpressionContext {
  VariableState& vars;
  RandomGenerator& random;
  DeveloperErrorLog& log;
};

struct EvaluationResult {
  int32_t value = 0;
  // Offset of the character that ended the expression (a terminator or the end of the text).
  size_t end = 0;
};

// The characters that end an expression: NUL ! & , ; < = > ] |
bool IsExpressionTerminator(char c);

// Reads an expression from the start of `text` up to its terminator: NUL ! & , ; < = > ] |
// or the end of the text.
EvaluationResult EvaluatePrefix(std::string_view text, ExpressionContext& ctx);
int32_t Evaluate(std::string_view text, ExpressionContext& ctx);

struct AssignmentOutcome {
  // S0 or S28 was assigned: the toolbar and menus must be refreshed.
  bool menuStateChanged = false;
};

// Runs an assignment list such as "V001=5;F010=1;S050=V001+1" (the body of `!` lines and
// `calc`). Stores made before a ConversionError stay made.
AssignmentOutcome ExecuteAssignments(std::string_view text, ExpressionContext& ctx);

// The condition of `if`: "(V001=1|V002>=3&F010=1)". Comparisons are chained from left to
// right; & stops with false at a false result, | stops with true at a true result.
bool EvaluateCondition(std::string_view text, ExpressionContext& ctx);

// The texts reported to the developer error log (CP932).
const std::string& InvalidExpressionMessage();  // "無効数式"
const std::string& AssignmentErrorMessage();    // "代入エラー"

}  // namespace qe
