/*
 * Turns the first bytes of an archive into an index that is searched by name in any letter case.
 * DirectoryExtent tells a caller how many bytes the header claims, and ParseArchiveDirectory
 * checks those bytes and appends the entries one by one. The hash table is built once after the
 * last entry; until then Find gives -1. Names are upper-cased both when stored and when looked up,
 * so equal names give equal hashes.
 */
#include "data/archive_directory.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

// Joins four little-endian bytes one at a time, so neither alignment nor the host's byte order
// matters: 01 02 00 00 gives 513. The casts come before the shifts so that a high top byte does
// not land in an int's sign bit.
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint64_t HeaderBytes(ArchiveLayout layout) {
  return layout == ArchiveLayout::kScript ? kScriptHeaderBytes : kMediaHeaderBytes;
}

// Names in error texts are cut to this many bytes: a name field may be as wide as the file.
constexpr size_t kNameShownBytes = 64;

// The length test uses the raw bytes, since the converted text can have another length.
std::string EntryLabel(size_t i, std::string_view name) {
  std::string shown = Cp932ToPrintableUtf8(TruncateSjis(name, kNameShownBytes));
  if (name.size() > kNameShownBytes) shown += "...";
  return "entry " + std::to_string(i) + " (" + shown + ")";
}

size_t NameHash(std::string_view upper) {
  return std::hash<std::string_view>{}(upper);
}

}  // namespace

// Probes from the slot given by the hash's low bits, wrapping at the end, until the name or a free
// slot turns up. `upper` must already be upper-cased and `hash` must be its NameHash. The table is
// at most half full, so a free slot always ends the search.
int64_t ArchiveIndex::FindUpper(std::string_view upper, size_t hash) const {
  // Without a table the mask would wrap to the largest value and the first probe would read out of
  // bounds.
  if (nameSlots_.empty()) return -1;
  const size_t mask = nameSlots_.size() - 1;
  const uint64_t tag = hash >> 32;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const uint64_t slot = nameSlots_[at];
    const uint32_t entry = static_cast<uint32_t>(slot);
    if (entry == 0) return -1;
    // The stored hash bits spare a visit to the name of an entry that cannot match.
    if ((slot >> 32) == tag && name(entry - 1) == upper) return entry - 1;
  }
}

int64_t ArchiveIndex::Find(std::string_view name) const {
  // Names are short: upper-case into a stack buffer when it fits.
  char small[64];
  // Declared outside the branch because `upper` only views it and is used after the branch ends.
  std::string large;
  std::string_view upper;
  if (name.size() <= sizeof small) {
    std::memcpy(small, name.data(), name.size());
    UpperSjisInPlace(small, name.size());
    upper = std::string_view(small, name.size());
  } else {
    large = UpperSjis(name);
    upper = large;
  }
  return FindUpper(upper, NameHash(upper));
}

std::vector<std::string> ArchiveIndex::Names() const {
  std::vector<std::string> out;
  out.reserve(count());
  for (size_t i = 0; i < count(); ++i) out.emplace_back(name(i));
  return out;
}

void ArchiveIndex::Reserve(size_t entries, size_t nameBytes) {
  nameBytes_.reserve(nameBytes);
  // One more than the entries, for the leading 0 that stands before the end of each name.
  nameStarts_.reserve(entries + 1);
  offsets.reserve(entries);
  sizes.reserve(entries);
}

void ArchiveIndex::AddEntry(std::string_view entryName, uint32_t offset, uint32_t size) {
  // The names have no separators: after "AB" and "CDE", nameStarts_ holds 0, 2, 5. Upper-casing
  // happens in place on the new bytes only and must keep their length.
  const size_t start = nameBytes_.size();
  nameBytes_.append(entryName);
  UpperSjisInPlace(nameBytes_.data() + start, entryName.size());
  nameStarts_.push_back(static_cast<uint32_t>(nameBytes_.size()));
  offsets.push_back(offset);
  sizes.push_back(size);
}

void ArchiveIndex::BuildNameIndex() {
  // The size is a power of two so that `& mask` can replace a remainder, and at least twice the
  // count so that probing ends. 20 entries need 40 slots and get 64.
  size_t slots = 16;
  while (slots < count() * 2) slots *= 2;
  nameSlots_.assign(slots, 0);
  const size_t mask = slots - 1;
  // The lookup in this loop sees the table as filled so far, so it can find only earlier entries.
  for (uint32_t i = 0; i < count(); ++i) {
    const size_t hash = NameHash(name(i));
    if (FindUpper(name(i), hash) >= 0) continue;  // an earlier entry of this name keeps it
    size_t at = hash & mask;
    while (nameSlots_[at] != 0) at = (at + 1) & mask;
    // Storing i + 1 keeps entry 0 apart from a free slot.
    nameSlots_[at] = (hash >> 32) << 32 | (i + 1);
  }
}

