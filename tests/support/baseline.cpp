/*
 * Compares a drawn picture with a stored PNG, or writes the PNG when rebaselining. The checks
 * narrow step by step: the file decodes, the size agrees, the byte count fits, then the rows
 * match, and the first check to fail gives the message. Since the sizes are settled first, the row
 * loop can index the stored bytes directly.
 */
#include "tests/support/baseline.h"

#include <cstdlib>
#include <cstring>
#include <span>

#include "platform/headless/png_writer.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {

bool Rebaselining() {
  // Only the variable's presence counts, so QE_REBASELINE=0 rebaselines too.
  return std::getenv("QE_REBASELINE") != nullptr;
}

::testing::AssertionResult MatchesBaseline(const std::string& path, const uint8_t* pixels,
                                           int width, int height, int stride) {
  if (Rebaselining()) {
    Status written = WritePngFromBgr(path, pixels, width, height, stride);
    if (!written) return ::testing::AssertionFailure() << path << ": " << written.error();
    return ::testing::AssertionSuccess();
  }
  const std::string stored = ReadFile(path);
  Result<BgrPicture> picture =
      ReadPng(std::span(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()));
  if (!picture) return ::testing::AssertionFailure() << path << ": " << picture.error();
  if (picture->width != width || picture->height != height) {
    return ::testing::AssertionFailure()
           << path << " is " << picture->width << " x " << picture->height << ", the picture "
           << width << " x " << height;
  }
  const size_t row = static_cast<size_t>(width) * 3;
  if (picture->pixels.size() != row * height) {
    return ::testing::AssertionFailure() << path << ": " << picture->pixels.size()
                                         << " bytes of pixels for " << width << " x " << height;
  }
  for (int y = 0; y < height; ++y) {
    // Stored rows are packed while the caller's may be padded: at width 5, 15 bytes are compared
    // and a stride of 16 skips the last one.
    if (std::memcmp(picture->pixels.data() + row * y, pixels + static_cast<size_t>(stride) * y,
                    row) != 0) {
      return ::testing::AssertionFailure() << "row " << y << " differs from " << path;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qe::testing
