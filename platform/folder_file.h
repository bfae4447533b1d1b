// Finding a file that a game script names inside the game folder, for a player that opens it
// by path: the name is relative (folders separated by '/'), never climbs out with "..", is no
// address, and every link on the way is resolved, so the path handed on is the real place of
// a regular file under the folder, or nothing.
#pragma once
#include <string>
#include <string_view>

namespace qe {

struct FolderFile {
  enum class Kind {
    kFound,    // `path` is the file's absolute path, links resolved
    kMissing,  // nothing of that name is there
    kRefused,  // the name or what it leads to is not a file of the folder: `reason` says why
  };
  Kind kind = Kind::kMissing;
  std::string path;
  std::string reason;
};

// `name` is UTF-8.
FolderFile FindFileInFolder(const std::string& folder, std::string_view name);

}  // namespace qe
