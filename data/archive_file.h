// Archive files on disk: reading a directory with one read of its bytes, and reading an entry
// by opening the file afresh, seeking to the entry and reading its size in bytes.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/archive_directory.h"

namespace qe {

enum class LoadResult { kLoaded, kCannotOpen, kBadDirectory };

// Reads the directory of the archive at `path` into *out (out->path is set to `path` when the
// file opens). kBadDirectory: the file opened but its directory does not fit it; *error says
// what, and *out keeps no entries. `storedNames` as for ParseArchiveDirectory.
LoadResult LoadArchiveIndex(const std::string& path, ArchiveLayout layout, ArchiveIndex* out,
                            std::string* error, std::vector<std::string>* storedNames = nullptr);

// Reads entry `index` of `archive` into *out. False when the index is out of range or the file
// cannot be opened or no longer holds the entry's bytes.
bool ReadEntry(const ArchiveIndex& archive, size_t index, std::vector<uint8_t>* out);
// Reads entry `index` into `dest`; returns its size, or -1 on failure or when `dest` is
// smaller than the entry.
int64_t ReadEntryInto(const ArchiveIndex& archive, size_t index, std::span<uint8_t> dest);

// Script entries are stored negated, every byte b as (256 - b) mod 256; the same operation
// restores them.
void NegateBytes(std::span<uint8_t> bytes);

}  // namespace qe
