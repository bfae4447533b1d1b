// Reading archives for the authors: listing a directory and taking one entry out.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/archive_directory.h"
#include "platform/result.h"

namespace qe {

// The layout a file of this name has: the script layout for "qe_data*.qrb", else media.
ArchiveLayout GuessArchiveLayout(const std::string& path);

struct ListedEntry {
  std::string name;  // as stored, CP932
  uint32_t offset = 0;
  uint32_t size = 0;
};

// The archive's directory, in stored order.
Result<std::vector<ListedEntry>> ListArchive(const std::string& path, ArchiveLayout layout);

// Takes entry `name` (any letter case; CP932) out of the archive. Script entries come out
// restored; with `utf8` they come out as source text (UTF-8, one line per LF).
Result<std::string> ExtractEntry(const std::string& path, ArchiveLayout layout,
                                 const std::string& name, bool utf8);

}  // namespace qe
