/*
 * Opens an archive's index afresh for each call, to list its directory or to read one entry. The
 * caller supplies the layout, which also decides whether an entry's bytes are negated after
 * reading.
 */
#include "tools/lib/archive_inspect.h"

#include <algorithm>
#include <filesystem>

#include "data/archive_file.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

ArchiveLayout GuessArchiveLayout(const std::string& path) {
  // Only the start of the file name counts, in either letter case; folder and extension play no
  // part.
  std::string name = UpperSjis(std::filesystem::path(path).filename().string());
  return name.starts_with("QE_DATA") ? ArchiveLayout::kScript : ArchiveLayout::kMedia;
}

Result<std::vector<ListedEntry>> ListArchive(const std::string& path, ArchiveLayout layout) {
  std::vector<std::string> stored;
  Result<ArchiveIndex> index = OpenArchiveIndex(SystemGameFiles(), path, layout, &stored);
  if (!index) return Error{index.error()};
  std::vector<ListedEntry> entries;
  for (size_t i = 0; i < index->count(); ++i) {
    // Names and index arrays run in parallel, so one position describes one entry.
    entries.push_back({stored[i], index->offsets[i], index->sizes[i]});
  }
  return entries;
}

Result<std::string> ExtractEntry(const std::string& path, ArchiveLayout layout,
                                 const std::string& name, bool utf8) {
  Result<ArchiveIndex> index = OpenArchiveIndex(SystemGameFiles(), path, layout, nullptr);
  if (!index) return Error{index.error()};
  int64_t at = index->Find(name);
  if (at < 0) return Error{path + ": no entry named \"" + Cp932ToPrintableUtf8(name) + "\""};
  Result<std::vector<uint8_t>> read = ReadEntry(SystemGameFiles(), *index, static_cast<size_t>(at));
  if (!read) return Error{path + ": cannot read entry \"" + Cp932ToPrintableUtf8(name) + "\""};
  std::vector<uint8_t>& data = *read;
  // Negation has to come first: the NUL line ends and the CP932 text exist only in the restored
  // bytes.
  if (layout == ArchiveLayout::kScript) NegateBytes(data);
  std::string bytes(data.begin(), data.end());
  if (utf8) {
    if (layout == ArchiveLayout::kScript) std::replace(bytes.begin(), bytes.end(), '\0', '\n');
    bytes = Cp932ToUtf8(bytes);
  }
  return bytes;
}

}  // namespace qe
