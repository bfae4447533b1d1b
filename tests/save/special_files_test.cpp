// The player's files in a game folder that the game controls: a link, a pipe, a device or a
// folder standing as a player file is never followed, never replaced and never blocks a read;
// temporary files a killed write left behind go with the next write of their file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_byte_source.h"
#include "platform/file_replace.h"
#include "platform/file_writer.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_dir.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

// Directory order is unspecified, so the names are sorted to compare with a fixed list. Links are
// listed under their own names, even when their target does not exist.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The parentheses matter: this is 2640 bytes of value 7, where braces would mean a list of two
// elements.
const std::vector<uint8_t> kNewBytes(2640, 7);

// Each case puts something in the place of the player file and then writes to it. A null reason
// means the write must succeed; otherwise the error must name both the path and the reason, and
// what stood there must not be replaced by a file.
TEST(PlayerFileWrites, NothingButOurRegularFileIsReplaced) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> make;  // what stands as game/kaiso.dat
    const char* reason;                        // in the refusal; nullptr: written
  };
  const Case cases[] = {
      {"nothing", [](const TempDir&) {}, nullptr},
      {"our file", [](const TempDir& d) { d.Write("game/kaiso.dat", "old"); }, nullptr},
      {"a link to a file outside",
       [](const TempDir& d) {
         fs::create_symlink(d.path() / "outside/letter.txt", d.path() / "game/kaiso.dat");
       },
       "symbolic link"},
      {"a link to nothing",
       [](const TempDir& d) {
         // A writer that followed this link would create outside/none.txt, which is why the loop
         // checks that the file does not exist.
         fs::create_symlink(d.path() / "outside/none.txt", d.path() / "game/kaiso.dat");
       },
       "symbolic link"},
      {"a link to a device",
       [](const TempDir& d) { fs::create_symlink("/dev/null", d.path() / "game/kaiso.dat"); },
       "symbolic link"},
      {"a pipe",
       [](const TempDir& d) {
         // A failed ASSERT returns from this lambda alone, not from the test, and needs the lambda
         // to return void.
         ASSERT_TRUE(testing::MakeFifo((d.path() / "game/kaiso.dat").string()));
       },
       "not a regular file"},
      {"a folder", [](const TempDir& d) { fs::create_directories(d.path() / "game/kaiso.dat"); },
       "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The folder is made for every case, because creating a link or a pipe does not create its
    // parent folder.
    fs::create_directories(dir.path() / "game");
    dir.Write("outside/letter.txt", "the player's own letter");
    c.make(dir);
    const std::string path = (dir.path() / "game/kaiso.dat").string();
    // Taken before the write, to compare with afterwards. It looks at the link itself, so it is
    // also true for a link to nothing.
    const bool was_link = fs::is_symlink(path);
    const Status written = SystemFileWriter().Replace(path, kNewBytes);
    EXPECT_EQ(ReadFile(dir.path() / "outside/letter.txt"), "the player's own letter");
    EXPECT_FALSE(fs::exists(dir.path() / "outside/none.txt"));
    if (c.reason == nullptr) {
      ASSERT_TRUE(written) << written.error();
      EXPECT_EQ(ReadFile(path), std::string(kNewBytes.begin(), kNewBytes.end()));
    } else {
      ASSERT_FALSE(written);
      EXPECT_NE(written.error().find(path), std::string::npos) << written.error();
      EXPECT_NE(written.error().find(c.reason), std::string::npos) << written.error();
      EXPECT_EQ(fs::is_symlink(path), was_link);
    }
    // Holds for refused and successful writes alike: a temporary file left in the folder would
    // show up as a second name.
    EXPECT_EQ(Names(dir.path() / "game"), std::vector<std::string>{"kaiso.dat"});
  }
}

// Only the last part of the path must not be a link. A save folder that is itself a link to a
// folder elsewhere is accepted, both by MakeFolder and on the way to the file.
TEST(PlayerFileWrites, AMovedSaveFolderStillWorks) {
  TempDir dir;
  fs::create_directories(dir.path() / "game");
  fs::create_directories(dir.path() / "other-disk/save");
  fs::create_directory_symlink(dir.path() / "other-disk/save", dir.path() / "game/save");
  FileWriter& writer = SystemFileWriter();
  ASSERT_TRUE(writer.MakeFolder((dir.path() / "game/save").string()));
  const Status written = writer.Replace((dir.path() / "game/save/save01.dat").string(), kNewBytes);
  ASSERT_TRUE(written) << written.error();
  // Asks through the real folder, so the bytes must have arrived at the link's target.
  EXPECT_EQ(fs::file_size(dir.path() / "other-disk/save/save01.dat"), kNewBytes.size());
}

