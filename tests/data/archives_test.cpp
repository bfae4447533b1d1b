#include "data/archives.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/archive_file.h"
#include "data/disc_probe.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/archive_writer.h"

namespace qe {
namespace {

using testing::TempDir;
using namespace std::string_literals;

std::string Media(const std::vector<ArchiveEntrySource>& entries) {
  std::string out, error;
  EXPECT_TRUE(BuildMediaArchive(entries, &out, &error)) << error;
  return out;
}

std::string Scripts(const std::vector<ArchiveEntrySource>& entries) {
  std::string out, error;
  EXPECT_TRUE(BuildScriptArchive(entries, &out, &error)) << error;
  return out;
}

std::string ReadRef(const EntryRef& ref) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadEntry(*ref.archive, ref.index, &bytes));
  return std::string(bytes.begin(), bytes.end());
}

std::string LoadScriptText(const ArchiveState& state, std::string_view name) {
  std::vector<uint8_t> buffer(kScriptBufferBytes);
  int64_t size = ReadScriptEntry(state, name, buffer);
  if (size < 0) return "<missing>";
  return std::string(buffer.begin(), buffer.begin() + size);
}

TEST(ScriptArchives, SecondArchiveOverridesAndBytesAreRestored) {
  TempDir game;
  ArchiveState state;
  EXPECT_FALSE(OpenScriptArchiveIndex(state, game.str()));
  EXPECT_EQ(LoadScriptText(state, "main"), "<missing>");

  // Stored bytes 00 B0 FF read back as 00 50 01.
  std::string handMade = std::string("\x01\x00\x00\x00", 4) + "RAW" + std::string(53, '\0') +
                         std::string("\x44\x00\x00\x00\x03\x00\x00\x00", 8) +
                         std::string("\x00\xB0\xFF", 3);
  game.Write("qe_data.qrb", Scripts({{"main", "base\0"s}, {"only1", "one\0"s}}));
  std::string patch = Scripts({{"MAIN", "patched\0"s}, {"raw", "unused"}});
  game.Write("qe_data2.qrb", patch);
  ASSERT_TRUE(OpenScriptArchiveIndex(state, game.str()));
  EXPECT_EQ(LoadScriptText(state, "Main"), "patched\0"s);
  EXPECT_EQ(LoadScriptText(state, "ONLY1"), "one\0"s);
  EXPECT_EQ(state.scripts[1].path, (game.path() / "qe_data2.qrb").string());

  game.Write("qe_data2.qrb", handMade);
  ASSERT_TRUE(OpenScriptArchiveIndex(state, game.str()));
  EXPECT_EQ(LoadScriptText(state, "raw"), "\x00\x50\x01"s);
  EXPECT_TRUE(state.problems.empty());
}

TEST(ScriptArchives, OversizedOrTruncatedArchiveIsEmptyAndReportedOnce) {
  TempDir game;
  // A directory claiming an entry larger than the script buffer, in a file large enough.
  std::string big = std::string("\x01\x00\x00\x00", 4) + "MAIN" + std::string(52, '\0') +
                    std::string("\x44\x00\x00\x00\x01\x00\x04\x00", 8);  // size 0x40001
  big.resize(0x44 + 0x40001, '\x01');
  game.Write("qe_data.qrb", big);
  std::string good = Scripts({{"a", "x"}, {"b", "y"}});
  game.Write("qe_data2.qrb", good.substr(0, good.size() - 1));  // last entry's byte cut off
  ArchiveState state;
  EXPECT_FALSE(OpenScriptArchiveIndex(state, game.str()));
  EXPECT_EQ(state.scripts[0].count(), 0u);
  EXPECT_EQ(state.scripts[1].count(), 0u);
  ASSERT_EQ(state.problems.size(), 2u);
  EXPECT_NE(state.problems[0].find("qe_data.qrb: entry 0 (MAIN)"), std::string::npos)
      << state.problems[0];
  EXPECT_NE(state.problems[1].find("qe_data2.qrb: entry 1 (b)"), std::string::npos)
      << state.problems[1];
}

