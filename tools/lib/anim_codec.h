// The animation containers of `qe anim`: built from numbered frames (with partial frames found
// from what changed between frames), listed, and decoded back into whole frames.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gfx/anim_container.h"
#include "platform/result.h"
#include "tools/lib/image_codec.h"

namespace qe {

struct AnimEncodeOptions {
  uint32_t period = 100;  // milliseconds per frame (the double-size player: a period code)
  int keyEvery = 10;      // a key frame every this many frames (1: key frames only)
  int quality = 85;       // JPEG quality
  std::string sound;      // the sound track as stored: a "WADY" byte-delta entry or Ogg Vorbis
};

// The container of `frames` (all one size, at most the window's): frame 0 and every keyEvery-th
// frame are key frames; any other frame is the rectangle that changed since the frame before
// as a partial frame at its place, or a catch-up point when nothing changed. The header's
// frame size is the frames' size.
Result<std::string> EncodeAnimation(std::span<const BgrPicture> frames,
                                    const AnimEncodeOptions& options);

// The whole pictures of a container, one per frame, each at the header's frame size (or the
// first key frame's size when the header gives none): key frames at the origin, partial frames
// at their offsets over the picture before, catch-up points repeating it.
Result<std::vector<BgrPicture>> DecodeAnimationFrames(std::span<const uint8_t> entry);

// The header and the frame table as text, one line per frame.
Result<std::string> DescribeAnimation(std::span<const uint8_t> entry);

}  // namespace qe
