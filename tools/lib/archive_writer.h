// Writers for the two archive layouts, shared by `qe pack` and the tests. Entries are stored
// in the order given, their bytes one after another behind the directory.
#pragma once
#include <span>
#include <string>

#include "platform/result.h"

namespace qe {

struct ArchiveEntrySource {
  std::string name;   // CP932, stored as given (lookups ignore letter case)
  std::string bytes;  // script entries: the plain script text; it is negated on the way out
};

// Script layout: fixed 64-byte directory entries (names up to 55 bytes), entries negated,
// each at most the 262,144-byte script buffer.
Result<std::string> BuildScriptArchive(std::span<const ArchiveEntrySource> entries);
// Media layout: the name width is one more than the longest name, so every name keeps its NUL.
Result<std::string> BuildMediaArchive(std::span<const ArchiveEntrySource> entries);

}  // namespace qe
