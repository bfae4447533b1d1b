/*
 * Reads an animation's header and frame tables from an archive entry into an AnimContainer, and
 * writes them back in the same layout. Reading goes from the outside in: the entry against its
 * source, the header's counts, the table space, then each frame's data range, and the first
 * failure ends it with an error. Picture and sound bytes are not loaded; their offsets and sizes
 * are kept for the player.
 */
#include "gfx/anim_container.h"

#include <string>

#include "data/limits.h"
#include "data/memory_byte_source.h"
#include "platform/window.h"

namespace qe {

namespace {

uint32_t U32(const uint8_t* p) {
  // Built byte by byte, so neither the alignment of p nor the machine's byte order matters.
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t U16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Whether `size` bytes at `offset` lie inside an entry of `entrySize` bytes.
bool Inside(uint64_t offset, uint64_t size, uint64_t entrySize) {
  // Comparing with the remainder avoids a sum that could wrap. For an entry of 24 bytes, offset 20
  // and size 10 fail because only 4 bytes remain.
  return offset <= entrySize && size <= entrySize - offset;
}

}  // namespace

Result<AnimContainer> ReadAnimContainer(const ByteSource& source, uint64_t entryOffset,
                                        uint64_t entrySize) {
  if (entryOffset > source.Size() || entrySize > source.Size() - entryOffset) {
    return Error{"the entry lies past the end of its archive"};
  }
  if (entrySize < kAnimHeaderBytes) return Error{"shorter than its header"};
  uint8_t header[kAnimHeaderBytes];
  if (Status read = source.ReadAt(entryOffset, header); !read) return Error{read.error()};
  const uint32_t count = U32(header);
  AnimContainer c;
  c.period = U32(header + 4);
  c.width = U32(header + 8);
  c.height = U32(header + 12);
  c.soundSize = U32(header + 16);
  c.soundOffset = U32(header + 20);
  if (count == 0) return Error{"no frames"};
  // Checked before the count sizes the table buffer and the frame list, so a damaged header cannot
  // ask for a huge allocation.
  if (count > kAnimMaxFrames) {
    return Error{"frame count " + std::to_string(count) + " over " +
                 std::to_string(kAnimMaxFrames)};
  }
  if (c.period == 0 || c.period > kAnimMaxPeriodMs) {
    return Error{"frame period " + std::to_string(c.period) + " outside 1 to " +
                 std::to_string(kAnimMaxPeriodMs)};
  }
  const uint64_t tableBytes = kAnimTableBytesPerFrame * count;
  if (!Inside(kAnimHeaderBytes, tableBytes, entrySize)) {
    return Error{"the frame tables run past the entry"};
  }
  // Without a sound track the offset is not looked at.
  if (c.soundSize != 0 && !Inside(c.soundOffset, c.soundSize, entrySize)) {
    return Error{"the sound track runs past the entry"};
  }
  std::vector<uint8_t> tables(tableBytes);
  if (Status read = source.ReadAt(entryOffset + kAnimHeaderBytes, tables); !read) {
    return Error{read.error()};
  }
  // The tables lie one after another, not frame by frame. For 3 frames they start at bytes 0, 6,
  // 12, 18 and 30 and end at 42.
  const uint8_t* kinds = tables.data();
  const uint8_t* xs = kinds + 2 * uint64_t{count};
  const uint8_t* ys = xs + 2 * uint64_t{count};
  const uint8_t* offsets = ys + 2 * uint64_t{count};
  const uint8_t* sizes = offsets + 4 * uint64_t{count};
  c.frames.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    AnimFrame& f = c.frames[i];
    const uint16_t kind = U16(kinds + 2 * i);
    // Must come before the cast, which would accept a number that is no AnimFrameKind.
    if (kind > 2) {
      return Error{"frame " + std::to_string(i) + " has the unknown kind " + std::to_string(kind)};
    }
    f.kind = static_cast<AnimFrameKind>(kind);
    // Offsets are signed: the stored 0xFFFE becomes -2, left of the origin.
    f.x = static_cast<int16_t>(U16(xs + 2 * i));
    f.y = static_cast<int16_t>(U16(ys + 2 * i));
    f.offset = U32(offsets + 4 * i);
    f.size = U32(sizes + 4 * i);
    // A catch-up point carries no picture; its data fields are never read.
    if (f.kind == AnimFrameKind::kCatchUp) continue;
    if (f.size == 0 || f.size > kAnimFrameMaxBytes) {
      return Error{"frame " + std::to_string(i) + " has a picture of " + std::to_string(f.size) +
                   " bytes"};
    }
    if (!Inside(f.offset, f.size, entrySize)) {
      return Error{"frame " + std::to_string(i) + " lies past the entry"};
    }
  }
  return c;
}

Result<AnimContainer> ParseAnimContainer(std::span<const uint8_t> entry) {
  MemoryByteSource source(entry);
  return ReadAnimContainer(source, 0, entry.size());
}

// The inverse of ReadAnimContainer, but without its checks: offsets and sizes are written as
// given. Three frames make 24 + 42 = 66 bytes, so the payload starts at offset 66.
std::vector<uint8_t> AnimContainerHeader(const AnimContainer& c) {
  std::vector<uint8_t> out;
  const uint32_t n = static_cast<uint32_t>(c.frames.size());
  out.reserve(kAnimHeaderBytes + kAnimTableBytesPerFrame * n);
  for (uint32_t v : {n, c.period, c.width, c.height, c.soundSize, c.soundOffset}) Put32(out, v);
  // One pass per field, because the reader expects each table whole before the next.
  for (const AnimFrame& f : c.frames) Put16(out, static_cast<uint16_t>(f.kind));
  for (const AnimFrame& f : c.frames) Put16(out, static_cast<uint16_t>(f.x));
  for (const AnimFrame& f : c.frames) Put16(out, static_cast<uint16_t>(f.y));
  for (const AnimFrame& f : c.frames) Put32(out, f.offset);
  for (const AnimFrame& f : c.frames) Put32(out, f.size);
  return out;
}

// ReadAnimContainer accepts any width and height, so a player that relies on them needs this check
// first. A side equal to the window's passes. The text returned is a literal and is not to be
// freed.
const char* QuarterFrameSizeProblem(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0) return "the frame size is zero";
  if (width > kSceneWidth || height > kSceneHeight)
    return "the frame size is larger than the window";
  return nullptr;
}

}  // namespace qe
