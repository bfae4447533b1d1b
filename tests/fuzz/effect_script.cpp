// Fuzz target: the effect scripts of the definition entry "effect" and the argument fields of
// the effect commands. The input's first line (up to the first newline) is an argument text,
// split into fields and used as the section name; the rest is the entry, NUL-ended lines as
// the auxiliary buffer holds them.
#include <cstdint>
#include <string_view>

#include "gfx/effects/argument_fields.h"
#include "gfx/effects/effect_script.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string_view argument = input.substr(0, newline);
  const std::string_view entry =
      newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

  const qe::ArgumentFields fields = qe::SplitArgumentFields(argument);
  QE_FUZZ_CHECK(fields.count >= 0 && fields.count <= qe::kArgumentFieldMax);
  for (int i = 0; i < qe::kArgumentFieldMax; ++i) {
    const qe::ArgumentField& f = fields[i];
    QE_FUZZ_CHECK(f.text.size() <= qe::kArgumentFieldMaxBytes);
    if (i >= fields.count) QE_FUZZ_CHECK(f.text.empty() && !f.HasNumber());
    if (f.text.empty()) QE_FUZZ_CHECK(!f.HasNumber());
  }

  const auto steps = qe::ReadEffectSteps(entry, fields[0].text);
  if (!steps) return 0;
  QE_FUZZ_CHECK(steps->size() <= static_cast<size_t>(qe::kEffectStepMax));
  for (const qe::EffectStep& step : *steps) {
    QE_FUZZ_CHECK(step.duration >= 0 && step.duration <= qe::kEffectStepMaxMs);
    switch (step.kind) {
      case qe::EffectStepKind::kOffset:
        QE_FUZZ_CHECK(step.a >= -qe::kEffectOffsetMax && step.a <= qe::kEffectOffsetMax);
        QE_FUZZ_CHECK(step.b >= -qe::kEffectOffsetMax && step.b <= qe::kEffectOffsetMax);
        break;
      case qe::EffectStepKind::kFill:
      case qe::EffectStepKind::kBlend:
        QE_FUZZ_CHECK(step.a >= 0 && step.a <= 0xFFFFFF);
        QE_FUZZ_CHECK(step.b >= 0 && step.b <= 255);
        break;
      case qe::EffectStepKind::kFrame:
      case qe::EffectStepKind::kNegative:
        break;
      default:
        QE_FUZZ_CHECK(false);
    }
  }
  return 0;
}
