// qe play GAME: opens any game folder in a window, exactly as its qengine copy would. The
// window lives in the program qe-play beside qe, so that qe's other commands (qe run among
// them) start without loading the window toolkit.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os.h"
#include "tools/qe/commands.h"

namespace qe::cli {

void RegisterPlayCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("play", "Play a game folder in a window");
  static std::string game;
  static bool developer = false;
  cmd->add_option("GAME", game, "Game folder")->required()->check(CLI::ExistingDirectory);
  cmd->add_flag("--dev", developer,
                "Play as a developer configuration: the developer panel beside the picture");
  cmd->callback([] {
    const std::string player = ProgramDirectory() + "/qe-play";
    std::vector<std::string> args = {player, std::filesystem::absolute(game).string()};
    if (developer) args.push_back("--dev");
    const std::string why = ReplaceProcess(player, args);
    std::fprintf(stderr, "qe play: cannot start the window: %s\n", why.c_str());
    exitCode = 1;
  });
}

}  // namespace qe::cli
