// qe-play GAME: the window of `qe play`, which plays any game folder as its qengine copy would.
#include <cstdio>

#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qe-play GAME (or: qe play GAME)\n");
    return 2;
  }
  char* args[] = {argv[0], nullptr};
  return qe::RunQtHost(1, args, argv[1]);
}
