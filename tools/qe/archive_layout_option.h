// The --script / --media choice shared by list and extract.
#pragma once
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "tools/lib/archive_inspect.h"

namespace qe {

struct LayoutFlags {
  bool script = false;
  bool media = false;
  // The script flag is tested first, then media; with neither set, the path decides.
  ArchiveLayout For(const std::string& path) const {
    if (script) return ArchiveLayout::kScript;
    if (media) return ArchiveLayout::kMedia;
    return GuessArchiveLayout(path);
  }
};

// The parser writes through `flags` later, when the command line is parsed, so the object must
// outlive this call.
inline void AddLayoutFlags(CLI::App* cmd, LayoutFlags* flags) {
  auto* s =
      cmd->add_flag("--script", flags->script, "read the script layout (default for qe_data*.qrb)");
  auto* m = cmd->add_flag("--media", flags->media, "read the media layout (default otherwise)");
  // Makes the parser refuse a command line that has both flags.
  s->excludes(m);
}

}  // namespace qe
