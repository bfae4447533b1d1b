// What the checks of `qe check` look at: the game's scripts (CP932 lines, as the engine loads
// them, each with the file the author wrote it in) and the names of its pictures, sounds,
// music tracks, animations and plain files. Read from a source tree (docs/source-tree.md) or
// from a packed game folder.
#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/result.h"
#include "tools/lib/check_findings.h"

namespace qe {

struct ScriptText {
  std::string name;       // CP932, as stored (the file's stem)
  std::string shownPath;  // UTF-8, what findings name
  std::string text;       // CP932 lines, each ended by a NUL
};

// Names are CP932 upper-cased, as the engine's lookups compare them.
using NameSet = std::unordered_set<std::string>;

struct GameContents {
  // Each script name once: the one the engine loads ("scripts2/" over "scripts/").
  std::vector<ScriptText> scripts;
  NameSet pictures;  // every picture archive, JPEG and packed
  NameSet sounds;    // voices, waves and sound effects: what a voice or effect is looked up in
  NameSet music;     // the music archive's entries ("M01", ...)
  NameSet anims;
  // Plain files of the game folder, relative paths as written (UTF-8): movies.
  std::unordered_set<std::string> plainFiles;
  bool pictureArchive = false;  // the game has the archive its start-up needs
  bool scriptArchive = false;
  std::string scriptFolder;  // shown for findings of the whole game ("demo/scripts")
  // Faults found while reading: a script that does not convert, a stored sound the engine
  // cannot play.
  std::vector<Finding> findings;
};

// Reads a source tree. Scripts that do not convert are findings (pack stops on them).
Result<GameContents> ReadSourceTree(const std::string& sourceDir);
// Reads a game folder's archives (a damaged archive is a finding).
Result<GameContents> ReadGameFolder(const std::string& gameDir);

}  // namespace qe
