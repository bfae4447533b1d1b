/*
 * Checks how a player's settings are put together from an INI file, the game's configuration and
 * the screen size, and how changed values are written back. A test stores raw file text in a
 * temporary folder, reads it through the fixture and compares fields, so the paths, section names
 * and key spellings here are part of what is pinned. The clear count has a file of its own at a
 * fixed place that does not depend on the configured key path. The last tests make the folders
 * refuse writes and expect an error from the writers while the stored values stay as they were.
 */
#include "data/player_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/cp932.h"
#include "platform/ini_settings_store.h"
#include "tests/support/temp_dir.h"

namespace qe {
namespace {

using testing::TempDir;

// Screen width and height, then window width and height. The window is smaller on both axes, so
// the centred position works out at 556, 213 and neither coordinate is zero.
constexpr ScreenGeometry kWideScreen{1920, 1080, 808, 654};

// The four volumes differ from each other, and so do the five window colour values, so a default
// taken from the wrong configuration field fails its comparison.
GameConfig DemoConfig() {
  GameConfig c;
  c.MAKER_REG = "Software\\Maker\\Demo";
  c.GAME_ID = "DEMO";
  c.FONT_NAME = Sjis("ＭＳ ゴシック");
  c.DEFAULT_NAME = Sjis("山田");
  c.DEFAULT_NAME2 = Sjis("太郎");
  c.VOLUME1 = -100;
  c.VOLUME2 = -200;
  c.VOLUME3 = -300;
  c.VOLUME4 = -400;
  c.TXW_COLOR_R = 10;
  c.TXW_COLOR_G = 20;
  c.TXW_COLOR_B = 30;
  c.TXW_ALPHA = 128;
  c.TXW_ALPHA2 = 200;
  return c;
}

class PlayerSettingsTest : public ::testing::Test {
 protected:
  // The path mirrors MAKER_REG: its backslash-separated parts become folders and the last one gets
  // .ini, while GAME_ID names the section. A call replaces the whole file, so keys from an earlier
  // call are gone.
  void Store(const std::string& lines) { dir.Write("qengine/Software/Maker/Demo.ini", lines); }
  PlayerSettings Read(const ScreenGeometry& screen = kWideScreen) {
    return ReadPlayerSettings(store, config, screen);
  }

