// The game files of the machine's own file system.
#include <sys/stat.h>
#include <sys/vfs.h>

#include "platform/file_byte_source.h"
#include "platform/game_files.h"

namespace qe {

namespace {

// File system types of CD and DVD media, as statfs reports them.
constexpr long kIso9660Magic = 0x9660;
constexpr long kUdfMagic = 0x15013346;

class SystemFiles final : public GameFiles {
 public:
  Result<std::unique_ptr<ByteSource>> Open(const std::string& path) const override {
    return FileByteSource::Open(path);
  }

  bool IsFile(const std::string& path) const override {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  bool IsOnOpticalDisc(const std::string& path) const override {
    if (path.empty()) return false;
    struct statfs fs {};
    if (statfs(path.c_str(), &fs) != 0) return false;
    const auto type = static_cast<long>(fs.f_type);
    return type == kIso9660Magic || type == kUdfMagic;
  }
};

}  // namespace

GameFiles& SystemGameFiles() {
  static SystemFiles files;
  return files;
}

}  // namespace qe
