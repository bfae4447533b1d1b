// Finding a file a script names inside the game folder: plain names and sub-folders are
// found with their real path, missing ones are missing, and every way out of the folder is
// refused.
#include "platform/folder_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

namespace fs = std::filesystem;
using Kind = FolderFile::Kind;

TEST(FolderFileTest, NamesInsideTheFolderAreFoundAndWaysOutAreRefused) {
  TempDir outside;
  // The target really exists, so a refusal through a link comes from where it lies, not from its
  // absence.
  const std::string secret = outside.Write("secret.mp4", "outside");
  TempDir root;
  // The game folder sits one level below the temporary root, so "../game/op.mp4" leaves it and
  // comes back to a real file, and is still refused.
  const fs::path game = root.path() / "game";
  TempDir::WriteTo(game / "op.mp4", "movie");
  TempDir::WriteTo(game / "movies" / "ed.mp4", "movie");
  fs::create_directories(game / "empty");
  fs::create_symlink(game / "op.mp4", game / "inside-link.mp4");
  fs::create_symlink(secret, game / "outside-link.mp4");
  fs::create_directory_symlink(outside.path(), game / "elsewhere");
  // Found paths are compared in canonical form, since the temporary folder may itself be reached
  // through links. The link inside the folder therefore yields op.mp4's own path.
  const std::string real_op = fs::canonical(game / "op.mp4").string();

  struct Case {
    const char* name;
    Kind kind;
    std::string path;  // when found
  };
  // An empty name is merely missing, whereas an existing folder is refused, as is "movies/..",
  // which leads to the game folder itself.
  const Case cases[] = {
      {"op.mp4", Kind::kFound, real_op},
      {"movies/ed.mp4", Kind::kFound, fs::canonical(game / "movies" / "ed.mp4").string()},
      {"./op.mp4", Kind::kFound, real_op},
      {"inside-link.mp4", Kind::kFound, real_op},
      {"none.mp4", Kind::kMissing, ""},
      {"movies/none.mp4", Kind::kMissing, ""},
      {"", Kind::kMissing, ""},
      {"../game/op.mp4", Kind::kRefused, ""},
      {"movies/../../game/op.mp4", Kind::kRefused, ""},
      {"movies/..", Kind::kRefused, ""},
      {"/etc/hostname", Kind::kRefused, ""},
      {"outside-link.mp4", Kind::kRefused, ""},
      {"elsewhere/secret.mp4", Kind::kRefused, ""},
      {"empty", Kind::kRefused, ""},
      {"file://op.mp4", Kind::kRefused, ""},
      {"https://example.org/op.mp4", Kind::kRefused, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FolderFile found = FindFileInFolder(game.string(), c.name);
    EXPECT_EQ(found.kind, c.kind);
    EXPECT_EQ(found.path, c.path);
    // Only a refusal carries a reason; a missing file leaves both path and reason empty.
    EXPECT_EQ(found.reason.empty(), c.kind != Kind::kRefused);
  }
}

TEST(FolderFileTest, ANameWithANulByteIsRefused) {
  TempDir game;
  game.Write("op.mp4", "movie");
  // The explicit length, 6 + 1 + 4 = 11, keeps the NUL and what follows it. A C path call would
  // stop at the NUL and open op.mp4, which exists here.
  const std::string name("op.mp4\0.txt", 11);
  EXPECT_EQ(FindFileInFolder(game.str(), name).kind, Kind::kRefused);
}

}  // namespace
}  // namespace qe::testing
