// qe run GAME --events FILE: runs a game in the headless host.
#include <cstdio>

#include "platform/file_io.h"
#include "platform/headless/event_script.h"
#include "platform/headless/headless_host.h"
#include "tools/qe/commands.h"

namespace qe::cli {

void RegisterRunCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("run", "Run a game folder headless, driven by an event script");
  static std::string game;
  static std::string events;
  cmd->add_option("GAME", game, "Game folder")->required()->check(CLI::ExistingDirectory);
  cmd->add_option("--events", events, "Event script (see docs/event-script.md)")
      ->required()
      ->check(CLI::ExistingFile);
  cmd->callback([] {
    std::string text, error;
    if (!ReadWholeFile(events, &text, &error, 16u << 20)) {
      std::fprintf(stderr, "qe run: %s\n", error.c_str());
      exitCode = 2;
      return;
    }
    EventScriptError parse_error;
    auto commands = ParseEventScript(text, &parse_error);
    if (!commands) {
      std::fprintf(stderr, "%s:%d: %s\n", events.c_str(), parse_error.line,
                   parse_error.message.c_str());
      exitCode = 2;
      return;
    }
    HeadlessHost host(game);
    exitCode = host.Run(*commands);
  });
}

}  // namespace qe::cli
