// The effect scripts of the definition entry "effect": sections ":NAME" whose lines list the
// steps of a flash, negative or shake sequence.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qe {

inline constexpr int kEffectStepMax = 200;
// A step's wait and a shake step's offset, whatever the line writes: a sequence always ends
// within kEffectStepMax x 5 seconds and an offset added to the window position cannot
// overflow.
inline constexpr int32_t kEffectStepMaxMs = 5000;
inline constexpr int32_t kEffectOffsetMax = 1000;

enum class EffectStepKind : uint8_t {
  kOffset = 1,    // the window at its position plus (a, b)
  kFrame = 2,     // the display frame
  kFill = 3,      // the window filled with colour a (0xRRGGBB)
  kBlend = 4,     // colour a blended over the display frame with opacity b
  kNegative = 5,  // the negative of the display frame
};

struct EffectStep {
  EffectStepKind kind = EffectStepKind::kFrame;
  int32_t duration = 0;  // milliseconds, 0 to kEffectStepMaxMs
  int32_t a = 0;         // colour or x offset
  int32_t b = 0;         // opacity or y offset
};

// The steps of section `name` (compared ignoring ASCII letter case) of the loaded entry: lines
// ended by NUL bytes, as the auxiliary buffer holds them. Nothing when the entry has no such
// section. Lines beginning "F" add colour steps, "N" negative and normal steps, "S" window
// offsets; other lines add none; at most kEffectStepMax steps.
std::optional<std::vector<EffectStep>> ReadEffectSteps(std::string_view entry,
                                                       std::string_view name);

}  // namespace qe
