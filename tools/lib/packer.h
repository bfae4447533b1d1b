// Builds a game folder from a source tree (layout in docs/source-tree.md): one folder per
// archive file, a folder of files copied as they are, and the tree's settings file.
#pragma once
#include <string>

namespace qe {

// The settings file at the root of a source tree.
constexpr const char* kSourceSettingsFile = "qe-source.ini";

// Packs `sourceDir` into `outDir` (created when missing; other files there are left alone).
// Every input is checked before the first file is written, so a bad script leaves `outDir`
// untouched. On failure *error names the file, and for scripts the line and column.
bool PackGameFolder(const std::string& sourceDir, const std::string& outDir, std::string* error);

}  // namespace qe
