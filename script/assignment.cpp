/*
 * Runs a text of assignments separated by ';'. The text is normalized once, then its statements
 * run from left to right and write straight into the context's variables, so an expression sees
 * what earlier statements stored. A malformed statement is logged and the next one still runs.
 */
#include "script/conversion_error.h"
#include "script/expression.h"
#include "script/expression_text.h"
#include "script/operand_index.h"
#include "script/system_variables.h"

namespace qe {

namespace {

// Compares store positions, not bank letters, so a write through P that lands on one of these two
// is noticed as well.
bool IsMenuVariable(int store_index) {
  return store_index == VariableState::kSystemBase + sysvar::kSaveAccess ||
         store_index == VariableState::kSystemBase + sysvar::kSavingAllowed;
}

// The log gets the bank and number the script wrote, so a P assignment is logged as P, not as the
// variable it reached.
void StoreVariable(int store_index, char bank, int n, int32_t value, ExpressionContext& ctx,
                   AssignmentOutcome& outcome) {
  ctx.vars.store[store_index] = value;
  ctx.log.AddAssignment(bank, n, value);
  if (IsMenuVariable(store_index)) outcome.menuStateChanged = true;
}

// E and T take only 0 and 1; F silently ignores any other value.
template <typename Bank>
void StoreFlag(Bank& flags, char bank, int n, int32_t value, ExpressionContext& ctx) {
  if (value == 0 || value == 1) {
    flags.Assign(n, value == 1);
    ctx.log.AddAssignment(bank, n, value);
  } else if (bank != 'F') {
    ctx.log.Add(AssignmentErrorMessage());
  }
}

// One statement "<bank><index><sign><expression>"; the expression ends at the next ';'.
void ExecuteStatement(std::string_view statement, ExpressionContext& ctx,
                      AssignmentOutcome& outcome) {
  if (statement.empty()) return;  // an empty statement, e.g. after a trailing ';'
  const char bank = statement[0];
  const int width = OperandIndexWidth(bank);
  if (width == 0) {
    ctx.log.Add(AssignmentErrorMessage());
    return;
  }
  const int n = ParseOperandIndex(statement.substr(1), width);
  // With a width of 3, as in V001=5, sign is 4 and the expression starts at 5.
  const size_t sign = 1 + width;
  if (sign >= statement.size() || statement[sign] == ';') {
    ctx.log.Add(AssignmentErrorMessage());  // no value to assign
    return;
  }
  const int32_t value = Evaluate(statement.substr(sign + 1), ctx);
  VariableState& vars = ctx.vars;
  switch (bank) {
    case 'V':
      StoreVariable(VariableState::kGeneralBase + n, bank, n, value, ctx, outcome);
      break;
    case 'S':
      StoreVariable(VariableState::kSystemBase + n, bank, n, value, ctx, outcome);
      break;
    case 'G':
      StoreVariable(VariableState::kGlobalBase + n, bank, n, value, ctx, outcome);
      break;
    case 'P': {
      // The general variable holds a position in the whole store, not a number within a bank: if
      // variable 5 holds 12, P writes store[12]. Its value can lie outside the store, hence the
      // range check.
      const int32_t target = vars.store[VariableState::kGeneralBase + n];
      if (!VariableState::InStore(target)) {
        ctx.log.Add(AssignmentErrorMessage());
        return;
      }
      StoreVariable(target, bank, n, value, ctx, outcome);
      break;
    }
    case 'E':
      StoreFlag(vars.flagsE, bank, n, value, ctx);
      break;
    case 'F':
      StoreFlag(vars.flagsF, bank, n, value, ctx);
      break;
    case 'T':
      StoreFlag(vars.flagsT, bank, n, value, ctx);
      break;
  }
}

}  // namespace

AssignmentOutcome ExecuteAssignments(std::string_view text, ExpressionContext& ctx) {
  // The views below point into this string, so it must outlive the loop.
  const std::string normalized =
      NormalizeExpressionText(text, BlankRemoval::kSpacesTabsAndWideSpaces);
  std::string_view rest = normalized;
  AssignmentOutcome outcome;
  while (true) {
    // Running before the search lets a last statement without ';' run; after a trailing ';' the
    // empty rest does nothing and the loop ends.
    ExecuteStatement(rest, ctx, outcome);
    const size_t separator = rest.find(';');
    if (separator == std::string_view::npos) break;
    rest.remove_prefix(separator + 1);
  }
  return outcome;
}

}  // namespace qe