TEST(ScriptArchives, EntryLargerThanTheCallersBufferIsNotRead) {
  TempDir game;
  game.Write("qe_data.qrb", Scripts({{"main", "0123456789"}}));
  ArchiveState state;
  ASSERT_TRUE(OpenScriptArchiveIndex(state, game.str()));
  std::vector<uint8_t> small(4);
  EXPECT_EQ(ReadScriptEntry(state, "main", small), -1);
}

TEST(MediaArchives, ReadersLookUpInTheirOrder) {
  TempDir game;
  game.Write("qe_gra.qrb", Media({{"bg", "gra1"}, {"only1", "o1"}, {"both", "gra1"}}));
  game.Write("qe_gra2.qrb", Media({{"bg", "gra2"}, {"only1", "x"}}));
  game.Write("qe_gra3.qrb", Media({{"BG", "gra3"}}));
  game.Write("qe_gjp.qrb", Media({{"both", "jpeg"}}));
  game.Write("qe_wav1.qrb", Media({{"v", "wav1"}, {"w", "wav1"}}));
  game.Write("qe_wav5.qrb", Media({{"s", "wav5"}}));
  game.Write("qe_se0.qrb", Media({{"w", "se0"}, {"s", "se0"}}));
  game.Write("qe_ogg1.qrb", Media({{"v", "ogg1"}}));
  game.Write("qe_ogg3.qrb", Media({{"v", "ogg3"}}));
  game.Write("qe_anim.qrb", Media({{"a", "anim1"}}));
  game.Write("qe_anim2.qrb", Media({{"a", "anim2"}}));
  ArchiveState state;
  ASSERT_TRUE(OpenMediaArchives(state, game.str(), DiscFallback{}));

  struct Case {
    EntryRef ref;
    const char* expected;
  };
  const Case cases[] = {
      {FindImageEntry(state, "bg"), "gra3"},
      {FindImageEntry(state, "only1"), "x"},
      {FindImageEntry(state, "both"), "jpeg"},
      {FindEntry(state, ArchiveFamily::kImage, "both"), "gra1"},
      {FindSoundEntry(state, "v"), "ogg3"},
      {FindSoundEntry(state, "w"), "wav1"},
      {FindSoundEntry(state, "s"), "wav5"},
      {FindEntry(state, ArchiveFamily::kAnim, "A"), "anim1"},
      {FindEntry(state, ArchiveFamily::kEffect, "S"), "se0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ASSERT_TRUE(c.ref);
    EXPECT_EQ(ReadRef(c.ref), c.expected);
  }
  EntryRef jpeg = FindImageEntry(state, "BOTH");
  EXPECT_EQ(jpeg.family, ArchiveFamily::kJpeg);
  EXPECT_FALSE(FindImageEntry(state, "nothing"));
  EXPECT_TRUE(state.music[0].path.empty());
}

TEST(MediaArchives, MissingFirstImageArchiveIsToldAndOthersStaySilent) {
  TempDir game;
  game.Write("qe_gra2.qrb", Media({{"bg", "x"}}));
  game.Write("qe_bgm.qrb", "garbage");
  ArchiveState state;
  DiscFallback disc;
  disc.directory = DiscDirectoryFromSetting("NULL");
  disc.qedGra = 3;
  EXPECT_FALSE(OpenMediaArchives(state, game.str(), disc));
  EXPECT_TRUE(FindImageEntry(state, "bg"));
  EXPECT_EQ(state.music[0].count(), 0u);
  ASSERT_EQ(state.problems.size(), 1u);  // the garbage music archive; missing files are silent
  EXPECT_NE(state.problems[0].find("qe_bgm.qrb"), std::string::npos);
}

TEST(MediaArchives, DiscDirectoryIsUsedOnlyWhereTheFamilyAllowsIt) {
  struct Case {
    const char* file;
    ArchiveFamily family;
    int slot;
    DiscFallback disc;  // directory filled in below
    bool inGame, onDisc;
    const char* expected;  // "game", "disc" or "" (found nowhere)
  };
  auto qed = [](auto setter) {
    DiscFallback d;
    setter(d);
    return d;
  };
  const Case cases[] = {
      {"qe_gra.qrb", ArchiveFamily::kImage, 0, qed([](auto& d) { d.qedGra = 1; }), false, true,
       "disc"},
      {"qe_gra2.qrb", ArchiveFamily::kImage, 1, qed([](auto& d) { d.qedGra = 1; }), false, true,
       ""},
      {"qe_gra.qrb", ArchiveFamily::kImage, 0, qed([](auto& d) { d.qedGra = 1; }), true, true,
       "game"},
      {"qe_gjp.qrb", ArchiveFamily::kJpeg, 0, qed([](auto& d) { d.qedGjp = 1; }), false, true,
       "disc"},
      {"qe_gjp.qrb", ArchiveFamily::kJpeg, 0, DiscFallback{}, false, true, ""},
      {"qe_wav2.qrb", ArchiveFamily::kWave, 1, qed([](auto& d) { d.qedWav = 2; }), false, true,
       "disc"},
      {"qe_se2.qrb", ArchiveFamily::kEffect, 2, qed([](auto& d) { d.qedSe = 2; }), false, true, ""},
      {"qe_se1.qrb", ArchiveFamily::kEffect, 1, qed([](auto& d) { d.qedSe = 2; }), false, true,
       "disc"},
      {"qe_ogg1.qrb", ArchiveFamily::kVoice, 0, qed([](auto& d) { d.qedOgg = 3; }), false, true,
       ""},
      {"qe_ogg1.qrb", ArchiveFamily::kVoice, 0,
       qed([](auto& d) { d.qedOgg = 3, d.onOpticalDisc = true; }), false, true, "disc"},
      {"qe_bgm.qrb", ArchiveFamily::kMusic, 0, DiscFallback{}, false, true, "disc"},
      {"qe_bgm.qrb", ArchiveFamily::kMusic, 0, DiscFallback{}, false, false, ""},
      {"qe_anim2.qrb", ArchiveFamily::kAnim, 1, qed([](auto& d) { d.qedAnim = 1; }), false, true,
       ""},
      {"qe_anim2.qrb", ArchiveFamily::kAnim, 1, qed([](auto& d) { d.qedAnim = 2; }), false, true,
       "disc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " expecting " + c.expected);
    TempDir game, discDir;
    if (c.inGame) game.Write(c.file, Media({{"e", "game"}}));
    if (c.onDisc) discDir.Write(c.file, Media({{"e", "disc"}}));
    DiscFallback disc = c.disc;
    disc.directory = discDir.str() + "/";  // as an installer might write it
    disc.directory = DiscDirectoryFromSetting(disc.directory);
    ArchiveState state;
    OpenMediaArchives(state, game.str(), disc);
    const ArchiveIndex& archive = FamilySlots(state, c.family)[c.slot];
    if (*c.expected == '\0') {
      EXPECT_TRUE(archive.path.empty()) << archive.path;
      EXPECT_EQ(archive.count(), 0u);
    } else {
      ASSERT_EQ(archive.count(), 1u);
      EXPECT_EQ(ReadRef(EntryRef{&archive, c.family, c.slot, 0}), c.expected);
    }
  }
}

TEST(DiscDirectory, SettingBecomesAPath) {
  const std::pair<std::string, std::string> cases[] = {
      {"NULL", ""},
      {"", ""},
      {"/media/cdrom/", "/media/cdrom"},
      {"/", "/"},
      {"D:\\game\\", "D:/game"},
      {"/mnt/\x83\x5C", "/mnt/\xE3\x82\xBD"},  // "ソ": its second byte is a backslash
      {"/mnt/\x83\x5C\\", "/mnt/\xE3\x82\xBD"},
  };
  for (const auto& [setting, path] : cases)
    EXPECT_EQ(DiscDirectoryFromSetting(setting), path) << setting;
  TempDir dir;
  EXPECT_FALSE(IsOnOpticalDisc(dir.str()));
  EXPECT_FALSE(IsOnOpticalDisc(""));
}

}  // namespace
}  // namespace qe
