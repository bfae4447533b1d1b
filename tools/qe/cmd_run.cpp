// qe run GAME --events FILE [--audio-out OUT.wav]: runs a game in the headless host.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/file_io.h"
#include "platform/headless/event_script.h"
#include "platform/headless/headless_host.h"
#include "tools/qe/commands.h"

namespace qe::cli {

namespace {

// A folder of the run's own, removed when the run ends, so a run neither sees nor changes the
// player's settings and save files.
class RunSettingsFolder {
 public:
  // mkdtemp replaces the X characters in the string itself and creates the folder, so each run
  // gets its own. `path_` is set only when that worked. The error code is tested first, since
  // without a temporary directory the pattern would be a relative path.
  RunSettingsFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "qe-run-XXXXXX").string();
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
  }
  // Errors are dropped because a destructor must not throw. The empty test skips the removal when
  // no folder was made.
  ~RunSettingsFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // Two copies would both remove the same folder, the first while the other still uses it.
  RunSettingsFolder(const RunSettingsFolder&) = delete;
  RunSettingsFolder& operator=(const RunSettingsFolder&) = delete;
  // Empty when no folder could be created.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

void RegisterRunCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("run", "Run a game folder headless, driven by an event script");
  // Static, because the parser stores into these variables after this function returns and the
  // callback, which captures nothing, reads them then.
  static std::string game;
  static std::string events;
  static std::string settings;
  static std::string saves;
  static std::string audioOut;
  cmd->add_option("GAME", game, "Game folder")->required()->check(CLI::ExistingDirectory);
  cmd->add_option("--events", events, "Event script (see docs/event-script.md)")
      ->required()
      ->check(CLI::ExistingFile);
  cmd->add_option("--settings", settings,
                  "Folder of the player's settings files (default: a fresh temporary folder)")
      ->check(CLI::ExistingDirectory);
  cmd->add_option("--saves", saves,
                  "Folder of the player's save files (default: a fresh temporary folder)")
      ->check(CLI::ExistingDirectory);
  cmd->add_option("--audio-out", audioOut, "Write the mixed audio of the run to this WAV file");
  cmd->callback([] {
    Result<std::string> text = ReadWholeFile(events, 16u << 20);
    if (!text) {
      std::fprintf(stderr, "qe run: %s\n", text.error().c_str());
      // Failures before the game starts set exit code 2 and return; after that the code is
      // whatever the host's run gives.
      exitCode = 2;
      return;
    }
    Result<std::vector<EventCommand>> commands = ParseEventScript(*text);
    if (!commands) {
      std::fprintf(stderr, "%s:%s\n", events.c_str(), commands.error().c_str());
      exitCode = 2;
      return;
    }
    // Filled only when a folder is needed. It is declared before the host, so it is destroyed
    // after it, and the folder is still there while the host shuts down.
    std::optional<RunSettingsFolder> own;
    if (settings.empty() || saves.empty()) {
      own.emplace();
      if (own->path().empty()) {
        std::fprintf(stderr, "qe run: cannot create a temporary folder\n");
        exitCode = 2;
        return;
      }
    }
    // Each path falls back on its own: with only --saves given, the settings use the temporary
    // folder. With neither given, both use the same one.
    HeadlessHost host(game, settings.empty() ? own->path() : settings,
                      saves.empty() ? own->path() : saves);
    // Recording has to be requested before Run, which plays the whole script.
    if (!audioOut.empty()) host.RecordAudioTo(audioOut);
    exitCode = host.Run(*commands);
  });
}

}  // namespace qe::cli
