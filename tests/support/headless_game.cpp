#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qe::testing {

HeadlessRun RunHeadless(const std::string& game_dir, const std::string& script,
                        const std::string& settings_dir) {
  TempDir out;
  // Point every state dump at a numbered file of our own so the test reads them back.
  std::string rewritten;
  std::vector<std::string> state_files;
  size_t start = 0;
  while (start <= script.size()) {
    size_t end = script.find('\n', start);
    if (end == std::string::npos) end = script.size();
    std::string line = script.substr(start, end - start);
    // "state" and "after MS state" alike.
    const size_t at = line.rfind("state", 0) == 0    ? 0
                      : line.rfind("after ", 0) == 0 ? line.find(" state")
                                                     : std::string::npos;
    if (at != std::string::npos) {
      std::string file =
          (out.path() / ("state" + std::to_string(state_files.size()) + ".json")).string();
      state_files.push_back(file);
      line = line.substr(0, at == 0 ? 0 : at + 1) + "state " + file;
    }
    rewritten += line + "\n";
    start = end + 1;
  }
  Result<std::vector<EventCommand>> commands = ParseEventScript(rewritten);
  EXPECT_TRUE(commands.ok()) << "line " << commands.error();
  HeadlessRun result;
  if (!commands) return result;
  // The player's settings of this run alone, unless the test prepared a folder.
  std::string settings = settings_dir.empty() ? (out.path() / "settings").string() : settings_dir;
  // The save files too: a run never touches the game folder.
  const std::filesystem::path player = out.path() / "player";
  std::filesystem::create_directories(player);
  HeadlessHost host(game_dir, settings, player.string());
  result.exitCode = host.Run(*commands);
  // A state due after the script's end is never written.
  for (const std::string& file : state_files) {
    if (std::filesystem::exists(file))
      result.states.push_back(nlohmann::json::parse(ReadFile(file)));
  }
  return result;
}

}  // namespace qe::testing
