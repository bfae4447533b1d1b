/*
 * Turns a name from a script into the real path of a regular file inside one folder. The name is
 * checked as text first, then folder and target are resolved through their links and compared.
 * Outcomes come back in the result's kind, not as exceptions for file system errors.
 */
#include "platform/folder_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qe {

namespace {

namespace fs = std::filesystem;

FolderFile Refused(std::string reason) {
  return {FolderFile::Kind::kRefused, {}, std::move(reason)};
}

}  // namespace

FolderFile FindFileInFolder(const std::string& folder, std::string_view name) {
  if (name.empty()) return {};
  if (name.find('\0') != std::string_view::npos) return Refused("a name with a NUL byte");
  if (name.front() == '/') return Refused("an absolute path");
  if (name.find("://") != std::string_view::npos) return Refused("an address, not a file");
  const fs::path relative{std::string(name)};
  for (const fs::path& part : relative) {
    if (part == "..") return Refused("a path out of the game folder");
  }

  std::error_code ec;
  const fs::path root = fs::canonical(fs::path(folder.empty() ? "." : folder), ec);
  if (ec) return {};
  const fs::path target = fs::canonical(root / relative, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory) return {};
    return Refused(ec.message());
  }
  // A link may lead anywhere: only a place under the folder counts.
  const auto [end, at] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  // Paths are compared part by part: with root /g, /g/a.txt passes, but /g2/a.txt differs at g2
  // and is refused.
  if (end != root.end() || at == target.end()) return Refused("a link out of the game folder");
  if (!fs::is_regular_file(target, ec)) return Refused("not a regular file");
  return {FolderFile::Kind::kFound, target.string(), {}};
}

}  // namespace qe
