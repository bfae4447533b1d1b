// qe play GAME: opens any game folder in a window, exactly as its qengine copy would. The
// window lives in the program qe-play beside qe, so that qe's other commands (qe run among
// them) start without loading the window toolkit.
#include <cstdio>
#include <filesystem>

#include "platform/os.h"
#include "tools/qe/commands.h"

namespace qe::cli {

void RegisterPlayCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("play", "Play a game folder in a window");
  static std::string game;
  cmd->add_option("GAME", game, "Game folder")->required()->check(CLI::ExistingDirectory);
  cmd->callback([] {
    const std::string player = ProgramDirectory() + "/qe-play";
    const std::string why =
        ReplaceProcess(player, {player, std::filesystem::absolute(game).string()});
    std::fprintf(stderr, "qe play: cannot start the window: %s\n", why.c_str());
    exitCode = 1;
  });
}

}  // namespace qe::cli
