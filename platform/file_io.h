// Whole-file reads with a size bound, and atomic replacement for every file the tools write
// (platform/file_replace.h: temporary file, flush, rename), so a crash never leaves half a file.
// Also the few folder operations the tools need that the standard library does not offer.
#pragma once
#include <cstdint>
#include <string>

#include "platform/result.h"

namespace qe {

// Reads the whole file. An Error when it cannot be opened, is not a regular file or is larger
// than `max_bytes`.
Result<std::string> ReadWholeFile(const std::string& path, uint64_t max_bytes = UINT64_C(1) << 31);
// Writes `bytes` to `path` through a temporary file in the same folder. When `path` is a
// symbolic link the file it names is written (the temporary file beside it) and the link
// stays. A replaced file keeps its permissions.
Status WriteFileAtomically(const std::string& path, const std::string& bytes);

// Exchanges the files or folders at `a` and `b` in one step, so that no moment sees either
// name missing. True when exchanged; false when the file system cannot exchange (nothing
// changed, the caller moves them one at a time instead); an Error with the reason otherwise.
Result<bool> ExchangePaths(const std::string& a, const std::string& b);
// Creates a new folder from `pattern`, whose last six characters are "XXXXXX" and are replaced
// to make a name no other file has. Gives the folder's path, or an Error with the reason.
Result<std::string> CreateUniqueFolder(const std::string& pattern);
// The permission bits a folder made now would get: 0777 less the process's file mode mask.
uint32_t DefaultFolderMode();

}  // namespace qe
