/*
 * Walks a folder tree into parallel lists of source paths and upper-cased names, which
 * SourcePathOf then searches by name. A separate lookup reads the settings file that tells how
 * those sources are encoded. File system errors come back through error codes: one that stops the
 * walk fails the whole scan, while an entry whose own status cannot be read is merely left out.
 */
#include "devtools/script_source_scan.h"

#include <algorithm>
#include <filesystem>

#include "devtools/script_source_text.h"
#include "platform/cp932_text.h"
#include "platform/file_io.h"

namespace fs = std::filesystem;

namespace qe {

Result<ScriptSourceList> ScanScriptSources(const std::string& folder) {
  std::error_code ec;
  if (folder.empty()) return Error{"no script folder is set"};
  if (!fs::is_directory(fs::status(folder, ec))) return Error{folder + " is not a folder"};
  std::vector<fs::path> found;
  fs::recursive_directory_iterator it(folder, fs::directory_options::none, ec);
  if (ec) return Error{folder + ": " + ec.message()};
  for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) return Error{folder + ": " + ec.message()};
    const fs::file_status status = it->symlink_status(ec);
    // symlink_status describes the link itself, so a link to a source file is not regular and is
    // skipped.
    if (ec || !fs::is_regular_file(status)) continue;
    const std::string ext = it->path().extension().string();
    if (ext == ".s" || ext == ".S") found.push_back(it->path());
  }
  // A failed increment leaves the iterator at the end, so the loop stops before its own check can
  // run; the error is caught here instead of returning a partial list as complete.
  if (ec) return Error{folder + ": " + ec.message()};
  // The order also settles duplicates: when two subfolders hold the same name, SourcePathOf
  // returns the path that sorts first.
  std::sort(found.begin(), found.end());
  ScriptSourceList list;
  list.folder = folder;
  list.built = true;
  for (const fs::path& path : found) {
    list.paths.push_back(path.string());
    list.names.push_back(UpperSjis(path.stem().string()));
  }
  return list;
}

bool SourcesAreUtf8(const std::string& folder) {
  const fs::path here(folder);
  for (const fs::path& dir : {here, here.parent_path()}) {
    std::error_code ec;
    const fs::path ini = dir / "qe-source.ini";
    if (!fs::is_regular_file(fs::status(ini, ec))) continue;
    Result<std::string> text = ReadWholeFile(ini.string(), 1 << 20);
    // The nearer settings file decides alone; if it cannot be read, the answer is UTF-8 and the
    // folder above is not asked.
    return text ? SourceSettingsSayUtf8(*text) : true;
  }
  return true;
}

std::string SourcePathOf(const ScriptSourceList& list, const std::string& name) {
  const std::string upper = UpperSjis(name);
  for (size_t i = 0; i < list.names.size(); ++i) {
    if (list.names[i] == upper) return list.paths[i];
  }
  return {};
}

}  // namespace qe
