// The game program: plays the game whose archives lie in its own directory.
#include "platform/os.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
  return qe::RunQtHost(argc, argv, qe::ProgramDirectory());
}
