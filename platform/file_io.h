// Whole-file reads with a size bound, and atomic replacement for every file the engine or the
// tools write (temporary file, flush, rename), so a crash never leaves half a file.
#pragma once
#include <cstdint>
#include <string>

namespace qe {

// Reads the whole file. Fails (false, *error set) when it cannot be opened or is larger than
// `max_bytes`.
bool ReadWholeFile(const std::string& path, std::string* out, std::string* error,
                   uint64_t max_bytes = UINT64_C(1) << 31);
// Writes `bytes` to `path` through a temporary file in the same folder. When `path` is a
// symbolic link the file it names is written (the temporary file beside it) and the link
// stays. A replaced file keeps its permissions.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);

}  // namespace qe
