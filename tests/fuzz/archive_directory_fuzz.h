// The shared body of the two archive-directory targets: an archive file of any bytes read the
// way start-up and the entry readers read it, with the directory's promises checked.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/archive_file.h"
#include "data/archives.h"
#include "data/memory_byte_source.h"
#include "data/memory_game_files.h"
#include "platform/cp932_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace qe::fuzz {

// Entries whose lookups and reads are checked; a directory may hold millions.
constexpr size_t kCheckedEntries = 64;

inline void CheckIndex(const ArchiveIndex& index, ArchiveLayout layout, uint64_t fileSize,
                       const GameFiles& files) {
  QE_FUZZ_CHECK(index.offsets.size() == index.count() && index.sizes.size() == index.count());
  for (size_t i = 0; i < index.count(); ++i) {
    QE_FUZZ_CHECK(uint64_t{index.offsets[i]} + index.sizes[i] <= fileSize);
    if (layout == ArchiveLayout::kScript) QE_FUZZ_CHECK(index.sizes[i] <= kScriptBufferBytes);
  }
  for (size_t i = 0; i < index.count() && i < kCheckedEntries; ++i) {
    const std::string_view name = index.name(i);
    QE_FUZZ_CHECK(name == UpperSjis(name));
    // The first entry of a name wins, whatever case the lookup is written in.
    const int64_t found = index.Find(name);
    QE_FUZZ_CHECK(found >= 0 && static_cast<size_t>(found) <= i && index.name(found) == name);
    for (int64_t j = 0; j < found; ++j) QE_FUZZ_CHECK(index.name(j) != name);
    std::string lower(name);
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (EqualsIgnoreCaseSjis(lower, name)) QE_FUZZ_CHECK(index.Find(lower) == found);
    Result<std::vector<uint8_t>> entry = ReadEntry(files, index, i);
    QE_FUZZ_CHECK(entry.ok() && entry->size() == index.sizes[i]);
  }
}

inline void FuzzArchiveDirectory(ArchiveLayout layout, std::span<const uint8_t> bytes) {
  const std::string path = "game/archive.qrb";
  MemoryGameFiles files;
  files.Add(path, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

  std::vector<std::string> stored;
  Result<ArchiveIndex> opened = OpenArchiveIndex(files, path, layout, &stored);
  // Parsing the bytes at once must agree with reading the directory from the file.
  Result<ArchiveIndex> parsed = ParseArchiveDirectory(layout, bytes, bytes.size());
  QE_FUZZ_CHECK(opened.ok() == parsed.ok());
  if (!opened) {
    QE_FUZZ_CHECK(!opened.error().empty() && stored.empty());
    return;
  }
  QE_FUZZ_CHECK(opened->path == path && opened->Names() == parsed->Names() &&
                opened->offsets == parsed->offsets && opened->sizes == parsed->sizes);
  QE_FUZZ_CHECK(stored.size() == opened->count());
  for (size_t i = 0; i < stored.size(); ++i) QE_FUZZ_CHECK(UpperSjis(stored[i]) == opened->name(i));
  CheckIndex(*opened, layout, bytes.size(), files);

  // The same file as the game's archive of its kind, through the family lookups.
  ArchiveState state;
  if (layout == ArchiveLayout::kScript) {
    files.Add("game/qe_data.qrb",
              std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    QE_FUZZ_CHECK(OpenScriptArchiveIndex(state, files, "game").ok());
    std::vector<uint8_t> buffer(kScriptBufferBytes);
    for (size_t i = 0; i < opened->count() && i < kCheckedEntries; ++i) {
      Result<size_t> read = ReadScriptEntry(state, files, opened->name(i), buffer);
      QE_FUZZ_CHECK(read.ok() && *read <= buffer.size());
    }
  } else {
    files.Add("game/qe_gra.qrb",
              std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    files.Add("game/qe_se0.qrb",
              std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    QE_FUZZ_CHECK(OpenMediaArchives(state, files, "game", DiscFallback{}).ok());
    QE_FUZZ_CHECK(state.problems.empty());
    for (size_t i = 0; i < opened->count() && i < kCheckedEntries; ++i) {
      const EntryRef image = FindImageEntry(state, opened->name(i));
      const EntryRef sound = FindSoundEntry(state, opened->name(i));
      QE_FUZZ_CHECK(image && sound && image.index <= i && sound.index <= i);
    }
  }
}

}  // namespace qe::fuzz
