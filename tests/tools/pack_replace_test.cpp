// Packing over an existing game folder: the new folder replaces the old one whole, keeps the
// player's files, drops stale archives, and a failed pack changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "data/archives.h"
#include "data/limits.h"
#include "platform/game_files.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/packer.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using namespace std::string_literals;

// Every entry below `dir`: file bytes, "<folder>" or "-> target" for a link, with permissions.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  // The map orders entries by path, so two snapshots compare equal whatever order the disk lists
  // them in.
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    // The link test comes first because is_directory() follows links: a link to a folder would
    // otherwise be recorded as "<folder>" and its target lost.
    std::string what = e.is_symlink()     ? "-> " + fs::read_symlink(e.path()).string()
                       : e.is_directory() ? "<folder>"
                                          : ReadFile(e.path());
    // symlink_status() gives the mode of the link itself; status() would report the mode of its
    // target.
    what += " mode " + std::to_string(static_cast<int>(e.symlink_status().permissions()));
    entries[e.path().lexically_relative(dir).string()] = what;
  }
  return entries;
}

// Reads one script back through the engine's archive functions and gives its stored text, each
// line ended by NUL. Failures come back as a marker in angle brackets, so an EXPECT_EQ on the
// result shows what went wrong instead of stopping the test.
std::string Script(const fs::path& game, const std::string& name) {
  ArchiveState state;
  // A successful open is not enough: the path of scripts[0] is tested as well, because it can be
  // empty after one.
  if (!OpenScriptArchiveIndex(state, SystemGameFiles(), game.string()) ||
      state.scripts[0].path.empty()) {
    return "<no qe_data.qrb>";
  }
  // The buffer has the full script buffer size; only the first *size bytes belong to the entry.
  std::vector<uint8_t> buffer(kScriptBufferBytes);
  Result<size_t> size = ReadScriptEntry(state, SystemGameFiles(), name, buffer);
  return !size ? "<missing>" : std::string(buffer.begin(), buffer.begin() + *size);
}

// A game folder as an earlier pack left it, with what the player and author added since.
struct PlayedGame {
  // `out` is built from `parent`, so `parent` must be declared before it. The game folder sits one
  // level down so that Beside() can see anything a pack leaves next to it.
  TempDir src, parent;
  fs::path out = parent.path() / "game";

  PlayedGame() {
    src.Write("scripts/main.s", "first\n");
    // The same script name as in scripts/, so a reader that honours the patch archive gets "patch"
    // and one that does not gets "first".
    src.Write("scripts2/main.s", "patch\n");
    src.Write("gra/bg.qpi", "picture");
    src.Write("files/movie.mpg", "movie 1");
    src.Write("files/old.mpg", "old movie");
    Status packed = PackGameFolder(src.str(), out.string());
    // EXPECT, not ASSERT: a fatal assertion returns from the function, which googletest does not
    // support in a constructor. A test therefore goes on even when this first pack failed.
    EXPECT_TRUE(packed) << packed.error();
    // Written after the pack, so nothing below has a counterpart in the source tree.
    TempDir::WriteTo(out / "save/save0.dat", "slot 0");
    TempDir::WriteTo(out / "save0.dat", "quick save");
    TempDir::WriteTo(out / "kaiso.dat", "recollection");
    TempDir::WriteTo(out / "qe_anim2.qrb", "stale archive");
    // The target is relative to the link's own folder, so the link still resolves if the whole
    // game folder is renamed or rebuilt elsewhere.
    fs::create_symlink("save/save0.dat", out / "latest");
    // Mode 0740 is not one a new folder usually gets, so a pack that recreates "save" without
    // copying its permissions shows up in Snapshot.
    fs::permissions(out / "save", fs::perms::owner_all | fs::perms::group_read);
  }
  // The order is whatever the directory iterator gives; a caller that expects more than one name
  // has to sort.
  std::vector<std::string> Beside() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(parent.path()))
      names.push_back(e.path().filename().string());
    return names;
  }
};

TEST(PackReplace, NewArchivesReplaceOldOnesAndPlayerFilesStay) {
  PlayedGame game;
  // The `s` suffix keeps the NUL in the expected string; a plain literal would end at "patch".
  EXPECT_EQ(Script(game.out, "main"), "patch\0"s);
  const auto before = Snapshot(game.out);

  // Without this folder the new pack has no patch scripts, so the qe_data2.qrb of the first pack
  // would hide the new main.s if it survived.
  fs::remove_all(game.src.path() / "scripts2");
  game.src.Write("scripts/main.s", "second\n");
  game.src.Write("files/movie.mpg", "movie 2");
  fs::remove(game.src.path() / "files/old.mpg");
  Status packed = PackGameFolder(game.src.str(), game.out.string());
  ASSERT_TRUE(packed) << packed.error();

  EXPECT_EQ(Script(game.out, "main"), "second\0"s);  // no stale qe_data2.qrb overrides it
  EXPECT_FALSE(fs::exists(game.out / "qe_data2.qrb"));
  EXPECT_FALSE(fs::exists(game.out / "qe_anim2.qrb"));
  EXPECT_EQ(ReadFile(game.out / "movie.mpg"), "movie 2");
  const auto after = Snapshot(game.out);
  for (const char* kept : {"save", "save/save0.dat", "save0.dat", "kaiso.dat", "latest",
                           // a plain file of an earlier pack cannot be told from one the
                           // author put there, so it stays too
                           "old.mpg"}) {
    SCOPED_TRACE(kept);
    // Must stop the test here, because at() below throws for a name that is not in the map.
    ASSERT_TRUE(after.contains(kept));
    // Compares bytes or link target together with the mode, so "save" has to keep 0740 and
    // "latest" has to stay a link.
    EXPECT_EQ(after.at(kept), before.at(kept));
  }
  // The parent holds nothing but the game folder, so no staging folder or backup was left behind.
  EXPECT_EQ(game.Beside(), std::vector<std::string>{"game"});
}