// nameStarts_ goes back to a single 0, not to empty, because AddEntry pushes only ends. `path` is
// left as it is.
void ArchiveIndex::Clear() {
  nameWidth = 0;
  nameBytes_.clear();
  nameStarts_.assign(1, 0);
  offsets.clear();
  sizes.clear();
  nameSlots_.clear();
}

Result<uint64_t> DirectoryExtent(ArchiveLayout layout, std::span<const uint8_t> head) {
  uint64_t header = HeaderBytes(layout);
  if (head.size() < header) return Error{"file is too short for a header"};
  uint64_t count = ReadU32(head.data());
  // The width is widened before the 8 bytes of offset and size are added; in 32 bits a width of
  // 4294967295 would wrap to an entry of 7 bytes.
  uint64_t entry =
      layout == ArchiveLayout::kScript ? kScriptEntryBytes : uint64_t{ReadU32(head.data() + 4)} + 8;
  // A count and width that would overflow are reported as the largest size, which no file has.
  if (count != 0 && entry > (UINT64_MAX - header) / count) return UINT64_MAX;
  return header + count * entry;
}

Result<ArchiveIndex> ParseArchiveDirectory(ArchiveLayout layout, std::span<const uint8_t> head,
                                           uint64_t fileSize,
                                           std::vector<std::string>* storedNames) {
  if (storedNames) storedNames->clear();
  const uint64_t header = HeaderBytes(layout);
  // Must come first: the header reads and the subtraction `fileSize - header` below rely on it.
  if (fileSize < header || head.size() < header) {
    return Error{"file of " + std::to_string(fileSize) + " bytes is too short for a header"};
  }
  const uint32_t count = ReadU32(head.data());
  const uint32_t width =
      layout == ArchiveLayout::kScript ? kScriptNameField : ReadU32(head.data() + 4);
  // In a script archive of 100 bytes, 96 follow the header. One 64-byte entry fits, but for two
  // the division gives 48 and the count is refused.
  const uint64_t entryBytes = uint64_t{width} + 8;
  // Compared by division so that a huge count times a huge width cannot overflow.
  if (count != 0 && entryBytes > (fileSize - header) / count) {
    return Error{"entry count " + std::to_string(count) + " with name width " +
                 std::to_string(width) + " does not fit a file of " + std::to_string(fileSize) +
                 " bytes"};
  }
  const uint64_t extent = header + uint64_t{count} * entryBytes;
  // Tested before the length of `head`, so a caller holding only the header learns that the
  // directory is too large, not that it is truncated.
  if (extent > kArchiveDirectoryMaxBytes) {
    return Error{"directory of " + std::to_string(extent) + " bytes is larger than the " +
                 std::to_string(kArchiveDirectoryMaxBytes) + " bytes an archive's may have"};
  }
  if (head.size() < extent) return Error{"directory is truncated"};

  ArchiveIndex parsed;
  parsed.nameWidth = layout == ArchiveLayout::kMedia ? width : 0;
  // Names are mostly far shorter than their field; the block grows if they are not.
  parsed.Reserve(count, size_t{count} * std::min<uint32_t>(width, 24));
  std::vector<std::string> storedList;
  if (storedNames) storedList.reserve(count);
  const uint8_t* entry = head.data() + header;
  for (uint32_t i = 0; i < count; ++i, entry += entryBytes) {
    // The search stays within the field. With a width of 0 no terminator can be found, so any
    // entry is refused.
    const void* nul = std::memchr(entry, 0, width);
    if (!nul) {
      return Error{"entry " + std::to_string(i) + ": name is not terminated within its " +
                   std::to_string(width) + "-byte field"};
    }
    const std::string_view stored(reinterpret_cast<const char*>(entry),
                                  static_cast<const uint8_t*>(nul) - entry);
    if (storedNames) storedList.emplace_back(stored);
    const uint32_t offset = ReadU32(entry + width);
    const uint32_t size = ReadU32(entry + width + 4);
    // The sum is taken in 64 bits, as offset 4294967295 plus size 2 would wrap to 1 in 32. An
    // entry may end exactly at the end of the file.
    if (uint64_t{offset} + size > fileSize) {
      return Error{EntryLabel(i, stored) + ": offset " + std::to_string(offset) + " + size " +
                   std::to_string(size) + " is past the end of the file (" +
                   std::to_string(fileSize) + " bytes)"};
    }
    if (layout == ArchiveLayout::kScript && size > kScriptBufferBytes) {
      return Error{EntryLabel(i, stored) + ": size " + std::to_string(size) + " exceeds the " +
                   std::to_string(kScriptBufferBytes) + "-byte script buffer"};
    }
    parsed.AddEntry(stored, offset, size);
  }
  parsed.BuildNameIndex();
  // Handed over only after every entry has passed, so an error leaves the caller's list empty.
  if (storedNames) *storedNames = std::move(storedList);
  return parsed;
}

}  // namespace qe
