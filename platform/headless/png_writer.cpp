/*
 * Writes the picture row by row through libpng, swapping each pixel's first and third byte on the
 * way.
 */
#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace qe {

Status WritePngFromBgr(const std::string& path, const uint8_t* pixels, int width, int height,
                       int stride) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return Error{path + ": cannot be created"};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Allocated before setjmp, so a libpng error that jumps back does not skip the vector's
  // destructor.
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  bool ok = png && info;
  // libpng reports errors by jumping here with a nonzero value; the writing below is then passed
  // over and the cleanup still runs.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      const uint8_t* src = pixels + static_cast<size_t>(y) * stride;
      for (int x = 0; x < width; ++x) {
        row[x * 3 + 0] = src[x * 3 + 2];
        row[x * 3 + 1] = src[x * 3 + 1];
        row[x * 3 + 2] = src[x * 3 + 0];
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // fclose flushes what stdio still buffers, so a full disk may show up only here.
  if (std::fclose(file) != 0) ok = false;
  if (!ok) return Error{path + ": writing the PNG failed"};
  return Ok{};
}

}  // namespace qe
