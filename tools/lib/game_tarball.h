// A shipped game as one file: the game folder as a gzip-compressed tar archive (POSIX ustar),
// whose single top folder is the game folder's name. Regular files and folders only: a
// symbolic link or another special file in the folder is not followed and not stored.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/result.h"

namespace qe {

struct TarballResult {
  std::vector<std::string> skipped;  // paths below the folder that were not stored, and why
};

// Writes `gameDir` as the archive `archivePath` (replaced whole, never through a link at it).
// `archivePath` may not lie in `gameDir`.
Result<TarballResult> WriteGameTarball(const std::string& gameDir, const std::string& archivePath);

// The pieces zlib takes at a time: its counts are 32-bit.
inline constexpr size_t kGzipPiece = size_t{1} << 30;
// `bytes` gzip-compressed, handed to zlib `piece` bytes at a time (at most kGzipPiece).
Result<std::string> GzipBytes(const std::string& bytes, size_t piece = kGzipPiece);

// The uncompressed tar bytes of `gameDir` (what WriteGameTarball compresses).
Result<std::string> BuildGameTar(const std::string& gameDir, TarballResult* result);

}  // namespace qe
