/*
 * Tells picture files apart by their first bytes, decodes them to BgrPicture pixels and, on
 * request, packs those for the engine. ReadPictureFile picks the decoder and PackPictureFile
 * passes its pixels to EncodePackedImage; a failure in either step reaches the caller as an Error.
 */
#include "tools/lib/image_codec_input.h"

#include <cstring>

#include "gfx/bitmap.h"
#include "gfx/jpeg_image.h"
#include "platform/cp932_text.h"
#include "tools/lib/bmp_reader.h"
#include "tools/lib/png_reader.h"

namespace qe {

namespace {

// The size is compared first so that memcmp stays inside a file shorter than the signature.
bool StartsWith(std::span<const uint8_t> bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() &&
         std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

// A JPEG file decoded as the engine decodes it, its rows without padding.
Result<BgrPicture> ReadJpeg(std::span<const uint8_t> bytes) {
  Bitmap bitmap;
  try {
    DecodeJpeg(bytes, bitmap);
  } catch (const JpegError& e) {
    return Error{e.what()};
  }
  BgrPicture picture{bitmap.width(), bitmap.height(), {}};
  const size_t row = static_cast<size_t>(picture.width) * 3;
  picture.pixels.resize(row * static_cast<size_t>(picture.height));
  // Copying row by row leaves any padding of the bitmap's rows behind: a width of 5 takes 15 bytes
  // from each.
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(picture.pixels.data() + row * static_cast<size_t>(y), bitmap.Row(y), row);
  }
  return picture;
}

}  // namespace

bool IsJpegFile(std::span<const uint8_t> bytes) {
  return StartsWith(bytes, "\xFF\xD8\xFF");
}

bool IsConvertedPictureExtension(std::string_view extension) {
  return EqualsIgnoreCaseSjis(extension, ".png") || EqualsIgnoreCaseSjis(extension, ".bmp");
}

Result<BgrPicture> ReadPictureFile(std::span<const uint8_t> bytes) {
  // The signatures differ in their first byte, so at most one can match; the file's extension
  // plays no part.
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return ReadPng(bytes);
  if (StartsWith(bytes, "BM")) return ReadBmp(bytes);
  if (IsJpegFile(bytes)) return ReadJpeg(bytes);
  return Error{"not a PNG or BMP file"};
}

Result<std::string> PackPictureFile(std::span<const uint8_t> bytes) {
  Result<BgrPicture> picture = ReadPictureFile(bytes);
  if (!picture) return Error{picture.error()};
  return EncodePackedImage(picture->pixels, picture->width, picture->height);
}

}  // namespace qe
