// The demo's settings dialog through `qe run`: the scene menu's entry opens it with the config
// command, the scripted answers change its controls (a hidden one is skipped, the size box is
// clamped), every change is stored in the player's settings file, and the story goes on with
// the menu and the interpreter back once it closes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

const std::string kDemo = std::string(QE_BINARY_DIR) + "/demo";

TEST(DemoSettings, TheDialogStoresEachChangeAndTheStoryGoesOnAfterIt) {
  TempDir settings;
  // The player asked for the dialog, whatever config screen the game may have.
  const std::filesystem::path ini = settings.path() / "Software" / "qengine" / "Demo.ini";
  TempDir::WriteTo(ini, "[DEMO]\nCONFIG_MODE=1\nRC_MODE=9\n");
  const HeadlessRun list = RunHeadless(kDemo, kToThePlayerList, settings.str());
  ASSERT_EQ(list.states.size(), 1u);
  const std::string at = EntryAt(list.states[0], "設定ダイアログ");
  ASSERT_FALSE(at.empty());
  EXPECT_EQ(list.states[0]["settingsDialog"],
            nlohmann::json::parse(R"({"shown": 0, "controls": {}})"));
  const std::string events = std::string(kToThePlayerList) + ChooseAt(at) + "state\n" +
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

// Blue, green and red of pixel (x, y) of a PNG file; -1s when it cannot be read.
std::array<int, 3> PixelAt(const std::filesystem::path& path, int x, int y) {
  const std::string bytes = ReadFile(path);
  Result<BgrPicture> p =
      ReadPng(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  const size_t i = (static_cast<size_t>(y) * (p.ok() ? p->width : 0) + x) * 3;
  if (!p.ok() || p->pixels.size() < i + 3) return {-1, -1, -1};
  return {p->pixels[i], p->pixels[i + 1], p->pixels[i + 2]};
}

TEST(DemoSettings, TheWindowColourIsAppliedOnCloseAndDefaultBringsBackTheDesign) {
  TempDir out;
  // The player asked for the dialog, whatever config screen the game may have.
  TempDir settings;
  TempDir::WriteTo(settings.path() / "Software" / "qengine" / "Demo.ini",
                   "[DEMO]\nCONFIG_MODE=1\n");
  const HeadlessRun list = RunHeadless(kDemo, kToThePlayerList, settings.str());
  ASSERT_EQ(list.states.size(), 1u);
  const std::string at = EntryAt(list.states[0], "設定ダイアログ");
  ASSERT_FALSE(at.empty());
  // The message window's bottom-left corner, below the text, after the dialog has closed.
  auto corner = [&](const std::string& name, const std::string& answers) {
    const std::filesystem::path frame = out.path() / (name + ".png");
    const std::string events = std::string(kToThePlayerList) + ChooseAt(at) + answers +
                               "settings close\nrun 150\nclick 400 300\nuntil-stop 3000\n" +
                               "frame " + frame.string() + "\n";
    EXPECT_EQ(RunHeadless(kDemo, events, settings.str()).exitCode, 0);
    return PixelAt(frame, 4, 596);
  };
  const std::array<int, 3> designed = corner("designed", "");
  ASSERT_NE(designed[0], -1);
  const std::array<int, 3> red = corner("red", "settings TXBG_R 255\nsettings TXBG_A 255\n");
  const std::array<int, 3> reset =
      corner("reset", "settings TXBG_R 255\nsettings TXBG_A 255\nsettings Default\n");
  EXPECT_NE(red, designed);
  EXPECT_GT(red[2], designed[2]);
  EXPECT_EQ(reset, designed);
}

}  // namespace
}  // namespace qe::testing

namespace qe::testing {
namespace {

// The dialog's screen mode: full screen is entered when it closes with "全画面" chosen, and the
// window comes back at its own place when it closes with "ウィンドウ" chosen.
TEST(DemoSettings, TheScreenModeChosenInTheDialogSwitchesWhenItCloses) {
  struct Run {
    nlohmann::json before, after;
    std::string stored;
  };
  auto play = [](int startMode, int chosen) {
    TempDir settings;
    const std::filesystem::path ini = settings.path() / "Software" / "qengine" / "Demo.ini";
    TempDir::WriteTo(ini, "[DEMO]\nCONFIG_MODE=1\nSMode=" + std::to_string(startMode) + "\n");
    // In full screen the toolbar strip shows while the pointer is at the top-left.
    const std::string toList = (startMode == 1 ? "until-stop 3000\nmove 10 10\nrun 50\n" : "") +
                               std::string(kToThePlayerList);
    const HeadlessRun list = RunHeadless(kDemo, toList, settings.str());
    Run r;
    if (list.states.size() != 1u) return r;
    const std::string at = EntryAt(list.states[0], "設定ダイアログ");
    const std::string events =
        toList + ChooseAt(at) + "state\n" + "settings SMode " + std::to_string(chosen) +
        "\nsettings close\nrun 150\nclick 400 300\nuntil-stop 3000\n" + "run 500\nstate\n";
    const HeadlessRun run = RunHeadless(kDemo, events, settings.str());
    EXPECT_EQ(run.exitCode, 0);
    if (run.states.size() != 3u) return r;
    r.before = run.states[1]["window"];
    r.after = run.states[2]["window"];
    r.stored = ReadFile(ini.string());
    return r;
  };
  const Run enter = play(0, 1);
  ASSERT_TRUE(enter.before.is_object());
  EXPECT_EQ(enter.before["fullScreen"], 0);
  EXPECT_EQ(enter.before["border"], true);
  EXPECT_EQ(enter.after["fullScreen"], 1);
  EXPECT_EQ(enter.after["border"], false);
  EXPECT_NE(enter.stored.find("SMode=1"), std::string::npos) << enter.stored;

  const Run leave = play(1, 0);
  ASSERT_TRUE(leave.before.is_object());
  EXPECT_EQ(leave.before["fullScreen"], 1);
  EXPECT_EQ(leave.after["fullScreen"], 0);
  EXPECT_EQ(leave.after["border"], true);
  // The window is back where a windowed start puts it.
  EXPECT_EQ(leave.after["left"], enter.before["left"]);
  EXPECT_EQ(leave.after["top"], enter.before["top"]);
  EXPECT_NE(leave.stored.find("SMode=0"), std::string::npos) << leave.stored;
}

}  // namespace
}  // namespace qe::testing
