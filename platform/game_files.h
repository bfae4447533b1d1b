// The game's files as the engine reaches them: opening a file as a byte source, testing that
// a file is there, and telling whether a folder lies on a game disc. Readers of game data take
// this interface (or a byte source) and make no system call of their own, so tests hand them
// files held in memory.
#pragma once
#include <memory>
#include <string>

#include "platform/byte_source.h"
#include "platform/result.h"

namespace qe {

class GameFiles {
 public:
  virtual ~GameFiles() = default;
  // Opens the regular file at `path` for reading. The error says why it cannot be opened.
  virtual Result<std::unique_ptr<ByteSource>> Open(const std::string& path) const = 0;
  // True when `path` names a regular file.
  virtual bool IsFile(const std::string& path) const = 0;
  // True when `path` lies on a mounted optical-disc file system whose volume information can
  // be read.
  virtual bool IsOnOpticalDisc(const std::string& path) const = 0;
};

// The machine's own file system. It keeps no state; hosts put it in their Platform record.
GameFiles& SystemGameFiles();

}  // namespace qe