  // Declared before the store because members are initialised in this order and the store's root
  // folder is built from dir.path().
  TempDir dir;
  IniSettingsStore store{(dir.path() / "qengine").string()};
  GameConfig config = DemoConfig();
};

// With no file present, the values come from three places: the configuration (font, names,
// volumes, window colour), the screen geometry (position) and fixed defaults such as 19 for
// FONTSIZE.
TEST_F(PlayerSettingsTest, DefaultsWhenNothingIsStored) {
  PlayerSettings s = Read();
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // reading writes nothing
  // The default is the four-letter text NULL, so a test for an empty string does not recognise an
  // unset folder.
  EXPECT_EQ(s.CDDir, "NULL");
  EXPECT_EQ(s.Left, (1920 - 808) / 2);
  EXPECT_EQ(s.Top, (1080 - 654) / 2);
  EXPECT_TRUE(s.charByChar);
  EXPECT_EQ(s.FontName, config.FONT_NAME);
  EXPECT_EQ(s.Vol, (std::array<int32_t, 4>{-100, -200, -300, -400}));
  EXPECT_EQ(s.PlayerName, config.DEFAULT_NAME);
  EXPECT_EQ(s.PlayerName2, config.DEFAULT_NAME2);
  EXPECT_EQ(s.S6, 0);
  EXPECT_EQ(s.SMode, 0);
  const int32_t ones[] = {s.BGM_ENA,  s.SE_ENA, s.Seen, s.BreakonSelect, s.EFX_CUT, s.DatePanel,
                          s.TXWStyle, s.CV1,    s.CV2,  s.SE[0],         s.SE[4]};
  for (int32_t v : ones) EXPECT_EQ(v, 1);
  EXPECT_EQ(s.FONTSIZE, 19);
  EXPECT_EQ((std::array{s.TXBG_R, s.TXBG_G, s.TXBG_B, s.TXBG_A, s.TXBG_A2}),
            (std::array<int32_t, 5>{10, 20, 30, 128, 200}));
}

TEST_F(PlayerSettingsTest, StoredValuesByName) {
  struct Case {
    const char* stored;
    std::function<int32_t(const PlayerSettings&)> field;
    int32_t want;
  };
  // Flags such as Seen, MemorySaveMode and CV_THROUGH reduce a non-zero number to 1, here from 5,
  // -3 and 9, while RC_MODE and TXWStyle keep a 2. The array keys do not count alike: SE3 is SE[3]
  // and GV09 is GV[9], but Vol4 is Vol[3].
  const Case cases[] = {
      {"Left=-5", [](auto& s) { return s.Left; }, -5},
      {"Top=7", [](auto& s) { return s.Top; }, 7},
      {"BGM_ENA=0", [](auto& s) { return s.BGM_ENA; }, 0},
      {"Delay=3", [](auto& s) { return s.charByChar ? 1 : 0; }, 0},
      {"GMode=2", [](auto& s) { return s.GMode; }, 2},
      {"Seen=5", [](auto& s) { return s.Seen; }, 1},
      {"BreakonSelect=0", [](auto& s) { return s.BreakonSelect; }, 0},
      {"MemorySaveMode=-3", [](auto& s) { return s.MemorySaveMode; }, 1},
      {"AnimQuality=2", [](auto& s) { return s.AnimQuality; }, 1},
      {"CV_THROUGH=9", [](auto& s) { return s.CV_THROUGH; }, 1},
      {"RC_MODE=2", [](auto& s) { return s.RC_MODE; }, 2},  // not reduced
      {"WHEEL_MODE=3", [](auto& s) { return s.WHEEL_MODE; }, 3},
      {"CS_SWAP=1", [](auto& s) { return s.CS_SWAP; }, 1},
      {"EFX_CUT=0", [](auto& s) { return s.EFX_CUT; }, 0},
      {"CONFIG_MODE=1", [](auto& s) { return s.CONFIG_MODE; }, 1},
      {"DirectSoundGlobal=1", [](auto& s) { return s.DirectSoundGlobal; }, 1},
      {"DatePanel=0", [](auto& s) { return s.DatePanel; }, 0},
      {"TXWStyle=2", [](auto& s) { return s.TXWStyle; }, 2},
      {"CV2=0", [](auto& s) { return s.CV2; }, 0},
      {"SE3=0", [](auto& s) { return s.SE[3]; }, 0},
      {"SE_LVL2=4", [](auto& s) { return s.SE_LVL[2]; }, 4},
      {"Vol4=-9999", [](auto& s) { return s.Vol[3]; }, -9999},
      {"FONTAA=1", [](auto& s) { return s.FONTAA; }, 1},
      {"FONTSIZE=24", [](auto& s) { return s.FONTSIZE; }, 24},
      {"FONTBold=1", [](auto& s) { return s.FONTBold; }, 1},
      {"LastSaveSlot=42", [](auto& s) { return s.LastSaveSlot; }, 42},
      {"GV00=-1", [](auto& s) { return s.GV[0]; }, -1},
      {"GV09=12", [](auto& s) { return s.GV[9]; }, 12},
      {"TXBG_A2=3", [](auto& s) { return s.TXBG_A2; }, 3},
      {"SMode=1", [](auto& s) { return s.SMode; }, 1},
      {"Clear=3", [](auto& s) { return s.Clear; }, 3},
  };
  for (const Case& c : cases) {
    Store(std::string("[DEMO]\n") + c.stored + "\n");
    EXPECT_EQ(c.field(Read()), c.want) << c.stored;
  }
}

TEST_F(PlayerSettingsTest, TextValues) {
  // After C++ unescaping the file holds D: and two backslashes, so one is left when the trailing
  // one is dropped.
  Store("[DEMO]\nCDDir=D:\\\\\nFontName=IPAGothic\n");
  PlayerSettings s = Read();
  EXPECT_EQ(s.CDDir, "D:\\");  // only one trailing backslash goes
  EXPECT_EQ(s.FontName, "IPAGothic");
  Store("[DEMO]\nCDDir=E:\\games\\\n");
  EXPECT_EQ(Read().CDDir, "E:\\games");
}

// Only an SMode of 0, stored or by default, is raised to 2, and only up to a screen width of 600.
// At 601 it stays 0 although the window is 808 wide, and a stored 1 is kept even at 600.
TEST_F(PlayerSettingsTest, NarrowScreensStartInFullScreen) {
  struct Case {
    const char* stored;
    int screenWidth;
    int32_t want;
  };
  const Case cases[] = {
      {"", 600, 2},
      {"SMode=0", 480, 2},
      {"", 601, 0},
      {"SMode=1", 600, 1},
  };
  for (const Case& c : cases) {
    Store(std::string("[DEMO]\n") + c.stored + "\n");
    EXPECT_EQ(Read({c.screenWidth, 480, 808, 654}).SMode, c.want) << c.stored << c.screenWidth;
  }
  // ReadLiveSettings takes no screen geometry and so returns the plain stored mode. A fallback
  // that had been written back would show up as 2 there and as an extra line in the file.
  Store("[DEMO]\n");
  ASSERT_EQ(Read({480, 480, 808, 654}).SMode, 2);
  EXPECT_EQ(testing::ReadFile(dir.path() / "qengine/Software/Maker/Demo.ini"), "[DEMO]\n");
  EXPECT_EQ(ReadLiveSettings(store, config).SMode, 0);  // the fallback is not stored
}

// S6 is 1 as soon as one name differs from its configured default and 0 when both match, stored or
// not. A name holds at most 63 bytes of CP932: 70 letters become 63, and 62 letters plus a
// two-byte character become 62, because a cut at 63 would keep half a character.
TEST_F(PlayerSettingsTest, OwnNamesSetS6) {
  const std::string longName(70, 'a');
  // 62 ASCII bytes and a double-byte character: 64 bytes, cut to 62.
  const std::string cutName = std::string(62, 'b') + Sjis("山");
  struct Case {
    std::string stored;
    std::string name;
    int32_t s6;
  };
  // The stored column is UTF-8, as in the file, and the expected names are CP932, as in the
  // settings.
  const Case cases[] = {
      {"PlayerName=山田\nPlayerName2=太郎", Sjis("山田"), 0},
      {"PlayerName2=花子", Sjis("山田"), 1},
      {"PlayerName=" + longName, longName.substr(0, 63), 1},
      {"PlayerName=" + Cp932ToUtf8(cutName), cutName.substr(0, 62), 1},
  };
  for (const Case& c : cases) {
    Store("[DEMO]\n" + c.stored + "\n");
    PlayerSettings s = Read();
    EXPECT_EQ(s.PlayerName, c.name) << c.stored;
    EXPECT_EQ(s.S6, c.s6) << c.stored;
  }
  // The name read back is this default cut to 63 bytes. Comparing it with the uncut 70 bytes would
  // report an own name, so the comparison has to allow for the cut.
  config.DEFAULT_NAME = longName;
  Store("[DEMO]\n");
  EXPECT_EQ(Read().S6, 0);  // an over-long default is still the default
}

// The Clear=3 in the game's section is only the starting point. The first count stores 4 at the
// fixed location, and from then on reading takes the value found there.
TEST_F(PlayerSettingsTest, ClearCountSurvivesARestart) {
  Store("[DEMO]\nClear=3\nDatePanel=0\n");
  EXPECT_EQ(Read().Clear, 3);  // nothing counted at the fixed location yet
  ClearCountUpdate first = AddClearCount(store, config);
  EXPECT_EQ(first.count, 4);
  EXPECT_TRUE(first.stored.ok()) << first.stored.error();
  EXPECT_EQ(AddClearCount(store, config).count, 5);
  EXPECT_EQ(testing::ReadFile(dir.path() / "qengine/Software/Velmoore.ini"), "[lumo]\nClear=5\n");

  PlayerSettings s = Read();
  EXPECT_EQ(s.Clear, 5);
  // Copied into plain pairs so that numbers, values and order are compared in one go. Variable 100
  // carries the clear count.
  std::vector<std::pair<int, int32_t>> vars;
  for (auto [n, v] : SystemVariablesFromSettings(s)) vars.emplace_back(n, v);
  EXPECT_EQ(vars, (std::vector<std::pair<int, int32_t>>{{6, 0}, {50, 0}, {51, 1}, {100, 5}}));
}

// A clear count file another editor saved, with a byte-order mark or CR line ends: the count
// is read from it and counting goes on in the same section.
TEST_F(PlayerSettingsTest, ClearCountInFilesOfOtherEditors) {
  struct Case {
    const char* name;
    std::string stored;
    std::string want;
  };
  // Stored and expected text differ in one digit: the mark, the section header and the line ends
  // stay, and no second section is added.
  const Case cases[] = {
      {"mark", "\xEF\xBB\xBF[lumo]\nClear=7\n", "\xEF\xBB\xBF[lumo]\nClear=8\n"},
      {"CR", "[lumo]\rClear=7\r", "[lumo]\rClear=8\r"},
      {"mark and CR LF", "\xEF\xBB\xBF[lumo]\r\nClear=7\r\n", "\xEF\xBB\xBF[lumo]\r\nClear=8\r\n"},
  };
  const std::filesystem::path file = dir.path() / "qengine/Software/Velmoore.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir::WriteTo(file, c.stored);
    // This test has no game file, so if the mark or a lone CR hid the section header, there would
    // be no other place to read 7 from.
    EXPECT_EQ(Read().Clear, 7);
    EXPECT_EQ(AddClearCount(store, config).count, 8);
    EXPECT_EQ(testing::ReadFile(file), c.want);
    EXPECT_EQ(Read().Clear, 8);
  }
}

// Nothing exists before the first write, so the writer also has to create the folders and the
// file. Delay=1 must turn off charByChar, which is on by default, so a lost write cannot pass
// unnoticed.
TEST_F(PlayerSettingsTest, WritesGoToTheGameSection) {
  ASSERT_TRUE(WritePlayerInteger(store, config, "Delay", 1));
  ASSERT_TRUE(WritePlayerString(store, config, "PlayerName", Sjis("花子")));
  ASSERT_TRUE(WritePlayerInteger(store, config, "GMode", 2));
  LiveSettings live = ReadLiveSettings(store, config);
  EXPECT_FALSE(live.charByChar);
  EXPECT_EQ(live.GMode, 2);
  EXPECT_EQ(Read().PlayerName, Sjis("花子"));
}

}  // namespace
}  // namespace qe

