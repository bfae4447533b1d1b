#include "tools/lib/archive_inspect.h"

#include <algorithm>
#include <filesystem>

#include "data/archive_file.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

bool Load(const std::string& path, ArchiveLayout layout, ArchiveIndex* index,
          std::vector<std::string>* stored, std::string* error) {
  Result<ArchiveIndex> opened = OpenArchiveIndex(SystemGameFiles(), path, layout, stored);
  if (!opened) {
    *error = opened.error();
    return false;
  }
  *index = std::move(*opened);
  return true;
}

}  // namespace

ArchiveLayout GuessArchiveLayout(const std::string& path) {
  std::string name = UpperSjis(std::filesystem::path(path).filename().string());
  return name.starts_with("QE_DATA") ? ArchiveLayout::kScript : ArchiveLayout::kMedia;
}

bool ListArchive(const std::string& path, ArchiveLayout layout, std::vector<ListedEntry>* entries,
                 std::string* error) {
  ArchiveIndex index;
  std::vector<std::string> stored;
  if (!Load(path, layout, &index, &stored, error)) return false;
  entries->clear();
  for (size_t i = 0; i < index.count(); ++i) {
    entries->push_back({stored[i], index.offsets[i], index.sizes[i]});
  }
  return true;
}

bool ExtractEntry(const std::string& path, ArchiveLayout layout, const std::string& name, bool utf8,
                  std::string* bytes, std::string* error) {
  ArchiveIndex index;
  if (!Load(path, layout, &index, nullptr, error)) return false;
  int64_t at = index.Find(name);
  if (at < 0) {
    *error = path + ": no entry named \"" + Cp932ToPrintableUtf8(name) + "\"";
    return false;
  }
  Result<std::vector<uint8_t>> read = ReadEntry(SystemGameFiles(), index, static_cast<size_t>(at));
  if (!read) {
    *error = path + ": cannot read entry \"" + Cp932ToPrintableUtf8(name) + "\"";
    return false;
  }
  std::vector<uint8_t>& data = *read;
  if (layout == ArchiveLayout::kScript) NegateBytes(data);
  bytes->assign(data.begin(), data.end());
  if (utf8) {
    if (layout == ArchiveLayout::kScript) std::replace(bytes->begin(), bytes->end(), '\0', '\n');
    *bytes = Cp932ToUtf8(*bytes);
  }
  return true;
}

}  // namespace qe
