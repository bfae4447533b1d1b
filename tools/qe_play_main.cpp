// qe-play GAME [--dev]: the window of `qe play`, which plays any game folder as its qengine copy
// would; with --dev as a developer configuration.
#include <cstdio>
#include <string_view>

#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
  const bool developer = argc == 3 && std::string_view(argv[2]) == "--dev";
  if (argc != 2 && !developer) {
    std::fprintf(stderr, "usage: qe-play GAME [--dev] (or: qe play GAME [--dev])\n");
    return 2;
  }
  char dev[] = "--dev";
  char* args[] = {argv[0], developer ? dev : nullptr, nullptr};
  return qe::RunQtHost(developer ? 2 : 1, args, argv[1]);
}
