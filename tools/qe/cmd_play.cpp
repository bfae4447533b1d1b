// qe play GAME: opens any game folder in a window, exactly as its qengine copy would.
#include <filesystem>

#include "platform/qt/qt_host.h"
#include "tools/qe/commands.h"

namespace qe::cli {

void RegisterPlayCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("play", "Play a game folder in a window");
  static std::string game;
  cmd->add_option("GAME", game, "Game folder")->required()->check(CLI::ExistingDirectory);
  cmd->callback([] {
    static char name[] = "qe";
    char* argv[] = {name, nullptr};
    exitCode = RunQtHost(1, argv, std::filesystem::absolute(game).string());
  });
}

}  // namespace qe::cli
