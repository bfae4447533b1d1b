// Fuzz target: script expressions, assignment lists and conditions over a variable store
// seeded from the input. An assignment stores exactly what the evaluator computes for its
// right-hand side; an index that is not a number fails with the conversion error only.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>

#include "devtools/error_log.h"
#include "script/conversion_error.h"
#include "script/expression.h"
#include "script/expression_text.h"
#include "script/random.h"
#include "script/variables.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace qe;

bool IsTerminator(char c) {
  return std::string_view("\0!&,;<=>]|", 10).find(c) != std::string_view::npos;
}

struct Store {
  VariableState vars;
  RandomGenerator random;
  DeveloperErrorLog log;
  ExpressionContext ctx{vars, random, log};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  static auto store = std::make_unique<Store>();
  Store& s = *store;
  s.vars = VariableState{};
  s.log.Clear();
  // A few variables hold values from the input, so indirect operands reach any index.
  for (int n = 0; n < 8; ++n) s.vars.V(n) = input.ConsumeIntegral<int32_t>();
  for (int n = 0; n < 4; ++n) s.vars.flagsE.Assign(input.ConsumeIntegral<uint16_t>() % 1000, true);
  const uint32_t seed = input.ConsumeIntegral<uint32_t>();
  const int target = input.ConsumeIntegralInRange(0, 999);
  const std::string text = input.ConsumeRemainingBytesAsString();

  // The evaluator alone: it stops at a terminator or the end, and reads the same twice.
  s.random.Seed(seed);
  int32_t first = 0;
  bool converted = true;
  try {
    const EvaluationResult prefix = EvaluatePrefix(text, s.ctx);
    QE_FUZZ_CHECK(prefix.end <= text.size());
    if (prefix.end < text.size()) QE_FUZZ_CHECK(IsTerminator(text[prefix.end]));
    first = prefix.value;
  } catch (const ConversionError&) {
    converted = false;
  }
  s.random.Seed(seed);
  try {
    QE_FUZZ_CHECK(Evaluate(text, s.ctx) == first && converted);
  } catch (const ConversionError&) {
    QE_FUZZ_CHECK(!converted);
  }

  // One assignment to V<target> stores what the normalised right-hand side evaluates to.
  std::string expression = NormalizeExpressionText(text, BlankRemoval::kSpacesTabsAndWideSpaces);
  std::erase(expression, ';');
  char index[4];
  std::snprintf(index, sizeof index, "%03d", target);
  const std::string statement = std::string("V") + index + "=" + expression;
  // Removing the separators may pair bytes afresh, so the list normalises the text once more.
  const std::string rightSide =
      NormalizeExpressionText(statement, BlankRemoval::kSpacesTabsAndWideSpaces).substr(5);
  s.random.Seed(seed);
  int32_t expected = 0;
  bool expectedConverted = true;
  try {
    expected = Evaluate(rightSide, s.ctx);
  } catch (const ConversionError&) {
    expectedConverted = false;
  }
  s.random.Seed(seed);
  const int32_t before = s.vars.V(target);
  try {
    ExecuteAssignments(statement, s.ctx);
    QE_FUZZ_CHECK(expectedConverted && s.vars.V(target) == expected);
  } catch (const ConversionError&) {
    QE_FUZZ_CHECK(!expectedConverted && s.vars.V(target) == before);
  }

  // The text as a whole assignment list and as a condition: no fault, a bounded log.
  try {
    ExecuteAssignments(text, s.ctx);
  } catch (const ConversionError&) {
  }
  try {
    EvaluateCondition(text, s.ctx);
  } catch (const ConversionError&) {
  }
  QE_FUZZ_CHECK(s.log.errors.size() <= DeveloperErrorLog::kMaxEntries);
  return 0;
}
