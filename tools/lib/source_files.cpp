/*
 * Lists the regular files below a source folder, leaving out dot files and whatever lies in dot
 * folders.
 */
#include "tools/lib/source_files.h"

#include <algorithm>

namespace qe {

namespace fs = std::filesystem;

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool IsHiddenSource(const fs::path& path) {
  return path.filename().string().starts_with(".");
}

std::vector<fs::path> SourceFilesBelow(const fs::path& dir) {
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
       ++it) {
    if (IsHiddenSource(it->path())) {
      // Skipping the entry alone would still descend into the hidden folder.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) files.push_back(it->path());
  }
  // Directory iteration has no specified order; sorting makes the list repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace qe
