/*
 * Converts a BMP file in memory to blue-green-red rows, top row first and without padding. The
 * header fields are checked in the order in which later steps rely on them: header size,
 * dimensions, bit depth, compression, palette, then the extent of the pixel rows. The row loop can
 * therefore read through raw pointers, and checks only the palette index of 8-bit pixels. A failed
 * check returns an Error with its reason, and no partial picture is handed out.
 */
#include "tools/lib/bmp_reader.h"

#include <cstring>
#include <string>

namespace qe {

namespace {

// Little-endian, without a bounds check: the caller must know that at + 1 lies inside the data.
uint32_t U16(std::span<const uint8_t> b, size_t at) {
  return b[at] | b[at + 1] << 8;
}
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;

}  // namespace

Result<BgrPicture> ReadBmp(std::span<const uint8_t> b) {
  if (b.size() < kFileHeaderBytes + 40 || b[0] != 'B' || b[1] != 'M') {
    return Error{"not a BMP file"};
  }
  const uint64_t pixelsAt = U32(b, 10);
  const uint32_t infoBytes = U32(b, 14);
  // The subtraction cannot wrap, because the file has at least 54 bytes here.
  if (infoBytes < 40 || infoBytes > b.size() - kFileHeaderBytes) {
    return Error{"BMP header of " + std::to_string(infoBytes) + " bytes is not supported"};
  }
  const int64_t width = static_cast<int32_t>(U32(b, 18));
  // A negative height means the top row is stored first. It is widened to 64 bits so that negating
  // -2147483648 does not overflow.
  const int64_t signedHeight = static_cast<int32_t>(U32(b, 22));
  const uint32_t bits = U16(b, 28);
  const uint32_t compression = U32(b, 30);
  const uint32_t coloursUsed = U32(b, 46);
  const bool topDown = signedHeight < 0;
  const int64_t height = topDown ? -signedHeight : signedHeight;
  if (const char* problem = PictureSizeProblem(width, height)) {
    return Error{std::string(problem) + " (" + std::to_string(width) + " x " +
                 std::to_string(height) + ")"};
  }
  if (bits != 8 && bits != 24 && bits != 32) {
    return Error{std::to_string(bits) + "-bit BMP files are not supported (8, 24 or 32 bits)"};
  }
  if (compression == kBitFields && bits == 32) {
    // Channel masks after the 40-byte header (or inside a longer one): only the usual order.
    const size_t masksAt = kFileHeaderBytes + 40;
    if (b.size() < masksAt + 12 || U32(b, masksAt) != 0x00FF0000 ||
        U32(b, masksAt + 4) != 0x0000FF00 || U32(b, masksAt + 8) != 0x000000FF) {
      return Error{"BMP channel masks other than blue-green-red are not supported"};
    }
  } else if (compression != kUncompressed) {
    return Error{"compressed BMP files are not supported"};
  }

  // The palette: 4 bytes per colour (blue, green, red, unused) after the headers.
  const uint8_t* palette = nullptr;
  uint64_t paletteColours = 0;
  if (bits == 8) {
    // A count of 0 stands for the full 256 colours.
    paletteColours = coloursUsed ? coloursUsed : 256;
    const uint64_t paletteAt = kFileHeaderBytes + uint64_t{infoBytes};
    if (paletteColours > 256 || paletteAt + paletteColours * 4 > b.size()) {
      return Error{"the BMP palette does not fit in the file"};
    }
    palette = b.data() + paletteAt;
  }

  // File rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 gives 4
  // words, so 16 bytes.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
  if (pixelsAt > b.size() || stride * static_cast<uint64_t>(height) > b.size() - pixelsAt) {
    return Error{"the BMP pixels run past the end of the file"};
  }
  BgrPicture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.resize(static_cast<size_t>(width * height * 3));
  const size_t bytesPerPixel = bits / 8;
  for (int64_t y = 0; y < height; ++y) {
    // A bottom-up file of height 3 has the top row as its file row 2.
    const int64_t fileRow = topDown ? y : height - 1 - y;
    const uint8_t* src = b.data() + pixelsAt + static_cast<uint64_t>(fileRow) * stride;
    uint8_t* dst = picture.pixels.data() + static_cast<size_t>(y * width * 3);
    if (bits == 24) {
      std::memcpy(dst, src, static_cast<size_t>(width) * 3);
      continue;
    }
    for (int64_t x = 0; x < width; ++x, dst += 3) {
      const uint8_t* colour = src + x * bytesPerPixel;
      if (palette) {
        // A palette may have fewer than 256 colours, and an index past its end would read bytes
        // that are not palette entries.
        if (*colour >= paletteColours) {
          return Error{"a BMP pixel names colour " + std::to_string(*colour) + " of a " +
                       std::to_string(paletteColours) + "-colour palette"};
        }
        colour = palette + *colour * 4;
      }
      dst[0] = colour[0];
      dst[1] = colour[1];
      dst[2] = colour[2];
    }
  }
  return picture;
}

}  // namespace qe
