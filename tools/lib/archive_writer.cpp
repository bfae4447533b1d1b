/*
 * Builds a whole archive in memory as one string. The two public builders check the names and
 * settle the name field's width, and the script one also negates the contents; Build then lays out
 * header, directory and data for both.
 */
#include "tools/lib/archive_writer.h"

#include <algorithm>
#include <cstdint>

#include "data/archive_directory.h"
#include "platform/cp932.h"

namespace qe {

namespace {

// Writes the low 32 bits, lowest byte first: 0x00012345 becomes 45 23 01 00. Build's size limit
// keeps larger values from reaching it.
void PutU32(std::string* out, size_t at, uint64_t value) {
  for (int i = 0; i < 4; ++i) (*out)[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Lays out header, directory and entry bytes; `nameField` is the width of each name field.
Result<std::string> Build(ArchiveLayout layout, std::span<const ArchiveEntrySource> entries,
                          uint64_t nameField) {
  const uint64_t header = layout == ArchiveLayout::kScript ? kScriptHeaderBytes : kMediaHeaderBytes;
  const uint64_t entryBytes = nameField + 8;
  uint64_t total = header + entries.size() * entryBytes;
  for (const auto& e : entries) total += e.bytes.size();
  if (entries.size() > UINT32_MAX || total > UINT32_MAX) {
    return Error{"the archive would exceed 4 GiB, the limit of its 32-bit offsets"};
  }
  // The zero fill supplies the padding and closing NUL of each name, since just the name's own
  // bytes are copied in.
  std::string file(total, '\0');
  PutU32(&file, 0, entries.size());
  if (layout == ArchiveLayout::kMedia) PutU32(&file, 4, nameField);
  // Data begins right behind the directory. Two entries with 6-byte name fields take 2 * (6 + 8) =
  // 28 bytes after the header.
  uint64_t data = header + entries.size() * entryBytes;
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    const size_t at = header + i * entryBytes;
    std::copy(e.name.begin(), e.name.end(), file.begin() + at);
    PutU32(&file, at + nameField, data);
    PutU32(&file, at + nameField + 4, e.bytes.size());
    std::copy(e.bytes.begin(), e.bytes.end(), file.begin() + data);
    data += e.bytes.size();
  }
  return file;
}

Status CheckName(const ArchiveEntrySource& e) {
  if (e.name.find('\0') != std::string::npos) return Error{"entry name contains a NUL byte"};
  return Ok{};
}

}  // namespace

Result<std::string> BuildScriptArchive(std::span<const ArchiveEntrySource> entries) {
  // The caller's entries are read-only, so the negation works on a copy.
  std::vector<ArchiveEntrySource> negated(entries.begin(), entries.end());
  for (auto& e : negated) {
    if (Status name = CheckName(e); !name) return Error{name.error()};
    // A name as long as the field is refused too, because its last byte must stay NUL.
    if (e.name.size() >= kScriptNameField) {
      return Error{"script name \"" + Cp932ToPrintableUtf8(e.name) + "\" is longer than " +
                   std::to_string(kScriptNameField - 1) + " bytes"};
    }
    if (e.bytes.size() > kScriptBufferBytes) {
      return Error{"script \"" + Cp932ToPrintableUtf8(e.name) + "\" has " +
                   std::to_string(e.bytes.size()) + " bytes; the script buffer holds " +
                   std::to_string(kScriptBufferBytes)};
    }
    // Negation is modulo 256, so 0x41 becomes 0xBF, 0 stays 0, and negating again restores the
    // text.
    for (char& c : e.bytes) c = static_cast<char>(-static_cast<unsigned char>(c));
  }
  return Build(ArchiveLayout::kScript, negated, kScriptNameField);
}

Result<std::string> BuildMediaArchive(std::span<const ArchiveEntrySource> entries) {
  // Without entries this stays 0 and the name field is 1 byte wide.
  uint64_t longest = 0;
  for (const auto& e : entries) {
    if (Status name = CheckName(e); !name) return Error{name.error()};
    longest = std::max<uint64_t>(longest, e.name.size());
  }
  return Build(ArchiveLayout::kMedia, entries, longest + 1);
}

}  // namespace qe
