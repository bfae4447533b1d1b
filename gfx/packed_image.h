// The engine's packed picture format: a 16-byte header, then dictionary-coded data that a
// run-length stage and a per-channel difference stage may follow. Every picture of the gra
// archives is one of these.
//
// Header (little-endian): 2 bytes signature (never examined), 1 byte flags (0x40 run-length
// stage, 0x80 differences; other bits mean nothing), 1 byte bytes per pixel (3), 32-bit packed
// size, 32-bit intermediate size (the dictionary stage's output when 0x40 is set), 16-bit width,
// 16-bit height. The decoded bytes are rows top to bottom, blue-green-red, with no padding.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/bitmap.h"
#include "platform/byte_source.h"
#include "platform/result.h"

namespace qe {

inline constexpr size_t kPackedImageHeaderBytes = 16;
inline constexpr uint8_t kPackedImageRunLength = 0x40;
inline constexpr uint8_t kPackedImageDifferences = 0x80;
// How far the last token of a stage may run past the stage's output; the bytes past the end
// are dropped. A token running further breaks the picture.
inline constexpr size_t kPackedImageTokenSlack = 256;

// How a decode that passed the header went.
struct PackedImageDecode {
  // False when a token would have read past the packed data, copied from before the start of
  // the output or written past the stage's buffer. Decoding stopped at that token: the bitmap
  // has the picture's size, the bytes before the stop are decoded and the rest decode as if
  // they were zero.
  bool complete = true;
  // What stopped the decode; empty when complete.
  std::string stop;
};

// Reads one packed picture from `offset` of `source` (an archive entry's offset: the header
// says how much follows) into `bitmap`, which is resized only when its size differs. An Error
// (bitmap unchanged) when the header cannot be read, states a size the bitmap limit refuses,
// a pixel size other than 3 or an intermediate size no picture of that size needs.
Result<PackedImageDecode> DecodePackedImage(const ByteSource& source, uint64_t offset,
                                            Bitmap& bitmap);

}  // namespace qe
