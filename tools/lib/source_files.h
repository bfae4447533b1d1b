// Walking an author's source tree: the files `qe pack` and `qe check` read, in the same order.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qe {

// ASCII letters in lower case (file extensions, qe-source.ini keys).
std::string LowerAscii(std::string text);
// A file or folder whose name starts with "." (editor files, the demo's frame folders).
bool IsHiddenSource(const std::filesystem::path& path);
// The regular files below `dir` that are not hidden, in a fixed order.
std::vector<std::filesystem::path> SourceFilesBelow(const std::filesystem::path& dir);

}  // namespace qe
