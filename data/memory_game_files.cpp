#include "data/memory_game_files.h"

#include "data/memory_byte_source.h"

namespace qe {

Result<std::unique_ptr<ByteSource>> MemoryGameFiles::Open(const std::string& path) const {
  auto it = files_.find(path);
  if (it == files_.end()) return Error{"cannot open (no such file)"};
  // A copy: the source stays valid whatever happens to the file afterwards.
  return std::unique_ptr<ByteSource>(std::make_unique<MemoryByteSource>(it->second));
}

}  // namespace qe