TEST(PackReplace, AFailedPackLeavesTheGameFolderAsItWas) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below can capture nothing. Each gets the game as
    // const because it changes files on disk, not members.
    void (*change)(const PlayedGame&);
    const char* expected;
    bool needsPermissions = false;
  };
  const Case cases[] = {
      {"a plain file too large to copy",
       [](const PlayedGame& g) {
         // Sparse, so no disk space is used; the copy fails after the archives are staged.
         g.src.Write("files/huge.mpg", "");
         // 2147483649 bytes, one more than 2 GiB.
         fs::resize_file(g.src.path() / "files/huge.mpg", (uintmax_t{1} << 31) + 1);
       },
       "huge.mpg: cannot read: file too large"},
      {"an unreadable plain file",
       [](const PlayedGame& g) {
         g.src.Write("files/locked.mpg", "x");
         // With no permission bits the open fails for an ordinary user, but root reads the file
         // all the same, hence the flag on this case.
         fs::permissions(g.src.path() / "files/locked.mpg", fs::perms::none);
       },
       "locked.mpg: cannot read: Permission denied", true},
      {"a plain file below a folder named like an archive",
       [](const PlayedGame& g) { g.src.Write("files/qe_gra.qrb/x.bmp", "x"); },
       "would put a folder where the archive qe_gra.qrb goes"},
      {"a plain file where the game folder has a folder",
       [](const PlayedGame& g) {
         // The folder holds a file of the player's, so replacing it by the movie would lose data.
         TempDir::WriteTo(g.out / "intro.mpg/note.txt", "mine");
         g.src.Write("files/intro.mpg", "movie");
       },
       "intro.mpg: is a folder where the pack writes a file"},
      {"a plain file below what is a file in the game folder",
       [](const PlayedGame& g) { g.src.Write("files/save0.dat/x", "x"); },
       "save0.dat: is a file where the pack writes a folder"},
      {"a bad script", [](const PlayedGame& g) { g.src.Write("scripts/main.s", "\xFF"); },
       "main.s:1:1: malformed UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsPermissions && testing::RunningAsRoot()) {
      std::cout << "skipped \"" << c.what << "\": permissions do not stop root\n";
      continue;
    }
    // A fresh game for each case, so the change of one case cannot cause the error of the next.
    PlayedGame game;
    game.src.Write("scripts2/main.s", "new patch\n");  // what the failed pack would have put
    c.change(game);
    // Taken after the change, because the intro.mpg case also writes into the game folder.
    const auto before = Snapshot(game.out);
    Status packed = PackGameFolder(game.src.str(), game.out.string());
    EXPECT_FALSE(packed);
    const std::string& error = packed.error();
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // Since the source now holds "new patch", even a replaced script archive alone would make the
    // snapshots differ.
    EXPECT_EQ(Snapshot(game.out), before);
    EXPECT_EQ(game.Beside(), std::vector<std::string>{"game"});
  }
}

TEST(PackReplace, TheGameFolderMayNotLieInTheSourceTree) {
  TempDir src;
  src.Write("gra/bg.qpi", "picture");
  // The source folder itself, a folder below it, and a path that names it again through "..". The
  // last two go through folders that do not exist, so the check cannot rely on the path being
  // there.
  for (const fs::path& out : {src.path(), src.path() / "files/game", src.path() / "game/.."}) {
    SCOPED_TRACE(out);
    const auto before = Snapshot(src.path());
    Status packed = PackGameFolder(src.str(), out.string());
    EXPECT_FALSE(packed);
    const std::string& error = packed.error();
    EXPECT_NE(error.find("cannot lie in the source tree"), std::string::npos) << error;
    // Covers the whole source tree, so not even an empty output folder may have been created
    // before the refusal.
    EXPECT_EQ(Snapshot(src.path()), before);
  }
}

TEST(PackReplace, AGameFolderGivenWithATrailingSlashOrThroughALinkIsReplacedInPlace) {
  PlayedGame game;
  // The target "game" is relative to the parent folder, so the link leads to game.out.
  fs::create_directory_symlink("game", game.parent.path() / "link");
  game.src.Write("scripts/main.s", "second\n");
  for (const std::string& out : {game.out.string() + "/", (game.parent.path() / "link").string()}) {
    SCOPED_TRACE(out);
    Status packed = PackGameFolder(game.src.str(), out);
    ASSERT_TRUE(packed) << packed.error();
    // Still "patch": scripts2 is in the source in this test and overrides the changed
    // scripts/main.s.
    EXPECT_EQ(Script(game.out, "main"), "patch\0"s);
    EXPECT_EQ(ReadFile(game.out / "save0.dat"), "quick save");
    // Renaming a new folder onto the link's path would replace the link and leave the real folder
    // old.
    EXPECT_TRUE(fs::is_symlink(game.parent.path() / "link"));
    std::vector<std::string> beside = game.Beside();
    // Directory order is unspecified, and here two names are expected.
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"game", "link"}));
  }
}

TEST(PackReplace, ScriptNamesUpToTheLimitPack) {
  TempDir src, out;
  // The longest name allowed; unlike the other tests here, the output is an empty folder that
  // exists already.
  const std::string name(kScriptNameMaxBytes, 's');
  src.Write("scripts/" + name + ".s", "longest\n");
  Status packed = PackGameFolder(src.str(), out.str());
  ASSERT_TRUE(packed) << packed.error();
  EXPECT_EQ(Script(out.path(), name), "longest\0"s);
}

}  // namespace
}  // namespace qe
