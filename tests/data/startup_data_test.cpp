// Start-up with damaged or unusual game data, end to end through the headless host.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

// Damage in these archives costs one log entry naming the file and no message box, and start-up
// goes on. For scripts, the search moves on from qe_data2.qrb to qe_data.qrb, so main is still
// found.
TEST(StartupData, OtherDamagedArchivesStayEmptyAndTheGameRuns) {
  // Read as an entry count with the low byte first, the first four bytes give 2147483647, far more
  // entries than a file of 64 bytes can hold.
  const std::string garbage = std::string("\xff\xff\xff\x7f", 4) + std::string(60, 'x');
  struct Case {
    const char* file;
    std::string bytes;
  };
  const Case cases[] = {
      {"qe_data2.qrb", garbage},  // the script archive looked up first
      {"qe_data2.qrb", ""},       // empty file
      {"qe_wav1.qrb", garbage},
      {"qe_bgm.qrb", std::string(3, '\0')},  // truncated directory header
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    // The game is packed intact first and then one archive file is written over it, so the damage
    // is the only thing that differs from a working game.
    std::string game = BuildGame(dir, {{"main", "text\n"}});
    TempDir::WriteTo(std::filesystem::path(game) / c.file, c.bytes);
    auto run = RunHeadless(game, "run 100\nstate\n");
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0]["closed"], false);
    EXPECT_EQ(run.states[0]["messageBoxes"].size(), 0u);
    ASSERT_EQ(run.states[0]["errors"].size(), 1u);  // told to the developer error log
    EXPECT_NE(run.states[0]["errors"][0].get<std::string>().find(c.file), std::string::npos);
    EXPECT_EQ(run.states[0]["script"]["name"], "main");
    EXPECT_GT(run.states[0]["script"]["size"].get<int>(), 0);  // found in qe_data.qrb
  }
}

TEST(StartupData, DamagedScriptOrFirstImageArchiveShowsTheMissingDataBoxWithTheReason) {
  struct Case {
    const char* file;
    std::string bytes;
    std::string reason;  // after the file's path
  };
  // The reasons can be checked against the bytes. The first file has a count of 5 and is 4 + 10 =
  // 14 bytes long; its name width of 56 does not come from the file. The second header holds both
  // count and width, 2 and 2, and the file is 8 + 1 + 9 = 18 bytes long.
  const Case cases[] = {
      {"qe_data.qrb", std::string("\x05\x00\x00\x00", 4) + std::string(10, 'x'),
       ": entry count 5 with name width 56 does not fit a file of 14 bytes"},
      {"qe_gra.qrb",
       std::string("\x02\x00\x00\x00\x02\x00\x00\x00", 8) + "a" + std::string(9, '\0'),
       ": entry count 2 with name width 2 does not fit a file of 18 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    std::string game = BuildGame(dir, {{"main", "text\n"}});
    const std::string path = (std::filesystem::path(game) / c.file).string();
    TempDir::WriteTo(path, c.bytes);
    // The first state is taken before any time has run, when the box must already be there. The
    // second shows that the game has closed and that no further box followed.
    auto run = RunHeadless(game, "state\nrun 1000\nstate\n");
    ASSERT_EQ(run.states.size(), 2u);
    ASSERT_EQ(run.states[0]["messageBoxes"].size(), 1u);
    EXPECT_EQ(run.states[0]["messageBoxes"][0]["caption"], "Error!");
    EXPECT_EQ(run.states[0]["messageBoxes"][0]["text"],
              "ゲームデータを読み込めません。\n" + path + c.reason);
    // The developer error log has it too.
    ASSERT_EQ(run.states[0]["errors"].size(), 1u);
    // The log entry shares the path and reason with the box but has its own ending and no heading
    // line, so a change to the wording of the reason affects both.
    EXPECT_EQ(run.states[0]["errors"][0], path + c.reason + "; the archive is ignored");
    EXPECT_EQ(run.states[1]["closed"], true);
    EXPECT_EQ(run.states[1]["messageBoxes"].size(), 1u);
    EXPECT_EQ(run.exitCode, 1);
  }
}

TEST(StartupData, AFolderWithoutTheArchivesAGameNeedsIsToldOnceNamingThem) {
  struct Case {
    const char* remove;  // from a packed game; nullptr: an empty folder
    std::string reason;  // after the folder's path
  };
  // Missing archives are gathered into one message instead of a box for each. The empty folder
  // lists both and adds the hint about qe pack; when only the pictures are missing, the hint is
  // left out.
  const Case cases[] = {
      {nullptr,
       ": no qe_data.qrb (the scripts) and qe_gra.qrb (the pictures); a game folder is made by "
       "qe pack"},
      {"qe_gra.qrb", ": no qe_gra.qrb (the pictures)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    TempDir dir;
    std::string game;
    if (c.remove) {
      game = BuildGame(dir, {{"main", "text\n"}});
      std::filesystem::remove(std::filesystem::path(game) / c.remove);
    } else {
      game = (std::filesystem::path(dir.path()) / "empty").string();
      std::filesystem::create_directory(game);
    }
    auto run = RunHeadless(game, "run 1000\nstate\n");
    ASSERT_EQ(run.states.size(), 1u);
    ASSERT_EQ(run.states[0]["messageBoxes"].size(), 1u);
    EXPECT_EQ(run.states[0]["messageBoxes"][0]["text"],
              "ゲームデータを読み込めません。\n" + game + c.reason);
    EXPECT_EQ(run.states[0]["closed"], true);
    EXPECT_EQ(run.exitCode, 1);
  }
}

TEST(StartupData, ANonNumericConfigurationValueEndsStartUpWithTheKeyAndLine) {
  TempDir dir;
  std::string game =
      BuildGame(dir, {{"main", "text\n"}, {"_config", "TITLE:Demo\nTXW_OFS_X:abc\n"}});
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
