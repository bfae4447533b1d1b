// The pictures of a new game's source tree (`qe new`): every system picture (message window,
// click-wait mark, choice plates, quick buttons, backlog controls) and one background, drawn here
// so a new game shows a complete screen before its author draws a picture. Plain shapes; the author
// replaces them.
#pragma once
#include <string>
#include <vector>

#include "platform/result.h"

namespace qe {

struct SkeletonPicture {
  std::string name;  // entry name, e.g. "sys_tw"
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bgr;  // rows top to bottom, blue-green-red
};

// Every picture of the skeleton, sized for the skeleton's `_config`.
std::vector<SkeletonPicture> DrawSkeletonPictures();

}  // namespace qe
