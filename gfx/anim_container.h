// The animation container of the animation archives: a header, five tables (frame kind, x and
// y offsets, data offset and size) and each frame's JPEG data, with an optional sound track.
// Little-endian; offsets count from the start of the entry.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/byte_source.h"
#include "platform/result.h"

namespace qe {

enum class AnimFrameKind : uint16_t {
  kKey = 0,      // a whole picture at the animation's origin
  kPartial = 1,  // a smaller picture at its offset from the origin
  kCatchUp = 2,  // no picture: after dropped frames, the key frames among them are drawn
};

struct AnimFrame {
  AnimFrameKind kind = AnimFrameKind::kKey;
  int16_t x = 0;  // offset of a partial frame
  int16_t y = 0;
  uint32_t offset = 0;  // of the frame's JPEG data in the entry (unused for catch-up points)
  uint32_t size = 0;
};

struct AnimContainer {
  uint32_t period = 0;  // anim: milliseconds; animq: a period code (Quarter... below)
  uint32_t width = 0;   // the frame size, used by the double-size player
  uint32_t height = 0;
  uint32_t soundSize = 0;  // 0: no sound track
  uint32_t soundOffset = 0;
  std::vector<AnimFrame> frames;
};

inline constexpr uint64_t kAnimHeaderBytes = 24;
// Table bytes per frame: kind, x, y (16 bits each), offset and size (32 bits each).
inline constexpr uint64_t kAnimTableBytesPerFrame = 14;

// Reads and checks the container of `entrySize` bytes at `entryOffset` of `source`: at least
// one and at most kAnimMaxFrames frames, a period of 1 to kAnimMaxPeriodMs, known frame
// kinds, and every picture's data (1 to kAnimFrameMaxBytes bytes) and the sound track inside
// the entry. Anything else is an error naming the field.
Result<AnimContainer> ReadAnimContainer(const ByteSource& source, uint64_t entryOffset,
                                        uint64_t entrySize);
// The same over bytes held in memory.
Result<AnimContainer> ParseAnimContainer(std::span<const uint8_t> entry);

// The container's bytes for `container`, whose frame offsets and sizes already describe where
// each piece lies in `payload`, which follows the tables (offsets count from the entry's
// start, so the first piece lies at kAnimHeaderBytes + 14 x frames).
std::vector<uint8_t> AnimContainerHeader(const AnimContainer& container);

// The size of the double-size player's frames: what is wrong with it, or nullptr. Each side
// 1 to the window's (the doubled picture is clipped to the window).
const char* QuarterFrameSizeProblem(uint32_t width, uint32_t height);

}  // namespace qe
