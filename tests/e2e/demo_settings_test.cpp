// The demo's settings dialog through `qe run`: the scene menu's entry opens it with the config
// command, the scripted answers change its controls (a hidden one is skipped, the size box is
// clamped), every change is stored in the player's settings file, and the story goes on with
// the menu and the interpreter back once it closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

const std::string kDemo = std::string(QE_BINARY_DIR) + "/demo";

// The centre of the choice entry captioned `text`, as "X Y"; empty when there is none.
std::string EntryAt(const nlohmann::json& state, const std::string& text) {
  for (const nlohmann::json& e : state["choice"]["entries"]) {
    if (e["text"] != text) continue;
    const nlohmann::json& r = e["rect"];
    return std::to_string((r[0].get<int>() + r[2].get<int>()) / 2) + " " +
           std::to_string((r[1].get<int>() + r[3].get<int>()) / 2);
  }
  return {};
}

TEST(DemoSettings, TheDialogStoresEachChangeAndTheStoryGoesOnAfterIt) {
  TempDir settings;
  // The player asked for the dialog, whatever config screen the game may have.
  const std::filesystem::path ini = settings.path() / "Software" / "qengine" / "Demo.ini";
  TempDir::WriteTo(ini, "[DEMO]\nCONFIG_MODE=1\nRC_MODE=9\n");
  const HeadlessRun list = RunHeadless(kDemo, kToTheExtrasList, settings.str());
  ASSERT_EQ(list.states.size(), 1u);
  const std::string at = EntryAt(list.states[0], "設定ダイアログ");
  ASSERT_FALSE(at.empty());
  EXPECT_EQ(list.states[0]["settingsDialog"],
            nlohmann::json::parse(R"({"shown": 0, "controls": {}})"));
  const std::string events = std::string(kToTheExtrasList) + "move " + at + "\nrun 100\nclick " +
                             at + "\nuntil-stop 3000\nstate\n" +
                             "settings FONTSIZE 30\nsettings TXBG_B 200\nsettings CV2 0\n"
                             "settings Vol1 -1500\nsettings FontName IPAゴシック\n"
                             "settings V201 2\nsettings close\n"
                             "run 150\nclick 400 300\nuntil-stop 3000\nstate\n";
  const HeadlessRun run = RunHeadless(kDemo, events, settings.str());
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 3u);
  const nlohmann::json& before = run.states[1];
  const nlohmann::json& after = run.states[2];
  EXPECT_EQ(before["settingsDialog"]["shown"], 0);
  EXPECT_TRUE(Contains(after["page"]["lines"], "設定を閉じました。"));
  const nlohmann::json& dialog = after["settingsDialog"];
  EXPECT_EQ(dialog["shown"], 1);
  const nlohmann::json& c = dialog["controls"];
  EXPECT_EQ(c["FONTSIZE"], 23);
  EXPECT_EQ(c["TXBG_B"], 200);
  EXPECT_EQ(c["Vol1"], -1500);
  EXPECT_EQ(c["V201"], 2);
  EXPECT_EQ(c["FontName"], "IPAゴシック");
  // A stored value out of range is shown clamped; the hidden controls are absent.
  EXPECT_EQ(c["RC_MODE"], 4);
  EXPECT_FALSE(c.contains("CV2"));
  EXPECT_FALSE(c.contains("TXBG_A2"));
  EXPECT_EQ(after["V"][201], 2);
  // Closed: the menu, the interpreter and the input are back.
  EXPECT_EQ(after["menuLock"], 0);
  EXPECT_EQ(after["modalActive"], 0);
  EXPECT_EQ(after["scriptRunning"], 1);
  EXPECT_EQ(after["toolbar"]["settings"], true);
  // Every change is in the player's settings file.
  const std::string stored = ReadFile(ini.string());
  for (const char* line : {"FONTSIZE=23", "TXBG_B=200", "Vol1=-1500", "CONFIG_MODE=1"}) {
    EXPECT_NE(stored.find(line), std::string::npos) << line << " in\n" << stored;
  }
  EXPECT_EQ(stored.find("CV2="), std::string::npos);
}

}  // namespace
}  // namespace qe::testing
