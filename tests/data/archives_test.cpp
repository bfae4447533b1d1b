/*
 * Exercises the game's archives from opening to reading: the two script archives, the media
 * families and the fallback to a disc directory. Each test writes archives into a folder, opens
 * them into an ArchiveState, looks names up there and reads the entries back through the same
 * GameFiles. The state keeps the directories but the bytes come from the files at each read, so
 * both must stay alive together. Where archives share a name, their contents differ to show which
 * one answered.
 */
#include "data/archives.h"

#include <gtest/gtest.h>

#include "data/archive_file.h"
#include "data/disc_probe.h"
#include "data/memory_game_files.h"
#include "platform/os.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/archive_writer.h"

namespace qe {
namespace {

using testing::TempDir;
using namespace std::string_literals;

// A folder of game files held in memory.
struct MemoryDir {
  // Held by reference, so several folders can share one set of files, as the game and disc folders
  // do below.
  MemoryGameFiles& files;
  std::string dir;
  void Write(const std::string& name, std::string bytes) const {
    files.Add(JoinPath(dir, name), std::move(bytes));
  }
  std::string Path(const std::string& name) const { return JoinPath(dir, name); }
  const std::string& str() const { return dir; }
};

std::string Media(const std::vector<ArchiveEntrySource>& entries) {
  Result<std::string> out = BuildMediaArchive(entries);
  EXPECT_TRUE(out) << out.error();
  return out ? *out : std::string();
}

// Reports a build failure with EXPECT and returns an empty string, since ASSERT cannot be used in
// a function that returns a value.
std::string Scripts(const std::vector<ArchiveEntrySource>& entries) {
  Result<std::string> out = BuildScriptArchive(entries);
  EXPECT_TRUE(out) << out.error();
  return out ? *out : std::string();
}

// Dereferences `ref.archive`, so the caller must first check that the lookup found something. The
// archive belongs to the state, which has to outlive the reference.
std::string ReadRef(const GameFiles& files, const EntryRef& ref) {
  Result<std::vector<uint8_t>> bytes = ReadEntry(files, *ref.archive, ref.index);
  EXPECT_TRUE(bytes.ok()) << bytes.error();
  return bytes ? std::string(bytes->begin(), bytes->end()) : "<unread>";
}

// Any failed read comes back as "<missing>", whatever its cause. On success just the bytes of the
// entry are returned, including embedded NULs, not the whole buffer.
std::string LoadScriptText(const ArchiveState& state, const GameFiles& files,
                           std::string_view name) {
  std::vector<uint8_t> buffer(kScriptBufferBytes);
  Result<size_t> size = ReadScriptEntry(state, files, name, buffer);
  if (!size) return "<missing>";
  return std::string(buffer.begin(), buffer.begin() + *size);
}

TEST(ScriptArchives, SecondArchiveOverridesAndBytesAreRestoredFromFilesOnDisk) {
  const GameFiles& files = SystemGameFiles();
  TempDir game;
  // Opened three times in this test: each opening must replace what the one before it left.
  ArchiveState state;
  EXPECT_TRUE(OpenScriptArchiveIndex(state, files, game.str()).ok());  // missing is no error
  EXPECT_TRUE(state.scripts[0].path.empty());
  EXPECT_EQ(LoadScriptText(state, files, "main"), "<missing>");

  // Stored bytes 00 B0 FF read back as 00 50 01.
  std::string handMade = std::string("\x01\x00\x00\x00", 4) + "RAW" + std::string(53, '\0') +
                         std::string("\x44\x00\x00\x00\x03\x00\x00\x00", 8) +
                         std::string("\x00\xB0\xFF", 3);
  // The s suffix keeps the trailing NUL in the entry; a plain literal would end before it.
  game.Write("qe_data.qrb", Scripts({{"main", "base\0"s}, {"only1", "one\0"s}}));
  std::string patch = Scripts({{"MAIN", "patched\0"s}, {"raw", "unused"}});
  game.Write("qe_data2.qrb", patch);
  ASSERT_TRUE(OpenScriptArchiveIndex(state, files, game.str()).ok());
  EXPECT_EQ(LoadScriptText(state, files, "Main"), "patched\0"s);
  EXPECT_EQ(LoadScriptText(state, files, "ONLY1"), "one\0"s);
  EXPECT_EQ(state.scripts[1].path, (game.path() / "qe_data2.qrb").string());

  // Written by hand instead of by the archive writer, so that a mistake shared by writer and
  // reader would show. One 64-byte entry after the 4-byte count puts the data at 0x44. Each stored
  // byte is the negative of the real one: B0 reads back as 100 - B0 = 50 in hex.
  game.Write("qe_data2.qrb", handMade);
  ASSERT_TRUE(OpenScriptArchiveIndex(state, files, game.str()).ok());
  EXPECT_EQ(LoadScriptText(state, files, "raw"), "\x00\x50\x01"s);
  // The first opening, with both files absent, left no problem behind either.
  EXPECT_TRUE(state.problems.empty());
}

TEST(ScriptArchives, OversizedOrTruncatedArchiveIsEmptyAndRecordedOnce) {
  MemoryGameFiles files;
  MemoryDir game{files, "/game"};
  // A directory claiming an entry larger than the script buffer, in a file large enough.
  std::string big = std::string("\x01\x00\x00\x00", 4) + "MAIN" + std::string(52, '\0') +
                    std::string("\x44\x00\x00\x00\x01\x00\x04\x00", 8);  // size 0x40001
  // The file is long enough for the claimed entry, so the script buffer's size is the sole reason
  // to refuse it.
  big.resize(0x44 + 0x40001, '\x01');
  game.Write("qe_data.qrb", big);
  std::string good = Scripts({{"a", "x"}, {"b", "y"}});
  game.Write("qe_data2.qrb", good.substr(0, good.size() - 1));  // last entry's byte cut off
  ArchiveState state;
  Status opened = OpenScriptArchiveIndex(state, files, game.str());
  ASSERT_FALSE(opened.ok());
  // Position 0 means that the message starts with the path.
  EXPECT_EQ(opened.error().find("/game/qe_data.qrb: entry 0 (MAIN): size 262145"), 0u)
      << opened.error();
  EXPECT_EQ(state.scripts[0].count(), 0u);
  // Entry "a" is intact, yet one bad entry drops the whole archive.
  EXPECT_EQ(state.scripts[1].count(), 0u);
  EXPECT_EQ(state.scripts[0].path, game.Path("qe_data.qrb"));  // there, but refused
  ASSERT_EQ(state.problems.size(), 2u);
  // The returned status carries the first archive's error; the second archive's is found in
  // `problems` alone.
  EXPECT_EQ(state.problems[0], opened.error() + "; the archive is ignored");
  EXPECT_NE(state.problems[1].find("qe_data2.qrb: entry 1 (b)"), std::string::npos)
      << state.problems[1];
}

TEST(ScriptArchives, EntriesAreReadFromTheFileAsItIsAtEachRead) {
  MemoryGameFiles files;
  MemoryDir game{files, "/game"};
  const std::string archive = Scripts({{"main", "0123456789"}});
  game.Write("qe_data.qrb", archive);
  ArchiveState state;
  ASSERT_TRUE(OpenScriptArchiveIndex(state, files, game.str()).ok());
  // Four bytes for an entry of ten: the read must fail instead of returning a part.
  std::vector<uint8_t> small(4);
  EXPECT_FALSE(ReadScriptEntry(state, files, "main", small).ok());  // larger than the buffer
  EXPECT_FALSE(ReadScriptEntry(state, files, "other", small).ok());

  // The same directory over other bytes: the next read sees them.
  std::string changed = archive;
  // Script bytes are stored negated, so this one reads back as 'X'.
  changed.back() = static_cast<char>(-'X');
  game.Write("qe_data.qrb", changed);
  // The state is not reopened: its directory still fits, and the new byte comes from the file.
  EXPECT_EQ(LoadScriptText(state, files, "main"), "012345678X");
  // Cut short, or gone: the read fails and says which file.
  game.Write("qe_data.qrb", archive.substr(0, archive.size() - 1));
  std::vector<uint8_t> buffer(kScriptBufferBytes);
  Result<size_t> cut = ReadScriptEntry(state, files, "main", buffer);
  ASSERT_FALSE(cut.ok());
  EXPECT_NE(cut.error().find("/game/qe_data.qrb: entry 0"), std::string::npos) << cut.error();
  // With the file gone the directory still finds the name, but the read fails.
  files.Remove(game.Path("qe_data.qrb"));
  EXPECT_FALSE(ReadScriptEntry(state, files, "main", buffer).ok());
}

TEST(MediaArchives, ReadersLookUpInTheirOrder) {
  MemoryGameFiles files;
  MemoryDir game{files, "/game"};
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
  ASSERT_TRUE(OpenMediaArchives(state, files, game.str(), DiscFallback{}).ok());
  EXPECT_EQ(state.images[0].path, game.Path("qe_gra.qrb"));

  struct Case {
    EntryRef ref;
    const char* expected;
  };
  // Later image archives win over earlier ones, and the JPEG archive wins over them all, unless
  // the image family is asked for by itself. Sounds are sought in the voice archives, the highest
  // number first, then in the wave archives and last among the effects. Animations go the other
  // way: the first archive wins.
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
    // ReadRef would dereference a null archive if the lookup had failed.
    ASSERT_TRUE(c.ref);
    EXPECT_EQ(ReadRef(files, c.ref), c.expected);
  }
  // The family tells the caller which kind of archive answered.
  EntryRef jpeg = FindImageEntry(state, "BOTH");
  EXPECT_EQ(jpeg.family, ArchiveFamily::kJpeg);
  EXPECT_FALSE(FindImageEntry(state, "nothing"));
  EXPECT_TRUE(state.music[0].path.empty());
}

TEST(MediaArchives, MissingOrDamagedFirstImageArchiveIsToldAndOthersStaySilent) {
  MemoryGameFiles files;
  MemoryDir game{files, "/game"};
  game.Write("qe_gra2.qrb", Media({{"bg", "x"}}));
  // Seven bytes, too short even for the 8-byte media header.
  game.Write("qe_bgm.qrb", "garbage");
  ArchiveState state;
  DiscFallback disc;
  // "NULL" becomes an empty directory, so the disc count set below has nowhere to look.
  disc.directory = DiscDirectoryFromSetting("NULL");
  disc.qedGra = 3;
  // Missing: no error, but no path either.
  EXPECT_TRUE(OpenMediaArchives(state, files, game.str(), disc).ok());
  EXPECT_TRUE(state.images[0].path.empty());
  EXPECT_TRUE(FindImageEntry(state, "bg"));
  EXPECT_EQ(state.music[0].count(), 0u);
  ASSERT_EQ(state.problems.size(), 1u);  // the garbage music archive; missing files are silent
  EXPECT_NE(state.problems[0].find("qe_bgm.qrb"), std::string::npos);

  // Damaged: the error names it; the other archives still open.
  game.Write("qe_gra.qrb", Media({{"bg", "x"}}).substr(0, 12));
  ArchiveState damaged;
  Status opened = OpenMediaArchives(damaged, files, game.str(), disc);
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error().find("/game/qe_gra.qrb: "), 0u) << opened.error();
  // A refused archive keeps its path, which tells it apart from a missing one.
  EXPECT_EQ(damaged.images[0].path, game.Path("qe_gra.qrb"));
  EXPECT_EQ(damaged.images[0].count(), 0u);
  // Found in qe_gra2.qrb, which opened despite the damage to the first archive.
  EXPECT_TRUE(FindImageEntry(damaged, "bg"));
  // One for the cut image archive and one for the garbage music archive, which is still in the
  // folder.
  EXPECT_EQ(damaged.problems.size(), 2u);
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
  // Returns a default DiscFallback changed by `setter`, so that each row names just the fields it
  // depends on.
  auto qed = [](auto setter) {
    DiscFallback d;
    setter(d);
    return d;
  };
  // In these rows a setting of N allows the disc for slots below N: with 2, effect slot 1 comes
  // from the disc and slot 2 is not found. Voices also need `onOpticalDisc`, and music needs no
  // setting. A copy in the game folder wins over the disc.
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
    MemoryGameFiles files;
    // Both folders live in the same file set, so the path alone separates them.
    MemoryDir game{files, "/game"}, discDir{files, "/media/disc"};
    if (c.inGame) game.Write(c.file, Media({{"e", "game"}}));
    if (c.onDisc) discDir.Write(c.file, Media({{"e", "disc"}}));
    DiscFallback disc = c.disc;
    // Has to come out as "/media/disc", the folder that `discDir` writes to.
    disc.directory = DiscDirectoryFromSetting("\\media\\disc\\");  // as an installer might write it
    ArchiveState state;
    (void)OpenMediaArchives(state, files, game.str(), disc);
    const ArchiveIndex& archive = FamilySlots(state, c.family)[c.slot];
    if (*c.expected == '\0') {
      EXPECT_TRUE(archive.path.empty()) << archive.path;
      EXPECT_EQ(archive.count(), 0u);
    } else {
      ASSERT_EQ(archive.count(), 1u);
      EXPECT_EQ(archive.path, (*c.expected == 'g' ? game : discDir).Path(c.file));
      // Refers to entry 0 directly, so the check does not depend on the lookup order between
      // archives.
      EXPECT_EQ(ReadRef(files, EntryRef{&archive, c.family, c.slot, 0}), c.expected);
    }
  }
}

TEST(DiscDirectory, SettingBecomesAPath) {
  // Trailing separators go, except that the root stays "/". The setting is Shift-JIS: replacing
  // backslashes before decoding would split the character 83 5C, and the last row adds a real
  // trailing backslash after it, which must still be dropped.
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
}

}  // namespace
}  // namespace qe
