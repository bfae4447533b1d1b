// Reading archives for the authors: listing a directory and taking one entry out.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/archive_directory.h"

namespace qe {

// The layout a file of this name has: the script layout for "qe_data*.qrb", else media.
ArchiveLayout GuessArchiveLayout(const std::string& path);

struct ListedEntry {
  std::string name;  // as stored, CP932
  uint32_t offset = 0;
  uint32_t size = 0;
};

bool ListArchive(const std::string& path, ArchiveLayout layout, std::vector<ListedEntry>* entries,
                 std::string* error);

// Takes entry `name` (any letter case; CP932) out of the archive. Script entries come out
// restored; with `utf8` they come out as source text (UTF-8, one line per LF).
bool ExtractEntry(const std::string& path, ArchiveLayout layout, const std::string& name, bool utf8,
                  std::string* bytes, std::string* error);

}  // namespace qe
