#pragma once
#include <cstdint>
#include <string>

namespace qe {

// Writes a picture of blue-green-red pixels as an RGB PNG file.
bool WritePngFromBgr(const std::string& path, const uint8_t* pixels, int width, int height,
                     int stride, std::string* error);

}  // namespace qe
