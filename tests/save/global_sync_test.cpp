// The persistent global data on an engine: start-up reads "save0.dat" (or its previous good
// copy) and "kaiso.dat", and every synchronisation writes them and the global variables.
#include <gtest/gtest.h>

#include "save/global_flags.h"
#include "save/recollection_records.h"
#include "tests/save/save_game.h"

namespace qe {
namespace {

using testing::ReadFile;
using testing::TempDir;

std::string Bytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

class GlobalDataTest : public testing::SaveGameTest {
 protected:
  void StartGame() { Start({{"main", "text\n\\\n"}}); }
  Result<GlobalFlags> FileFlags() {
    const std::string file = ReadFile(GameFile("save0.dat"));
    return DecodeGlobalFlags({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
  }
};

TEST_F(GlobalDataTest, StartUpTakesTheFileOrItsPreviousGoodCopy) {
  struct Case {
    const char* name;
    bool mainWhole;
    bool backupWhole;
    bool fromBackup;  // the flags come from the copy (the file's own are lost)
    bool marksKept;
  };
  const Case cases[] = {
      {"a whole file", true, false, false, true},
      {"a damaged file and a whole copy", false, true, true, true},
      {"both damaged", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalFlags main;
    main.scenes.Set(11);
    main.readMarks.Set(500);
    GlobalFlags backup;
    backup.scenes.Set(22);
    backup.readMarks.Set(600);
    std::vector<uint8_t> main_file = EncodeGlobalFlags(main);
    std::vector<uint8_t> backup_file = EncodeGlobalFlags(backup);
    if (!c.mainWhole) main_file[10883] ^= 1;  // the checksum no longer matches
    if (!c.backupWhole) backup_file.resize(100);
    TempDir::WriteTo(dir_.path() / "game" / "save0.dat", Bytes(main_file));
    TempDir::WriteTo(dir_.path() / "game" / "save0.bak", Bytes(backup_file));
    StartGame();
    const VariableState& v = engine().vars;
    EXPECT_EQ(v.flagsE.Test(11), c.mainWhole);
    EXPECT_EQ(v.flagsE.Test(22), c.fromBackup);
    EXPECT_EQ(v.readMarks.Test(500) || v.readMarks.Test(600), c.marksKept);
    EXPECT_EQ(LogMentions("save0.dat"), !c.mainWhole);
    // The file is whole again and holds what memory holds.
    Result<GlobalFlags> written = FileFlags();
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(written->scenes.bytes, v.flagsE.bytes);
    EXPECT_EQ(written->readMarks.bytes, v.readMarks.bytes);
  }
}

TEST_F(GlobalDataTest, ADamagedFileIsReplacedWithoutLosingTheFlagsInMemory) {
  StartGame();
  VariableState& v = engine().vars;
  v.flagsE.Set(3);
  v.cgSeen.Set(4);
  v.recollection.Set(5);
  v.readMarks.Set(6);
  engine().SyncGlobalData(false);
  // The checksum is damaged and the copy too: memory keeps its unlocks, the read marks go.
  std::string file = ReadFile(GameFile("save0.dat"));
  file.back() ^= 0x40;
  TempDir::WriteTo(GameFile("save0.dat"), file);
  TempDir::WriteTo(GameFile("save0.bak"), "damaged");
  engine().SyncGlobalData(false);
  EXPECT_TRUE(v.flagsE.Test(3) && v.cgSeen.Test(4) && v.recollection.Test(5));
  EXPECT_FALSE(v.readMarks.Test(6));
  Result<GlobalFlags> written = FileFlags();
  ASSERT_TRUE(written) << written.error();
  EXPECT_TRUE(written->scenes.Test(3) && written->cgSeen.Test(4) && written->recollection.Test(5));
}

TEST_F(GlobalDataTest, TheCopyIsThePreviousGoodFile) {
  StartGame();
  engine().vars.flagsE.Set(1);
  engine().SyncGlobalData(false);
  const std::string first = ReadFile(GameFile("save0.dat"));
  engine().vars.flagsE.Set(2);
  engine().SyncGlobalData(false);
  EXPECT_EQ(ReadFile(GameFile("save0.bak")), first);
  EXPECT_NE(ReadFile(GameFile("save0.dat")), first);
}

TEST_F(GlobalDataTest, TheRecollectionFileIsMadeWhenMissingAndReadWhenThere) {
  StartGame();
  EXPECT_EQ(ReadFile(GameFile("kaiso.dat")), std::string(2640, '\0'));
  RecollectionRecords records;
  records.lines[2][3] = 41;
  records.names[2] = "SCENE";
  TempDir::WriteTo(GameFile("kaiso.dat"), Bytes(EncodeRecollectionRecords(records)));
  Boot();
  EXPECT_EQ(engine().saves.recollectionRecords.lines[2][3], 41);
  EXPECT_EQ(engine().saves.recollectionRecords.names[2], "SCENE");
  engine().saves.recollectionRecords.lines[0][0] = 7;
  engine().SyncGlobalData(false);
  const std::string file = ReadFile(GameFile("kaiso.dat"));
  EXPECT_EQ(file[0], 7);
  EXPECT_EQ(file[(2 * 50 + 3) * 4], 41);
}

TEST_F(GlobalDataTest, GlobalVariablesGoToTheSettings) {
  StartGame();
  engine().vars.G(3) = 77;
  engine().vars.G(9) = -5;
  engine().SyncGlobalData(false);
  EXPECT_EQ(StoredSetting("GV03"), 77);
  EXPECT_EQ(StoredSetting("GV09"), -5);
  EXPECT_EQ(StoredSetting("GV00"), -1);  // never changed, never written
  Boot();
  EXPECT_EQ(engine().vars.G(3), 77);
}

}  // namespace
}  // namespace qe
