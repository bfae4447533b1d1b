/*
 * Decodes a PNG through libpng's simplified interface: the header is read first, its size is
 * judged by PictureSizeProblem, and only then is the pixel buffer allocated and filled.
 */
#include "tools/lib/png_reader.h"

#include <png.h>

#include <string>

namespace qe {

Result<BgrPicture> ReadPng(std::span<const uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return Error{std::string("not a readable PNG file: ") + image.message};
  }
  if (const char* problem = PictureSizeProblem(image.width, image.height)) {
    // Leaving before png_image_finish_read would otherwise leak libpng's read state.
    png_image_free(&image);
    return Error{std::string(problem) + " (" + std::to_string(image.width) + " x " +
                 std::to_string(image.height) + ")"};
  }
  image.format = PNG_FORMAT_BGR;
  BgrPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  // Zeroed: with no background given, libpng lays transparent pixels over what is there.
  picture.pixels.assign(PNG_IMAGE_SIZE(image), 0);
  // A row stride of 0 means tightly packed rows, the layout PNG_IMAGE_SIZE measured for the
  // buffer.
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
    return Error{std::string("damaged PNG file: ") + image.message};
  }
  return picture;
}

}  // namespace qe
