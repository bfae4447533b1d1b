// qe new DIR: the source tree of a small working game to start from.
#include <iostream>

#include "tools/qe/commands.h"
#include "tools/qe/game_skeleton.h"

namespace qe {

void AddNewCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("new", "Make the source tree of a new game");
  auto dir = std::make_shared<std::string>();
  cmd->add_option("DIR", *dir, "folder to create (must not exist or be empty)")->required();
  cmd->callback([dir] {
    if (Status made = WriteGameSkeleton(*dir); !made) {
      std::cerr << "qe new: " << made.error() << '\n';
      throw CLI::RuntimeError(1);
    }
    std::cout << "A new game in " << *dir << ". Next: qe pack " << *dir << " OUT, then qe play OUT"
              << " (see " << *dir << "/README.md)\n";
  });
}

}  // namespace qe
