/*
 * Loads archive directories and reads single entries. Loading reads the header, learns the
 * directory's extent from it, then reads header and directory together for the parser.
 * OpenArchiveIndex adds the path, which the entry readers need because they open the file again
 * for each entry. Entries come back as stored; undoing the negation of scripts is a separate step
 * for the caller.
 */
#include "data/archive_file.h"

#include <algorithm>
#include <memory>

#include "data/limits.h"

namespace qe {

Result<ArchiveIndex> LoadArchiveIndex(const ByteSource& source, ArchiveLayout layout,
                                      std::vector<std::string>* storedNames) {
  if (storedNames) storedNames->clear();
  const uint64_t fileSize = source.Size();
  // Sized for the larger of the two headers, so it serves both layouts. A shorter file gives a
  // shorter span, which DirectoryExtent refuses if the header does not fit.
  uint8_t header[kMediaHeaderBytes] = {};
  const auto head = std::span(header, std::min<uint64_t>(sizeof header, fileSize));
  if (Status read = source.ReadAt(0, head); !read) {
    return Error{"cannot read the header: " + read.error()};
  }
  Result<uint64_t> extent = DirectoryExtent(layout, head);
  // Checked before the allocation, so a false count in the header cannot ask for a huge block. The
  // UINT64_MAX given for an overflow is caught here too.
  if (!extent || *extent > fileSize || *extent > kArchiveDirectoryMaxBytes) {
    // The parser names what does not fit or is too large, from the header alone.
    Result<ArchiveIndex> refused = ParseArchiveDirectory(layout, head, fileSize);
    if (!refused) return refused;
    // Keeps an index made from the header alone from being returned, should the two checks ever
    // disagree.
    return Error{"directory does not fit the file"};
  }
  // The whole directory in one read, however many entries it has; the read fills every byte,
  // so the block is not cleared first.
  const auto directory = std::make_unique_for_overwrite<uint8_t[]>(*extent);
  const std::span<uint8_t> bytes(directory.get(), *extent);
  // Starts at 0 again because the parser expects the header in front. It repeats its checks on
  // these bytes and takes nothing from the first read.
  if (Status read = source.ReadAt(0, bytes); !read) {
    return Error{"cannot read the directory: " + read.error()};
  }
  return ParseArchiveDirectory(layout, bytes, fileSize, storedNames);
}

Result<ArchiveIndex> OpenArchiveIndex(const GameFiles& files, const std::string& path,
                                      ArchiveLayout layout, std::vector<std::string>* storedNames) {
  if (storedNames) storedNames->clear();
  auto source = files.Open(path);
  if (!source) return Error{path + ": " + source.error()};
  Result<ArchiveIndex> index = LoadArchiveIndex(**source, layout, storedNames);
  if (!index) return Error{path + ": " + index.error()};
  // Set only on success; ReadEntryInto opens the file by this path.
  index->path = path;
  return index;
}

Result<size_t> ReadEntryInto(const GameFiles& files, const ArchiveIndex& archive, size_t index,
                             std::span<uint8_t> dest) {
  if (index >= archive.count()) {
    return Error{archive.path + ": no entry " + std::to_string(index)};
  }
  const uint32_t size = archive.sizes[index];
  // Refused before the file is opened. A larger `dest` is fine: only its first `size` bytes are
  // passed to the read.
  if (size > dest.size()) {
    return Error{archive.path + ": entry " + std::to_string(index) + " of " + std::to_string(size) +
                 " bytes does not fit a buffer of " + std::to_string(dest.size())};
  }
  auto source = files.Open(archive.path);
  if (!source) return Error{archive.path + ": " + source.error()};
  if (Status read = (*source)->ReadAt(archive.offsets[index], dest.first(size)); !read) {
    return Error{archive.path + ": entry " + std::to_string(index) + ": " + read.error()};
  }
  return size_t{size};
}

Result<std::vector<uint8_t>> ReadEntry(const GameFiles& files, const ArchiveIndex& archive,
                                       size_t index) {
  // ReadEntryInto makes the same check, but the size is needed here first, to allocate the buffer.
  if (index >= archive.count()) {
    return Error{archive.path + ": no entry " + std::to_string(index)};
  }
  std::vector<uint8_t> bytes(archive.sizes[index]);
  Result<size_t> read = ReadEntryInto(files, archive, index, bytes);
  if (!read) return Error{read.error()};
  return bytes;
}

Result<std::vector<uint8_t>> ReadEntryAtMost(const GameFiles& files, const ArchiveIndex& archive,
                                             size_t index, uint64_t maxBytes) {
  // An index out of range skips this test and is reported by ReadEntry. A size equal to `maxBytes`
  // is accepted.
  if (index < archive.count() && archive.sizes[index] > maxBytes) {
    return Error{archive.path + ": entry " + std::to_string(index) + " of " +
                 std::to_string(archive.sizes[index]) + " bytes is larger than the " +
                 std::to_string(maxBytes) + " bytes such an entry may have"};
  }
  return ReadEntry(files, archive, index);
}

void NegateBytes(std::span<uint8_t> bytes) {
  // The cast back to a byte gives the result modulo 256: 1 becomes 255 and 255 becomes 1, while 0
  // and 128 stay as they are.
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(-b);
}

}  // namespace qe
