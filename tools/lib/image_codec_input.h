// Picture files as authors supply them (PNG, BMP, JPEG) and what the tools make of them.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "tools/lib/image_codec.h"

namespace qe {

// Whether `bytes` start with the JPEG signature (start of image, then a marker).
bool IsJpegFile(std::span<const uint8_t> bytes);

// Whether a file of a packed-picture folder with this extension (".png" or ".bmp", any letter
// case) is converted to a packed picture; files with other extensions are stored as they are.
bool IsConvertedPictureExtension(std::string_view extension);

// The pixels of a PNG, BMP or JPEG file, told apart by their signatures. (The pack stores JPEG
// pictures as they are, in the JPEG archive; `qe image encode` packs one on request.)
Result<BgrPicture> ReadPictureFile(std::span<const uint8_t> bytes);

// The packed picture of a PNG or BMP file.
Result<std::string> PackPictureFile(std::span<const uint8_t> bytes);

}  // namespace qe
