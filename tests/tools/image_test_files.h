// Small PNG and BMP files built in memory for the picture tool tests.
#pragma once
#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qe::testing {

inline std::string Le(uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
  return out;
}

// A BMP file with a 40-byte header; `extra` (masks, palette) sits between header and pixels.
inline std::string Bmp(int32_t width, int32_t height, uint16_t bits, const std::string& pixels,
                       const std::string& extra = "", uint32_t compression = 0,
                       uint32_t colours = 0) {
  const uint32_t pixelsAt = 14 + 40 + static_cast<uint32_t>(extra.size());
  return "BM" + Le(pixelsAt + static_cast<uint32_t>(pixels.size()), 4) + Le(0, 4) +
         Le(pixelsAt, 4) + Le(40, 4) + Le(static_cast<uint32_t>(width), 4) +
         Le(static_cast<uint32_t>(height), 4) + Le(1, 2) + Le(bits, 2) + Le(compression, 4) +
         Le(static_cast<uint32_t>(pixels.size()), 4) + Le(2835, 4) + Le(2835, 4) + Le(colours, 4) +
         Le(0, 4) + extra + pixels;
}

// A PNG written by libpng from pixels of `format`.
inline std::string Png(int width, int height, uint32_t format, const std::string& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<uint32_t>(width);
  image.height = static_cast<uint32_t>(height);
  image.format = format;
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
  std::string out(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
  out.resize(size);
  return out;
}

}  // namespace qe::testing
