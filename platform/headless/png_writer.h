#pragma once
#include <cstdint>
#include <string>

#include "platform/result.h"

namespace qe {

// Writes a picture of blue-green-red pixels as an RGB PNG file.
Status WritePngFromBgr(const std::string& path, const uint8_t* pixels, int width, int height,
                       int stride);

}  // namespace qe
