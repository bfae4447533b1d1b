#include "tests/support/game_builder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/lib/packer.h"

namespace qe::testing {

std::string BuildGame(const TempDir& dir, const std::map<std::string, std::string>& scripts) {
  const std::string source = (dir.path() / "source").string();
  const std::string game = (dir.path() / "game").string();
  std::filesystem::create_directories(dir.path() / "source" / "scripts");
  std::filesystem::create_directories(dir.path() / "source" / "gra");
  for (const auto& [name, text] : scripts) dir.Write("source/scripts/" + name + ".s", text);
  // Every game has a "_config"; a test that names none gets one that sets nothing, so its
  // start-up is not told a missing one.
  if (!scripts.count("_config")) dir.Write("source/scripts/_config.s", ";\n");
  Status packed = PackGameFolder(source, game);
  EXPECT_TRUE(packed) << packed.error();
  return game;
}

}  // namespace qe::testing
