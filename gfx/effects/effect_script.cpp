/*
 * Finds one named section in an entry's text and turns its lines into a list of timed steps.
 * ReadEffectSteps takes the text line by line in upper case, first looking for the header and then
 * passing each filled line to AddLineSteps, whose first character chooses how the comma-separated
 * fields are read. Durations and offsets are clamped as they are read. The caller owns the
 * returned list, and nothing is kept between calls.
 */
#include "gfx/effects/effect_script.h"

#include <algorithm>
#include <string>

#include "gfx/layer_args.h"
#include "platform/cp932_text.h"
#include "script/script_number.h"

namespace qe {

namespace {

constexpr size_t kColourPairMax = 100;
constexpr size_t kNegativeFieldMax = 99;
constexpr size_t kOffsetPairMax = 99;

// Empty fields are kept, because the readers take one as the end of the line's list: "N,50," gives
// "N", "50" and "". The result has at least one field, and its views point into the line.
std::vector<std::string_view> CommaSplit(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

int32_t Duration(std::string_view field) {
  return std::clamp(ParseLeadingNumber(field).value, 0, kEffectStepMaxMs);
}

int32_t Offset(std::string_view field) {
  return std::clamp(ParseLeadingNumber(field).value, -kEffectOffsetMax, kEffectOffsetMax);
}

int32_t Rgb(const SolidColour& c) {
  return (int32_t{c.red} << 16) | (int32_t{c.green} << 8) | c.blue;
}

// "F" codes: F shows the frame, Frgb fills the window, Frgba blends the colour at opacity a.
// A code of another length shows the frame, keeping its time in the sequence.
EffectStep ColourStep(std::string_view code, int32_t duration) {
  EffectStep step{EffectStepKind::kFrame, duration, 0, 0};
  if (code.size() == 4 || code.size() == 5) {
    step.kind = code.size() == 4 ? EffectStepKind::kFill : EffectStepKind::kBlend;
    step.a = Rgb(ColourFromCode(code));
    // The opacity character reads like a colour character: the red level of "?" + it.
    if (code.size() == 5) step.b = ColourFromCode(code.substr(3)).red;
  }
  return step;
}

// The line must not be empty, since its first character is read unchecked.
void AddLineSteps(std::string_view line, std::vector<EffectStep>& steps) {
  const std::vector<std::string_view> f = CommaSplit(line);
  auto add = [&](const EffectStep& step) {
    if (steps.size() < static_cast<size_t>(kEffectStepMax)) steps.push_back(step);
  };
  switch (line[0]) {
    case 'F':
      for (size_t pair = 0; pair < kColourPairMax && 2 * pair < f.size(); ++pair) {
        const std::string_view code = f[2 * pair];
        if (code.empty() || code[0] != 'F') break;
        // A code without a duration ends the line, so "F,50,F800" adds one step.
        if (2 * pair + 1 >= f.size() || f[2 * pair + 1].empty()) break;
        add(ColourStep(code, Duration(f[2 * pair + 1])));
      }
      return;
    case 'N':
      // Odd fields are negative and even ones normal: "N,60,40" gives 60 ms of negative, then 40
      // ms of frame.
      for (size_t i = 1; i <= kNegativeFieldMax && i < f.size() && !f[i].empty(); ++i) {
        add({i % 2 == 1 ? EffectStepKind::kNegative : EffectStepKind::kFrame, Duration(f[i]), 0,
             0});
      }
      return;
    case 'S': {
      // One duration serves the whole line: "S,40,8,0,-8,0" gives offsets (8, 0) and (-8, 0) of 40
      // ms each.
      const int32_t duration = f.size() > 1 ? Duration(f[1]) : 0;
      for (size_t pair = 0; pair < kOffsetPairMax; ++pair) {
        const size_t x = 2 + 2 * pair;
        if (x >= f.size() || f[x].empty()) break;
        const std::string_view y = x + 1 < f.size() ? f[x + 1] : std::string_view{};
        add({EffectStepKind::kOffset, duration, Offset(f[x]), Offset(y)});
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace

std::optional<std::vector<EffectStep>> ReadEffectSteps(std::string_view entry,
                                                       std::string_view name) {
  const std::string header = ":" + UpperSjis(name);
  size_t pos = 0;
  auto next_line = [&]() -> std::string {
    // Without a closing NUL the rest of the entry is the last line.
    const size_t end = std::min(entry.find('\0', pos), entry.size());
    std::string line = UpperSjis(entry.substr(pos, end - pos));
    pos = end < entry.size() ? end + 1 : end;
    return line;
  };
  bool found = false;
  while (pos < entry.size() && !found) found = next_line() == header;
  // A section that is found but holds no steps gives an empty list instead.
  if (!found) return std::nullopt;
  std::vector<EffectStep> steps;
  while (pos < entry.size()) {
    const std::string line = next_line();
    if (line.empty()) continue;
    if (line[0] == ':') break;
    AddLineSteps(line, steps);
  }
  return steps;
}

}  // namespace qe
