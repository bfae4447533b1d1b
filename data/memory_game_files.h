// Game files held in memory, by path: what tests and tools hand the readers of game data
// instead of a folder on disk.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/game_files.h"

namespace qe {

class MemoryGameFiles final : public GameFiles {
 public:
  // Adds or replaces the file at `path`.
  void Add(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }
  void Remove(const std::string& path) { files_.erase(path); }
  // Marks the folder `path` (exactly as later asked for) as lying on an optical disc.
  void MarkOpticalDisc(const std::string& path) { discs_.insert(path); }

  Result<std::unique_ptr<ByteSource>> Open(const std::string& path) const override;
  bool IsFile(const std::string& path) const override { return files_.count(path) != 0; }
  bool IsOnOpticalDisc(const std::string& path) const override { return discs_.count(path) != 0; }

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> discs_;
};

}  // namespace qe
