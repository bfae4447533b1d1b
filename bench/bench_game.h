// The generated games the engine benchmarks play: each made in a new folder below the folder
// named on the command line (default /tmp), its source written as text files.
#pragma once
#include <cstdio>
#include <optional>
#include <string>

#include "platform/file_io.h"

namespace qe::bench {

// Writes one text file of a game's source, saying on stderr why it could not.
inline bool WriteText(const std::string& path, const std::string& text) {
  Status written = WriteFileAtomically(path, text);
  if (!written) std::fprintf(stderr, "%s\n", written.error().c_str());
  return written.ok();
}

// A new folder "<base>/qe-bench-<name>-XXXXXX" filled by `make(root)`; nothing, with the reason
// on stderr, when either fails.
template <typename Make>
std::optional<std::string> MakeGameFolder(int argc, char** argv, const char* name, Make&& make) {
  const std::string base = argc > 1 ? argv[1] : "/tmp";
  Result<std::string> root = CreateUniqueFolder(base + "/qe-bench-" + name + "-XXXXXX");
  if (!root || !make(*root)) {
    std::fprintf(stderr, "cannot make the game below %s\n", base.c_str());
    return std::nullopt;
  }
  return *root;
}

}  // namespace qe::bench
