// The demo's config screen and name entry through `qe run`: they follow the settings dialog's
// scene on the scene list's entry. The dialog's "簡易設定を使わない" cleared, the config command
// opens the config screen (the game has its pictures), the mouse drives it and its changes
// reach the player's settings file on close; the scripted name answers go through the name
// dialog's rules, and the text and the voice follow the new names.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/demo_play.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

const std::string kDemo = std::string(QE_BINARY_DIR) + "/demo";

// The events that choose the scene list's entry `text` (as "X Y" from the list's state).
std::string Choose(const nlohmann::json& list, const std::string& text) {
  const std::string at = EntryAt(list, text);
  if (at.empty()) {
    ADD_FAILURE() << "no entry " << text;
    return {};
  }
  return ChooseAt(at);
}

std::filesystem::path SettingsFile(const TempDir& settings) {
  return settings.path() / "Software" / "qengine" / "Demo.ini";
}

// Ends a text stop and runs to the next.
constexpr const char* kNext = "run 150\nclick 400 300\nuntil-stop 3000\n";

// A player who asked for the settings dialog: it shows on the entry's first scene.
void AskForTheDialog(const TempDir& settings) {
  TempDir::WriteTo(SettingsFile(settings), "[DEMO]\nCONFIG_MODE=1\n");
}

TEST(DemoConfigScreen, TheMouseChangesTheSettingsAndCloseStoresThem) {
  TempDir settings;
  AskForTheDialog(settings);
  const HeadlessRun list = RunHeadless(kDemo, kToThePlayerList, settings.str());
  ASSERT_EQ(list.states.size(), 1u);
  const std::string events =
      std::string(kToThePlayerList) + Choose(list.states[0], "設定ダイアログ") +
      // The dialog: the simple settings page is wanted from now on.
      "settings CONFIG_MODE 0\nsettings close\n" + kNext + kNext + "state\n" +
      "run 150\nclick 400 300\nrun 500\nstate\n"
      // Fast graphics, right click skips, the voice bar dragged to its right end.
      "move 390 145\nrun 20\nclick 390 145\nrun 20\nmove 400 305\nrun 20\nclick 400 305\n"
      "move 205 460\nrun 20\npress 205 460\nrun 20\nmove 300 460\nrun 20\nmove 700 460\nrun 20\n"
      "release 700 460\nrun 20\nmove 680 565\nrun 20\nstate\nclick 680 565\nuntil-stop 3000\n"
      "state\n";
  const HeadlessRun run = RunHeadless(kDemo, events, settings.str());
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 5u);
  EXPECT_TRUE(Contains(run.states[1]["page"]["lines"], "設定画面を開きます"));
  const nlohmann::json& open = run.states[2];
  EXPECT_EQ(open["configScreenOpen"], 1);
  EXPECT_EQ(open["configScreen"]["shown"], 1);
  EXPECT_EQ(open["menuLock"], 1);
  EXPECT_EQ(open["scriptRunning"], 0) << "the story waits while the screen is up";
  EXPECT_EQ(open["settingsDialog"]["shown"], 1) << "the screen, not the dialog, this time";
  const nlohmann::json& hovering = run.states[3];
  EXPECT_EQ(hovering["configScreen"]["hovered"], 10) << "the close button";
  EXPECT_EQ(hovering["configScreen"]["drag"], 0) << "released";
  const nlohmann::json& after = run.states[4];
  EXPECT_EQ(after["configScreenOpen"], 0);
  EXPECT_EQ(after["menuLock"], 0);
  EXPECT_EQ(after["scriptRunning"], 1);
  EXPECT_TRUE(Contains(after["page"]["lines"], "設定画面を閉じました。"));
  const std::string stored = ReadFile(SettingsFile(settings).string());
  for (const char* line :
       {"GMode=1", "RC_MODE=2", "Vol1=0", "SMode=0", "WHEEL_MODE=0", "CONFIG_MODE=0"}) {
    EXPECT_NE(stored.find(line), std::string::npos) << line << " in\n" << stored;
  }
}

TEST(DemoNameEntry, TheDialogsNamesReachTheTextTheVoiceAndTheSettings) {
  TempDir settings;
  AskForTheDialog(settings);
  const HeadlessRun list = RunHeadless(kDemo, kToThePlayerList, settings.str());
  ASSERT_EQ(list.states.size(), 1u);
  // Five characters are refused (the box gets 陽太 back), then the names are taken.
  // The settings dialog twice (no answers: it closes at once), then the name scene.
  const std::string events = std::string(kToThePlayerList) +
                             Choose(list.states[0], "設定ダイアログ") + kNext + kNext + kNext +
                             kNext +
                             "state\n"
                             "nameentry given あいうえお\nnameentry surname 鈴木\nnameentry ok\n"
                             "nameentry given 一郎\nnameentry ok\n"
                             "run 150\nclick 400 300\nuntil-stop 3000\nstate\n"
                             "run 150\nclick 400 300\nuntil-stop 3000\nstate\n";
  const HeadlessRun run = RunHeadless(kDemo, events, settings.str());
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 4u);
  const nlohmann::json& before = run.states[1];
  EXPECT_TRUE(Contains(before["page"]["lines"], "主人公の名前は水野陽太です。"));
  EXPECT_EQ(before["nameEntry"],
            nlohmann::json::parse(R"({"shown": 0, "given": "", "surname": ""})"));
  EXPECT_EQ(before["S"][6], 0);
  const nlohmann::json& named = run.states[2];
  EXPECT_EQ(named["nameEntry"]["shown"], 1);
  EXPECT_EQ(named["nameEntry"]["given"], "一郎");
  EXPECT_EQ(named["nameEntry"]["surname"], "鈴木");
  EXPECT_EQ(named["names"][0], "一郎");
  EXPECT_EQ(named["names"][1], "鈴木");
  EXPECT_EQ(named["S"][6], 1);
  EXPECT_EQ(named["modalActive"], 0);
  EXPECT_TRUE(Contains(named["page"]["lines"], "新しい名前は鈴木一郎です。"));
  const nlohmann::json& greeted = run.states[3];
  EXPECT_TRUE(Contains(greeted["page"]["lines"], "一郎くん、よろしくね。"));
  EXPECT_EQ(greeted["sound"]["lastVoice"], "V_NAME01X") << "the voice for names of one's own";
  const std::string stored = ReadFile(SettingsFile(settings).string());
  for (const char* line : {"PlayerName=一郎", "PlayerName2=鈴木"}) {
    EXPECT_NE(stored.find(line), std::string::npos) << line << " in\n" << stored;
  }
}

}  // namespace
}  // namespace qe::testing