namespace qe {
namespace {

namespace fs = std::filesystem;

// Whether a new file can be made in `folder` (a user such as root ignores permissions).
bool CanCreateFileIn(const fs::path& folder) {
  // The temporary stream is closed at the end of its statement, before the file is removed.
  // Removing a file that was never created just returns false, so a folder that refuses does not
  // make the probe throw.
  const fs::path probe = folder / "probe";
  bool created = std::ofstream(probe).good();
  fs::remove(probe);
  return created;
}

// A settings folder that refuses writes: every writer says so and the stored values stay.
class RefusedSettingsTest : public PlayerSettingsTest {
 protected:
  // Only the game's own file exists at the start, so a file at the fixed location later on could
  // only come from a write that should have been refused.
  void SetUp() override { Store("[DEMO]\nClear=3\nDelay=0\n"); }

  // `count` is the clear count read before the write.
  void ExpectRefused(int32_t count) {
    // A failed store does not take the count back: with 3 read before, the caller gets 4 together
    // with an error that names the key and its place.
    ClearCountUpdate update = AddClearCount(store, config);
    EXPECT_EQ(update.count, count + 1);  // the play goes on with the new count
    ASSERT_FALSE(update.stored.ok());
    EXPECT_NE(update.stored.error().find("Clear"), std::string::npos) << update.stored.error();
    EXPECT_NE(update.stored.error().find("Software\\Velmoore"), std::string::npos);

    Status delay = WritePlayerInteger(store, config, "Delay", 1);
    ASSERT_FALSE(delay.ok());
    EXPECT_NE(delay.error().find("Delay"), std::string::npos) << delay.error();
    EXPECT_NE(delay.error().find("Software\\Maker\\Demo [DEMO]"), std::string::npos);
    Status name = WritePlayerString(store, config, "PlayerName", Sjis("花子"));
    ASSERT_FALSE(name.ok());
    EXPECT_NE(name.error().find("PlayerName"), std::string::npos) << name.error();
  }

