#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

// Every file left in a folder, by name.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The whole file, or an Error that names the path and why: missing, not a regular file, or
// over the bound the caller gives.
TEST(ReadWholeFile, ReadsWithinTheBoundOrSaysWhy) {
  TempDir dir;
  dir.Write("four.bin", std::string("a\0b\n", 4));
  fs::create_directories(dir.path() / "folder");
  struct Case {
    const char* name;
    uint64_t maxBytes;
    const char* reason;  // empty when the read succeeds
  };
  const Case cases[] = {
      {"four.bin", 4, ""},
      {"four.bin", 3, ": file too large"},
      {"missing.bin", 100, ": No such file or directory"},
      {"folder", 100, ": not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.maxBytes));
    const std::string path = (dir.path() / c.name).string();
    Result<std::string> read = ReadWholeFile(path, c.maxBytes);
    if (*c.reason == '\0') {
      ASSERT_TRUE(read) << read.error();
      EXPECT_EQ(*read, std::string("a\0b\n", 4));
    } else {
      ASSERT_FALSE(read);
      EXPECT_EQ(read.error(), path + c.reason);
    }
  }
}

// A file kept elsewhere through a link (a player's synced dotfiles): the write reaches it and
// the link stays, whether the link is relative, absolute or one of a chain.
TEST(WriteFileAtomically, WritesThroughSymbolicLinks) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> link;  // makes "game/file.ini" lead to "kept/file.ini"
  };
  const Case cases[] = {
      {"relative",
       [](const TempDir& d) {
         fs::create_symlink("../kept/file.ini", d.path() / "game/file.ini");
       }},
      {"absolute",
       [](const TempDir& d) {
         fs::create_symlink(d.path() / "kept/file.ini", d.path() / "game/file.ini");
       }},
      {"chain",
       [](const TempDir& d) {
         fs::create_symlink("file.ini", d.path() / "kept/middle.ini");
         fs::create_symlink("../kept/middle.ini", d.path() / "game/file.ini");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.Write("kept/file.ini", "old");
    fs::create_directories(dir.path() / "game");
    c.link(dir);
    std::vector<std::string> kept = Names(dir.path() / "kept");

    Status written = WriteFileAtomically((dir.path() / "game/file.ini").string(), "new");
    ASSERT_TRUE(written) << written.error();
    EXPECT_TRUE(fs::is_symlink(dir.path() / "game/file.ini"));
    EXPECT_EQ(ReadFile(dir.path() / "kept/file.ini"), "new");
    EXPECT_EQ(ReadFile(dir.path() / "game/file.ini"), "new");
    EXPECT_EQ(Names(dir.path() / "game"), std::vector<std::string>{"file.ini"});
    EXPECT_EQ(Names(dir.path() / "kept"), kept);  // no temporary file left behind
  }
}

TEST(WriteFileAtomically, LinksToNothingAndLoops) {
  TempDir dir;
  // A link to a file not made yet: the file is made where the link says.
  fs::create_directories(dir.path() / "kept");
  fs::create_symlink("kept/new.ini", dir.path() / "new.ini");
  Status written = WriteFileAtomically((dir.path() / "new.ini").string(), "made");
  ASSERT_TRUE(written) << written.error();
  EXPECT_TRUE(fs::is_symlink(dir.path() / "new.ini"));
  EXPECT_EQ(ReadFile(dir.path() / "kept/new.ini"), "made");

  // Links that lead to each other name no file: refused, and nothing is replaced.
  fs::create_symlink("b.ini", dir.path() / "a.ini");
  fs::create_symlink("a.ini", dir.path() / "b.ini");
  written = WriteFileAtomically((dir.path() / "a.ini").string(), "x");
  EXPECT_FALSE(written);
  EXPECT_NE(written.error().find("a.ini"), std::string::npos) << written.error();
  EXPECT_TRUE(fs::is_symlink(dir.path() / "a.ini"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "b.ini"));
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a.ini", "b.ini", "kept", "new.ini"}));
}

TEST(WriteFileAtomically, ReplacedFilesKeepTheirPermissions) {
  TempDir dir;
  const fs::path own = dir.path() / "own.ini", fresh = dir.path() / "fresh.ini";
  dir.Write("own.ini", "old");
  fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("own.ini", dir.path() / "link.ini");
  for (const fs::path& p : {own, dir.path() / "link.ini", fresh}) {
    Status written = WriteFileAtomically(p.string(), "new");
    ASSERT_TRUE(written) << written.error();
  }
  EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::others_read);
}

// Two folders trade places whole; a name that does not exist changes nothing and says why.
TEST(ExchangePaths, SwapsTwoFoldersOrFailsWithTheReason) {
  TempDir dir;
  dir.Write("a/which", "a");
  dir.Write("b/which", "b");
  dir.Write("b/only_b/x", "x");
  const Result<bool> swapped =
      ExchangePaths((dir.path() / "a").string(), (dir.path() / "b").string());
  ASSERT_TRUE(swapped.ok()) << swapped.error();
  if (!*swapped) GTEST_SKIP() << "this file system cannot exchange";
  EXPECT_EQ(ReadFile(dir.path() / "a/which"), "b");
  EXPECT_EQ(ReadFile(dir.path() / "b/which"), "a");
  EXPECT_TRUE(fs::exists(dir.path() / "a/only_b/x"));
  EXPECT_FALSE(fs::exists(dir.path() / "b/only_b"));

  const Result<bool> missing =
      ExchangePaths((dir.path() / "a").string(), (dir.path() / "none").string());
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("No such file"), std::string::npos) << missing.error();
  EXPECT_EQ(ReadFile(dir.path() / "a/which"), "b");
  EXPECT_FALSE(fs::exists(dir.path() / "none"));
}

TEST(CreateUniqueFolder, MakesANewFolderEachTimeOrSaysWhy) {
  TempDir dir;
  const std::string pattern = (dir.path() / "work-XXXXXX").string();
  const Result<std::string> first = CreateUniqueFolder(pattern);
  const Result<std::string> second = CreateUniqueFolder(pattern);
  ASSERT_TRUE(first.ok()) << first.error();
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_NE(*first, *second);
  EXPECT_TRUE(fs::is_directory(*first));
  EXPECT_TRUE(fs::is_directory(*second));
  EXPECT_EQ(fs::path(*first).parent_path(), dir.path());

  const Result<std::string> nowhere =
      CreateUniqueFolder((dir.path() / "none/work-XXXXXX").string());
  EXPECT_FALSE(nowhere.ok());
  EXPECT_FALSE(fs::exists(dir.path() / "none"));
}

// The mode a folder made by any means gets, as the standard library makes one.
TEST(DefaultFolderMode, IsTheModeOfANewFolder) {
  TempDir dir;
  fs::create_directory(dir.path() / "new");
  const fs::perms made = fs::status(dir.path() / "new").permissions();
  EXPECT_EQ(static_cast<fs::perms>(DefaultFolderMode()), made);
  EXPECT_EQ(DefaultFolderMode(), DefaultFolderMode());  // reading the mask leaves it as it was
}

}  // namespace
}  // namespace qe
