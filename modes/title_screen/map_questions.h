// The map screen's definition: a section ":NAME" of the entry "mapctrl" with the background
// (BG), the question strip (SEL) and the nine option labels (keys 1-9, three per question).
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace qe {

constexpr int kMapQuestions = 3;
constexpr int kMapOptions = 3;
// A picture name or label longer than this is cut.
constexpr size_t kMapTextMax = 63;

struct MapQuestions {
  std::string background;  // BG
  std::string strip;       // SEL
  std::array<std::string, kMapQuestions * kMapOptions> labels;
  // Labels the section does not give (ASCII, one line), else empty.
  std::string problem;
};

// The section `name` (compared with the upper-cased lines as written) of the loaded entry
// (NUL-ended lines). An error when the section is missing or gives no BG or no SEL.
Result<MapQuestions> ReadMapQuestions(std::string_view entry, std::string_view name);

}  // namespace qe
