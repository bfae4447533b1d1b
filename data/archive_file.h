// Archive files: reading a directory with one read of its bytes, and reading an entry by
// opening the archive afresh, reading its size in bytes at its offset and closing it again.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/archive_directory.h"
#include "platform/byte_source.h"
#include "platform/game_files.h"

namespace qe {

// Reads the directory of the archive held by `source`. An error when its directory does not
// fit it or cannot be read; the index has no path. `storedNames` as for ParseArchiveDirectory.
Result<ArchiveIndex> LoadArchiveIndex(const ByteSource& source, ArchiveLayout layout,
                                      std::vector<std::string>* storedNames = nullptr);
// Opens `path` through `files` and reads its directory; the index keeps `path`. The error
// names the file and what is wrong.
Result<ArchiveIndex> OpenArchiveIndex(const GameFiles& files, const std::string& path,
                                      ArchiveLayout layout,
                                      std::vector<std::string>* storedNames = nullptr);

// Reads entry `index` of `archive`, opening the archive's file by its path. An error when the
// index is out of range or the file cannot be opened or no longer holds the entry's bytes.
Result<std::vector<uint8_t>> ReadEntry(const GameFiles& files, const ArchiveIndex& archive,
                                       size_t index);
// ReadEntry for an entry that is read whole before it is decoded (a JPEG picture, a sound): an
// error, before anything is allocated or read, when the entry is larger than `maxBytes`.
Result<std::vector<uint8_t>> ReadEntryAtMost(const GameFiles& files, const ArchiveIndex& archive,
                                             size_t index, uint64_t maxBytes);
// Reads entry `index` into the front of `dest` and gives its size; also an error when `dest`
// is smaller than the entry.
Result<size_t> ReadEntryInto(const GameFiles& files, const ArchiveIndex& archive, size_t index,
                             std::span<uint8_t> dest);

// Script entries are stored negated, every byte b as (256 - b) mod 256; the same operation
// restores them.
void NegateBytes(std::span<uint8_t> bytes);

}  // namespace qe
