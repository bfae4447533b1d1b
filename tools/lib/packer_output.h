// Writing a packed game folder as a whole: everything is built in a staging folder beside the
// game folder and swapped in by one rename only when all of it was written, so a failed pack
// leaves the old game folder exactly as it was. What the old folder holds that the pack does
// not make (saves, settings, files the author put there) is carried over; stale archives are
// not. The rule is in docs/source-tree.md.
#pragma once
#include <filesystem>
#include <span>
#include <string>

#include "platform/result.h"

namespace qe {

// One file of the new game folder.
struct PackedFile {
  std::filesystem::path relative;  // below the game folder
  std::string bytes;               // the contents, when `source` is empty
  std::filesystem::path source;    // else the file whose bytes are copied
  bool executable = false;         // a program (the engine shipped with the game)
};

// Replaces the game folder `outDir` (created when missing, with its parents) by `files` plus
// what is carried over from the old folder. On failure an Error says why, `outDir` is as before
// and no staging folder is left behind. `files` must not put a file where another puts a
// folder.
Status WriteGameFolder(const std::string& outDir, std::span<const PackedFile> files);

// Whether a file at the top of a game folder named `name` is one of the engine's archive files
// ("qe_data.qrb", "qe_gra2.qrb", ...), which a pack makes afresh or removes.
bool IsArchiveFileName(const std::string& name);

}  // namespace qe