TEST(PlayerFileWrites, ASaveFolderLinkedToItselfIsToldAsALoop) {
  TempDir dir;
  // A relative target is resolved from the folder that holds the link, so this link leads to
  // itself.
  fs::create_symlink("save", dir.path() / "save");
  const Status made = SystemFileWriter().MakeFolder((dir.path() / "save").string());
  ASSERT_FALSE(made);
  EXPECT_NE(made.error().find("Too many levels of symbolic links"), std::string::npos)
      << made.error();
}

TEST(PlayerFileReads, APipeOrADeviceIsRefusedWithoutWaiting) {
  TempDir dir;
  ASSERT_TRUE(testing::MakeFifo((dir.path() / "save0.dat").string()));
  // Links count by what they lead to when reading: this one reaches the pipe and the next a device
  // without end, and both give the same error as the pipe itself, unlike a write, which refuses
  // the link as such.
  fs::create_symlink("save0.dat", dir.path() / "save0.bak");
  fs::create_symlink("/dev/zero", dir.path() / "kaiso.dat");
  for (const char* name : {"save0.dat", "save0.bak", "kaiso.dat"}) {
    SCOPED_TRACE(name);
    // Before, opening the pipe waited for a writer for ever.
    Result<std::unique_ptr<ByteSource>> opened = FileByteSource::Open((dir.path() / name).string());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(), "not a regular file");
  }
}

// A leftover goes only if its name is the written file's name, the temporary mark and six
// characters, and it is a regular file that nobody holds locked. The first two files qualify,
// whatever their size; the others each miss one condition.
TEST(PlayerFileWrites, StaleTemporaryFilesGoWithTheNextWrite) {
  TempDir dir;
  const std::string stale = dir.Write("save0.dat.tmp-AbC123", std::string(10884, 'x'));
  const std::string stale2 = dir.Write("save0.dat.tmp-zzzzzz", "");
  const std::string live = dir.Write("save0.dat.tmp-LIVE00", "being written");
  // The lock stands for a second writer at work. It must be held until after Replace, or the file
  // would count as stale and be removed.
  testing::HeldFileLock writer_still_running(live);
  ASSERT_TRUE(writer_still_running.held());
  dir.Write("save0.bak.tmp-Other0", "another file's");
  dir.Write("save0.dat.tmp-toolong1", "not a name of ours");
  dir.Write("outside.txt", "kept");
  // The suffix has six characters, so the name fits; the link stays because it is not a regular
  // file, and its target must stay unchanged too.
  fs::create_symlink("outside.txt", dir.path() / "save0.dat.tmp-Linked");
  ASSERT_TRUE(SystemFileWriter().Replace((dir.path() / "save0.dat").string(), kNewBytes));
  // The expected names are in byte order, as Names sorts them: capitals come before small letters,
  // so LIVE00 precedes Linked.
  EXPECT_EQ(Names(dir.path()),
            (std::vector<std::string>{"outside.txt", "save0.bak.tmp-Other0", "save0.dat",
                                      "save0.dat.tmp-LIVE00", "save0.dat.tmp-Linked",
                                      "save0.dat.tmp-toolong1"}));
  EXPECT_EQ(ReadFile(dir.path() / "outside.txt"), "kept");
}

// An underscore is allowed among the six characters. Five or seven characters, a longer name in
// front or another file's name do not match, so cleaning up after one file cannot take another's
// temporaries.
TEST(TemporaryNames, AreTheFileNameAndSixCharacters) {
  EXPECT_TRUE(IsTemporaryNameOf("save0.dat.tmp-Ab12_z", "save0.dat"));
  EXPECT_FALSE(IsTemporaryNameOf("save0.dat.tmp-Ab12_", "save0.dat"));
  EXPECT_FALSE(IsTemporaryNameOf("save0.dat.tmp-Ab12_zz", "save0.dat"));
  EXPECT_FALSE(IsTemporaryNameOf("xsave0.dat.tmp-Ab12_z", "save0.dat"));
  EXPECT_FALSE(IsTemporaryNameOf("save0.bak.tmp-Ab12_z", "save0.dat"));
}

}  // namespace
}  // namespace qe
