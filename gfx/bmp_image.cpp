/*
 * Decodes an uncompressed BMP of 8, 24 or 32 bits per pixel into a top-down 24-bit Bitmap. The
 * header fields are checked first, then the palette and the extent of the pixel rows against the
 * file size, and only then is the bitmap allocated. The copy loop relies on those checks and tests
 * no bounds itself.
 */
#include "gfx/bmp_image.h"

#include <algorithm>
#include <array>
#include <string>

namespace qe {
namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;  // the smallest header with a palette we read
constexpr uint32_t kMaxInfoHeaderBytes = 124;
constexpr uint32_t kUncompressed = 0;
constexpr int kPaletteEntryBytes = 4;
constexpr int kMaxPaletteEntries = 256;

// Reads little-endian whatever the host's byte order. The caller must make sure that at + 3 is
// inside the span.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
         uint32_t{b[at + 3]} << 24;
}
uint16_t U16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

Result<Bitmap> DecodeBmp(std::span<const uint8_t> bytes) {
  // These 54 bytes cover every fixed header field read below, the last being the palette count at
  // 46 to 49.
  if (bytes.size() < kFileHeaderBytes + kInfoHeaderBytes) return Error{"the file is too short"};
  if (bytes[0] != 'B' || bytes[1] != 'M') return Error{"the file does not start with BM"};
  const uint64_t pixelOffset = U32(bytes, 10);
  const uint32_t headerBytes = U32(bytes, 14);
  if (headerBytes < kInfoHeaderBytes || headerBytes > kMaxInfoHeaderBytes) {
    return Error{"unknown picture header size " + std::to_string(headerBytes)};
  }
  const int64_t width = static_cast<int32_t>(U32(bytes, 18));
  const int64_t rawHeight = static_cast<int32_t>(U32(bytes, 22));
  const bool topDown = rawHeight < 0;
  // Negated in 64 bits, so even the lowest 32-bit height has a positive counterpart.
  const int64_t height = topDown ? -rawHeight : rawHeight;
  if (U16(bytes, 26) != 1) return Error{"the picture does not have one plane"};
  const int bits = U16(bytes, 28);
  if (U32(bytes, 30) != kUncompressed) return Error{"the picture is compressed"};
  if (bits != 8 && bits != 24 && bits != 32) {
    return Error{"unsupported bits per pixel " + std::to_string(bits)};
  }
  Result<BitmapSize> size = CheckBitmapSize(width, height);
  if (!size) return Error{size.error()};

  // The palette follows the header; an 8-bit picture that names no count uses all 256.
  std::array<std::array<uint8_t, 3>, kMaxPaletteEntries> palette{};
  if (bits == 8) {
    uint64_t entries = U32(bytes, 46);
    if (entries == 0 || entries > kMaxPaletteEntries) entries = kMaxPaletteEntries;
    const uint64_t start = kFileHeaderBytes + headerBytes;
    // A palette never reaches into the pixel rows.
    if (pixelOffset < start) return Error{"the pixel rows start inside the header"};
    // The entry count is cut to what fits before the pixel rows: with start 54 and pixelOffset
    // 118, 64 / 4 = 16 entries. Indexes past the count stay black, and since the table has 256
    // slots any pixel byte is a valid index.
    entries = std::min<uint64_t>(entries, (pixelOffset - start) / kPaletteEntryBytes);
    if (start + entries * kPaletteEntryBytes > bytes.size()) return Error{"the palette is cut off"};
    for (uint64_t i = 0; i < entries; ++i) {
      const size_t at = static_cast<size_t>(start + i * kPaletteEntryBytes);
      palette[i] = {bytes[at], bytes[at + 1], bytes[at + 2]};
    }
  }

  // Rows of the file are padded to four bytes; width is at most the side limit, so this fits.
  const int64_t rowBytes = (width * bits + 31) / 32 * 4;
  Result<size_t> pixelBytes = CheckPixelBytes(rowBytes, height);
  if (!pixelBytes) return Error{pixelBytes.error()};
  // The offset is compared first so that the subtraction cannot wrap below zero.
  if (pixelOffset > bytes.size() || *pixelBytes > bytes.size() - pixelOffset) {
    return Error{"the pixel rows are cut off"};
  }

  Bitmap out;
  if (Status made = out.Resize(width, height); !made) return Error{made.error()};
  const int w = static_cast<int>(width);
  for (int64_t fileRow = 0; fileRow < height; ++fileRow) {
    const uint8_t* src = bytes.data() + pixelOffset + fileRow * rowBytes;
    // A positive height means the file stores the bottom row first: with height 3, file row 0 goes
    // to y = 2.
    const int y = static_cast<int>(topDown ? fileRow : height - 1 - fileRow);
    uint8_t* dst = out.Row(y);
    for (int x = 0; x < w; ++x) {
      // At 32 bits the source advances four bytes per pixel and the fourth is dropped.
      const uint8_t* p = bits == 8 ? palette[src[x]].data() : src + x * (bits / 8);
      dst[x * 3] = p[0];
      dst[x * 3 + 1] = p[1];
      dst[x * 3 + 2] = p[2];
    }
  }
  return out;
}

}  // namespace qe
