#include "shell/select_keys.h"

#include <algorithm>
#include <cstdint>

namespace qe {

namespace {

// The pointer rests this far left of a plate's right end and this far below its top.
constexpr int kPointerFromRight = 57;
constexpr int kPointerFromTop = 31;

int ClampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

std::optional<Point> SelectKeyTarget(const SelectPlates& plates, bool up) {
  if (plates.count <= 0) return std::nullopt;
  const int last = plates.count - 1;
  const bool none = plates.hovered < 0 || plates.hovered > last;
  int index = 0;
  if (up) {
    index = none || plates.hovered == 0 ? 0 : plates.hovered - 1;
  } else {
    index = none || plates.hovered == last ? last : plates.hovered + 1;
  }
  const int64_t x = int64_t{plates.left} + plates.width - kPointerFromRight;
  const int64_t y = int64_t{plates.firstTop} + int64_t{index} * plates.pitch + kPointerFromTop;
  return Point{ClampToInt(x), ClampToInt(y)};
}

}  // namespace qe
