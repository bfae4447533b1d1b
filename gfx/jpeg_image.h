// JPEG pictures: decoding one held in memory straight into a 24-bit bitmap.
#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "gfx/bitmap.h"

namespace qe {

// A JPEG the decoder rejects. It travels up to the engine's error display like any other
// failure of a command.
class JpegError : public std::runtime_error {
 public:
  explicit JpegError(const std::string& what) : std::runtime_error(what) {}
};

// A picture with more scans than this is refused: each scan of a progressive picture costs a
// pass over all its coefficients, and no real picture needs more than a few dozen.
inline constexpr int kJpegMaxScans = 500;

// Decodes the JPEG in `bytes` into `bitmap`, which takes the picture's width and height
// (resized only when its size differs). Decoder warnings (damaged or missing scan data) are
// ignored: what could not be decoded is left grey. Throws JpegError when the picture cannot be
// decoded; once its header has been read and its size accepted, the bitmap keeps that size.
void DecodeJpeg(std::span<const uint8_t> bytes, Bitmap& bitmap);
// The same for a picture that may be at most maxWidth x maxHeight: a larger one is refused
// from its header, before anything is allocated.
void DecodeJpeg(std::span<const uint8_t> bytes, Bitmap& bitmap, int maxWidth, int maxHeight);

}  // namespace qe
