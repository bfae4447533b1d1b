// Start-up with damaged or unusual game data, end to end through the headless host.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

TEST(StartupData, DamagedArchivesStayEmptyAndTheGameRuns) {
  const std::string garbage = std::string("\xff\xff\xff\x7f", 4) + std::string(60, 'x');
  struct Case {
    const char* file;
    std::string bytes;
  };
  const Case cases[] = {
      {"qe_data2.qrb", garbage},       // the script archive looked up first
      {"qe_data2.qrb", ""},            // empty file
      {"qe_wav1.qrb", garbage},
      {"qe_bgm.qrb", std::string(3, '\0')},  // truncated directory header
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    std::string game = BuildGame(dir, {{"main", "text\n"}});
    TempDir::WriteTo(std::filesystem::path(game) / c.file, c.bytes);
    auto run = RunHeadless(game, "run 100\nstate\n");
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0]["closed"], false);
    EXPECT_EQ(run.states[0]["messageBoxes"].size(), 0u);
    EXPECT_EQ(run.states[0]["script"]["name"], "main");
    EXPECT_GT(run.states[0]["script"]["size"].get<int>(), 0);  // found in qe_data.qrb
  }
}

TEST(StartupData, ANonNumericConfigurationValueEndsStartUpWithTheKeyAndLine) {
  TempDir dir;
  std::string game = BuildGame(dir, {{"main", "text\n"}, {"_config", "TITLE:Demo\nTXW_OFS_X:abc\n"}});
  auto run = RunHeadless(game, "run 100\nstate\n");
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.states.size(), 1u);
  EXPECT_EQ(run.states[0]["closed"], true);
  ASSERT_EQ(run.states[0]["messageBoxes"].size(), 1u);
  std::string text = run.states[0]["messageBoxes"][0]["text"];
  EXPECT_NE(text.find("TXW_OFS_X"), std::string::npos) << text;
  EXPECT_NE(text.find("2"), std::string::npos) << text;  // the line number
}

}  // namespace
}  // namespace qe::testing