  // Call this once the folders are back and readable, since it reads through them. A Clear of 3
  // shows that the refused count of 4 reached neither file.
  void ExpectNothingChanged() {
    EXPECT_EQ(testing::ReadFile(software / "Maker/Demo.ini"), "[DEMO]\nClear=3\nDelay=0\n");
    EXPECT_FALSE(fs::exists(software / "Velmoore.ini"));
    EXPECT_EQ(Read().Clear, 3);
  }

  const fs::path software = dir.path() / "qengine/Software";
};

TEST_F(RefusedSettingsTest, FoldersThatAreFiles) {
  // Refused whatever the user's rights: the settings files' folders are files.
  const fs::path aside = dir.path() / "maker";
  fs::rename(software / "Maker", aside);
  TempDir::WriteTo(software / "Maker", "");
  // Both settings files lie below this folder, so with a plain file in its place neither can be
  // opened. The count read is then 0 instead of 3, and the update returns 1.
  fs::rename(software, dir.path() / "software");
  TempDir::WriteTo(software, "");
  ExpectRefused(0);  // nothing can be read either
  // Undone from the outside in: a placeholder file must go before its folder can be renamed back,
  // and Maker can be reached only once its parent is a folder again.
  fs::remove(software);
  fs::rename(dir.path() / "software", software);
  fs::remove(software / "Maker");
  fs::rename(aside, software / "Maker");
  ExpectNothingChanged();
}

TEST_F(RefusedSettingsTest, ReadOnlyFolders) {
  constexpr fs::perms kWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Only the folders lose their write rights; Demo.ini itself stays writable. The refusal
  // therefore relies on the writer creating a file in the folder, and a writer that overwrote
  // Demo.ini in place would succeed and break this test.
  for (const fs::path& d : {software, software / "Maker"}) {
    fs::permissions(d, kWrite, fs::perm_options::remove);
  }
  bool refused = !CanCreateFileIn(software);
  if (refused) ExpectRefused(3);
  // The rights come back before the skip below, which returns from the test, so both outcomes
  // leave the folders writable.
  for (const fs::path& d : {software, software / "Maker"}) {
    fs::permissions(d, fs::perms::owner_write, fs::perm_options::add);
  }
  if (!refused) GTEST_SKIP() << "this user writes into read-only folders";
  ExpectNothingChanged();
}

}  // namespace
}  // namespace qe
