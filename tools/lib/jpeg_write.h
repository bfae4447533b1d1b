// Writes JPEG files with libjpeg: the frames of the animation containers `qe anim` builds.
#pragma once
#include <string>

#include "platform/result.h"
#include "tools/lib/image_codec.h"

namespace qe {

// The width x height rectangle at (x, y) of `picture` as a baseline JPEG file of `quality`
// (1-100), colour components sampled 2x2 as usual. The rectangle must lie inside the picture.
Result<std::string> EncodeJpegRect(const BgrPicture& picture, int x, int y, int width, int height,
                                   int quality);

}  // namespace qe
