#include "tools/lib/image_codec_input.h"

#include <cstring>

#include "tools/lib/bmp_reader.h"
#include "tools/lib/png_reader.h"

namespace qe {

namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() &&
         std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool IsJpegFile(std::span<const uint8_t> bytes) {
  return StartsWith(bytes, "\xFF\xD8\xFF");
}

bool IsConvertedPictureExtension(std::string_view extension) {
  return EqualsIgnoringCase(extension, ".png") || EqualsIgnoringCase(extension, ".bmp");
}

Result<BgrPicture> ReadPictureFile(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return ReadPng(bytes);
  if (StartsWith(bytes, "BM")) return ReadBmp(bytes);
  if (IsJpegFile(bytes)) {
    return Error{"a JPEG file is not converted; JPEG pictures are stored as they are"};
  }
  return Error{"not a PNG or BMP file"};
}

Result<std::string> PackPictureFile(std::span<const uint8_t> bytes) {
  Result<BgrPicture> picture = ReadPictureFile(bytes);
  if (!picture) return Error{picture.error()};
  return EncodePackedImage(picture->pixels, picture->width, picture->height);
}

}  // namespace qe
