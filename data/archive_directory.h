// The directory of one archive file: entry names, offsets and sizes, read once and kept in
// memory. Parsing works on the file's first bytes held in memory; every value is checked
// against the file's size before it is used.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/limits.h"
#include "platform/result.h"

namespace qe {

// Script archives have fixed 64-byte entries; every other archive stores its name width.
enum class ArchiveLayout { kScript, kMedia };

constexpr uint32_t kScriptHeaderBytes = 4;
constexpr uint32_t kScriptEntryBytes = 64;
constexpr uint32_t kScriptNameField = 56;
constexpr uint32_t kMediaHeaderBytes = 8;

struct ArchiveIndex {
  // The file actually opened; empty when it was found nowhere. It stays set when the file
  // opened but its directory was rejected (the archive then has no entries).
  std::string path;
  uint32_t nameWidth = 0;  // media archives only
  // Each entry's offset and size, in directory order; its name through name(i).
  std::vector<uint32_t> offsets;
  std::vector<uint32_t> sizes;

  size_t count() const { return offsets.size(); }
  // Entry i's name, upper-cased (i < count()).
  std::string_view name(size_t i) const {
    return std::string_view(nameBytes_).substr(nameStarts_[i], nameStarts_[i + 1] - nameStarts_[i]);
  }
  // Every name, in directory order (for tools and tests).
  std::vector<std::string> Names() const;
  // Room for `entries` entries whose names take about `nameBytes` bytes in all.
  void Reserve(size_t entries, size_t nameBytes);
  // Appends an entry; `name` is upper-cased here. BuildNameIndex afterwards makes it findable.
  void AddEntry(std::string_view name, uint32_t offset, uint32_t size);
  // The first entry named `name` in any letter case, or -1. A hash lookup, not a scan.
  int64_t Find(std::string_view name) const;
  void Clear();
  // Builds the name index; the first entry of each name in directory order wins.
  void BuildNameIndex();

 private:
  int64_t FindUpper(std::string_view upper, size_t hash) const;
  // The names side by side in one block, upper-cased once: entry i's runs from nameStarts_[i]
  // to nameStarts_[i + 1]. One allocation for the whole directory instead of one a name.
  std::string nameBytes_;
  std::vector<uint32_t> nameStarts_ = {0};
  // Open addressing over `names`, a power of two long: the low 32 bits hold entry index + 1
  // (0 for a free slot), the high 32 bits the upper bits of the name's hash.
  std::vector<uint64_t> nameSlots_;
};

// Size of the header plus directory that the header at the start of `head` claims (the
// largest size, which no file has, when it overflows). An error when `head` is shorter than
// the header.
Result<uint64_t> DirectoryExtent(ArchiveLayout layout, std::span<const uint8_t> head);

// Parses the header and directory at the start of `head`, the first bytes of a file of
// `fileSize` bytes. A count, name width, name, offset or size that does not fit the file, a
// directory larger than kArchiveDirectoryMaxBytes, or a script entry larger than the script
// buffer, rejects the whole directory with an error that
// says what is wrong (an entry's name in it is UTF-8, with bytes that are not CP932 characters
// escaped). The index has no path. `storedNames`, when given, receives the names as stored
// (before upper-casing); it is left empty on an error.
Result<ArchiveIndex> ParseArchiveDirectory(ArchiveLayout layout, std::span<const uint8_t> head,
                                           uint64_t fileSize,
                                           std::vector<std::string>* storedNames = nullptr);

}  // namespace qe
