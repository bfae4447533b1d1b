// Builds a game folder from a source tree (layout in docs/source-tree.md): one folder per
// archive file, a folder of files copied as they are, and the tree's settings file.
#pragma once
#include <span>
#include <string>

#include "platform/result.h"
#include "tools/lib/packer_output.h"
#include "tools/lib/script_source.h"

namespace qe {

// The settings file at the root of a source tree.
constexpr const char* kSourceSettingsFile = "qe-source.ini";

// The source encoding a tree's settings file names; UTF-8 when there is no such file. An error
// names the line of an unknown key or value.
Result<SourceEncoding> ReadSourceSettings(const std::string& path);

// Packs `sourceDir` into the game folder `outDir` (created when missing). The new folder is
// built beside the old one and replaces it whole, keeping what the old one holds that the
// pack does not make, except stale archives (rule in docs/source-tree.md). On failure
// `outDir` stays exactly as it was and the Error names the file, for scripts with line and
// column; names in it are shown escaped (PrintableUtf8). `extra` files (the engine program a
// shipped game carries) go into the folder too; one that the tree also makes is an error.
Status PackGameFolder(const std::string& sourceDir, const std::string& outDir,
                      std::span<const PackedFile> extra = {});

}  // namespace qe
