// The persistent global data on an engine: start-up reads "save0.dat" (or its previous good
// copy) and "kaiso.dat", and every synchronisation writes them and the global variables.
#include <gtest/gtest.h>

#include <functional>

#include "save/global_flags.h"
#include "save/recollection_records.h"
#include "tests/save/save_game.h"
#include "tests/support/special_files.h"

namespace qe {
namespace {

using testing::ReadFile;
using testing::TempDir;

// Built from iterators, so zero bytes are kept and the result compares directly with what
// ReadFile() gives.
std::string Bytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

class GlobalDataTest : public testing::SaveGameTest {
 protected:
  void StartGame() { Start({{"main", "text\n\\\n"}}); }
  // Decodes what is on the disk, not what the engine holds, so a test sees what was really
  // written; a damaged file comes back as an error.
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
  // The copy is broken in the first case to show that a whole file needs no copy. In the second
  // the flags come from the copy alone: 22 is set and 11 is not.
  const Case cases[] = {
      {"a whole file", true, false, false, true},
      {"a damaged file and a whole copy", false, true, true, true},
      {"both damaged", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file and the copy set different bits (11 and 500 against 22 and 600), so each bit found
    // in memory tells which of them was read.
    GlobalFlags main;
    main.scenes.Set(11);
    main.readMarks.Set(500);
    GlobalFlags backup;
    backup.scenes.Set(22);
    backup.readMarks.Set(600);
    std::vector<uint8_t> main_file = EncodeGlobalFlags(main);
    std::vector<uint8_t> backup_file = EncodeGlobalFlags(backup);
    if (!c.mainWhole) main_file[10883] ^= 1;  // the checksum no longer matches
    // 100 bytes do not even hold the first block.
    if (!c.backupWhole) backup_file.resize(100);
    TempDir::WriteTo(dir_.path() / "game" / "save0.dat", Bytes(main_file));
    TempDir::WriteTo(dir_.path() / "game" / "save0.bak", Bytes(backup_file));
    // Start-up reads both files, so they must be in place before this call.
    StartGame();
    const VariableState& v = engine().vars;
    // `flagsE` is the engine's side of the file's `scenes` block.
    EXPECT_EQ(v.flagsE.Test(11), c.mainWhole);
    EXPECT_EQ(v.flagsE.Test(22), c.fromBackup);
    EXPECT_EQ(v.readMarks.Test(500) || v.readMarks.Test(600), c.marksKept);
    EXPECT_EQ(LogMentions("save0.dat"), !c.mainWhole);
    // The file is whole again and holds what memory holds.
    Result<GlobalFlags> written = FileFlags();
    // No synchronisation was asked for here: start-up itself has put the whole file back.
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
  // Puts the flags on the disk as well, so that what is spoilt below is a file that held them.
  engine().SyncGlobalData(false);
  // The checksum is damaged and the copy too, or both are deleted during play: memory keeps
  // everything, the read marks too, and a new file holds it.
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  // The cases run on one engine and build on each other: the second deletes the files that the
  // synchronisation of the first has made whole.
  const Case cases[] = {
      {"both damaged",
       [&] {
         std::string file = ReadFile(GameFile("save0.dat"));
         // The last byte belongs to the checksum, so the flags themselves stay as they were and
         // only the sum gives the damage away.
         file.back() ^= 0x40;
         TempDir::WriteTo(GameFile("save0.dat"), file);
         TempDir::WriteTo(GameFile("save0.bak"), "damaged");
       }},
      {"both deleted",
       [&] {
         std::filesystem::remove(GameFile("save0.dat"));
         std::filesystem::remove(GameFile("save0.bak"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    engine().SyncGlobalData(false);
    EXPECT_TRUE(v.flagsE.Test(3) && v.cgSeen.Test(4) && v.recollection.Test(5));
    EXPECT_TRUE(v.readMarks.Test(6));
    Result<GlobalFlags> written = FileFlags();
    ASSERT_TRUE(written) << written.error();
    EXPECT_TRUE(written->scenes.Test(3) && written->cgSeen.Test(4) &&
                written->recollection.Test(5) && written->readMarks.Test(6));
  }
}

TEST_F(GlobalDataTest, ARecollectionFileOfAnotherSizeGivesItsRecordsAndIsKeptAside) {
  RecollectionRecords records;
  records.lines[0][0] = 11;
  records.lines[0][49] = 12;
  records.lines[9][49] = 13;
  records.names[0] = "FIRST";
  records.names[1] = "SECOND";
  const std::string whole = Bytes(EncodeRecollectionRecords(records));
  struct Case {
    const char* name;
    std::string file;
    std::vector<int32_t> lines;      // records 0 entry 0, 0 entry 49, 9 entry 49
    std::vector<std::string> names;  // records 0 and 1
  };
  // An entry or a name counts only when it is there to its end. A cut at 198 leaves two bytes of
  // entry 49 (196-199), which reads as 0 and not as 12. The second name starts at 2064: six bytes
  // hold "SECOND" without its ending zero and give an empty name, the seventh completes it. Bytes
  // after 2640 are ignored.
  const Case cases[] = {
      {"longer", whole + std::string(100, '\x7f'), {11, 12, 13}, {"FIRST", "SECOND"}},
      {"shorter, in the lines", whole.substr(0, 198), {11, 0, 0}, {"", ""}},
      {"shorter, in the second name", whole.substr(0, 2064 + 6), {11, 12, 13}, {"FIRST", ""}},
      {"shorter, after the second name's end",
       whole.substr(0, 2064 + 7),
       {11, 12, 13},
       {"FIRST", "SECOND"}},
      {"empty", "", {0, 0, 0}, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The copy kept by the case before must go, or the check below could be looking at the wrong
    // file.
    std::filesystem::remove(GameFile("kaiso.dat.bad"));
    TempDir::WriteTo(dir_.path() / "game" / "kaiso.dat", c.file);
    StartGame();
    const RecollectionRecords& r = engine().saves.recollectionRecords;
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::vector<int32_t>{r.lines[0][0], r.lines[0][49], r.lines[9][49]}), c.lines);
    EXPECT_EQ((std::vector<std::string>{r.names[0], r.names[1]}), c.names);
    EXPECT_TRUE(LogMentions("kaiso.dat"));
    // The file as it was is kept; the file itself is whole again and holds what was read.
    EXPECT_EQ(ReadFile(GameFile("kaiso.dat.bad")), c.file);
    engine().SyncGlobalData(false);
    EXPECT_EQ(ReadFile(GameFile("kaiso.dat")), Bytes(EncodeRecollectionRecords(r)));
  }
}

TEST_F(GlobalDataTest, ARecollectionFileThatCannotBeKeptAsideIsNeverOverwritten) {
  const std::string odd(1000, '\x05');
  TempDir::WriteTo(dir_.path() / "game" / "kaiso.dat", odd);
  // A folder under the name of the kept copy leaves no place to put the odd file.
  std::filesystem::create_directories(dir_.path() / "game" / "kaiso.dat.bad");  // in the way
  StartGame();
  // Gives the synchronisation a change to write, so an untouched file means that the write was
  // held back.
  engine().saves.recollectionRecords.lines[1][1] = 99;
  engine().SyncGlobalData(false);
  EXPECT_EQ(ReadFile(GameFile("kaiso.dat")), odd);
  // The part that could be read is used all the same: four bytes of 0x05 make the first entry.
  EXPECT_EQ(engine().saves.recollectionRecords.lines[0][0], 0x05050505);
  EXPECT_TRUE(LogMentions("kaiso.dat is left as it is"));
}

TEST_F(GlobalDataTest, TheCopyIsThePreviousGoodFile) {
  StartGame();
  engine().vars.flagsE.Set(1);
  engine().SyncGlobalData(false);
  const std::string first = ReadFile(GameFile("save0.dat"));
  // A second flag makes the new file differ from the first, so the checks can tell the file from
  // its copy.
  engine().vars.flagsE.Set(2);
  engine().SyncGlobalData(false);
  EXPECT_EQ(ReadFile(GameFile("save0.bak")), first);
  EXPECT_NE(ReadFile(GameFile("save0.dat")), first);
}

TEST_F(GlobalDataTest, TheRecollectionFileIsMadeWhenMissingAndReadWhenThere) {
  StartGame();
  // Start-up alone creates the file, with empty records at its full size.
  EXPECT_EQ(ReadFile(GameFile("kaiso.dat")), std::string(2640, '\0'));
  RecollectionRecords records;
  records.lines[2][3] = 41;
  records.names[2] = "SCENE";
  TempDir::WriteTo(GameFile("kaiso.dat"), Bytes(EncodeRecollectionRecords(records)));
  // Starts again over the file just put there, so the records can only have come from it.
  Boot();
  EXPECT_EQ(engine().saves.recollectionRecords.lines[2][3], 41);
  EXPECT_EQ(engine().saves.recollectionRecords.names[2], "SCENE");
  engine().saves.recollectionRecords.lines[0][0] = 7;
  engine().SyncGlobalData(false);
  const std::string file = ReadFile(GameFile("kaiso.dat"));
  EXPECT_EQ(file[0], 7);
  // Entry 3 of record 2 lies at byte 412; its low byte comes first.
  EXPECT_EQ(file[(2 * 50 + 3) * 4], 41);
}

TEST_F(GlobalDataTest, PlayerFilesThatAreNotOursAreNeverFollowedNorWaitedFor) {
  const std::filesystem::path game = dir_.path() / "game";
  // As long as a real "kaiso.dat", so its size alone gives no reason to refuse it.
  const std::string letter(2640, 'L');  // the player's own file outside the game folder
  TempDir::WriteTo(dir_.path() / "outside" / "letter.txt", letter);
  // Packing and starting are separate here because the links and the pipe must lie in the folder
  // before start-up looks at it.
  Pack({{"main", "text\n\\\n"}});
  std::filesystem::create_symlink(dir_.path() / "outside" / "letter.txt", game / "kaiso.dat");
  ASSERT_TRUE(testing::MakeFifo((game / "save0.dat").string()));
  // The target is relative to the link's own folder, so the copy leads to the pipe.
  std::filesystem::create_symlink("save0.dat", game / "save0.bak");
  // Before, start-up waited for ever on the pipe and wrote zeros through the link.
  Boot();
  engine().vars.readMarks.Set(9);
  engine().SyncGlobalData(false);
  engine().SyncGlobalData(false);
  EXPECT_EQ(ReadFile(dir_.path() / "outside" / "letter.txt"), letter);
  // is_symlink() looks at the link itself: it was neither followed nor replaced by a new file.
  EXPECT_TRUE(std::filesystem::is_symlink(game / "kaiso.dat"));
  EXPECT_EQ(std::filesystem::status(game / "save0.dat").type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_symlink(game / "save0.bak"));
  EXPECT_TRUE(engine().vars.readMarks.Test(9));
  // One line for each refused file, however many synchronisations.
  int refusals = 0;
  for (const std::string& e : engine().errorLog.errors) {
    // A line that holds both phrases still counts once.
    refusals += e.find("not followed") != std::string::npos ||
                e.find("not a regular file;") != std::string::npos;
  }
  // The link at "save0.bak" adds nothing to the count.
  EXPECT_EQ(refusals, 2) << "kaiso.dat and save0.dat";
  // A save the player asks for into a slot that is a link is refused in a message box.
  std::filesystem::create_directories(game / "save");
  std::filesystem::create_symlink(dir_.path() / "outside" / "letter.txt",
                                  game / "save" / "save03.dat");
  EXPECT_FALSE(engine().SaveGame(3, true));
  ASSERT_FALSE(boxes_.shown().empty());
  EXPECT_NE(boxes_.shown().back().text.find("save03.dat"), std::string::npos);
  EXPECT_EQ(ReadFile(dir_.path() / "outside" / "letter.txt"), letter);
}

TEST_F(GlobalDataTest, GlobalVariablesGoToTheSettings) {
  StartGame();
  engine().vars.G(3) = 77;
  engine().vars.G(9) = -5;
  engine().SyncGlobalData(false);
  // The setting's name carries the variable's number in two digits.
  EXPECT_EQ(StoredSetting("GV03"), 77);
  EXPECT_EQ(StoredSetting("GV09"), -5);
  EXPECT_EQ(StoredSetting("GV00"), -1);  // never changed, never written
  Boot();
  EXPECT_EQ(engine().vars.G(3), 77);
}

}  // namespace
}  // namespace qe
