// qe new and shipping a game: a fresh skeleton packs, checks clean and plays at once; a shipped
// folder carries the engine, and its archive holds exactly the folder.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/qe_command.h"
#include "tools/lib/game_tarball.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using testing::Quote;
using testing::ReadFile;
using testing::RunQe;
using testing::TempDir;

// The qe program is run as a user would run it: new makes a source folder, pack turns it into a
// game, check reads the sources, and a headless run plays the result by script. The shipping tests
// then pack with the engine and compare the archive with the folder it came from. The last two
// tests call the tar and gzip functions directly, to reach links and piece sizes. Each test that
// touches the disk works in its own temporary folder, so none depends on another.
TEST(NewGame, ASkeletonPacksChecksCleanAndReachesItsFirstText) {
  TempDir dir;
  const fs::path src = dir.path() / "mygame";
  const fs::path game = dir.path() / "mygame-game";
  auto made = RunQe("new " + Quote(src));
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_TRUE(fs::is_regular_file(src / "README.md"));

  auto packed = RunQe("pack " + Quote(src) + " " + Quote(game));
  ASSERT_EQ(packed.status, 0) << packed.err;
  EXPECT_EQ(packed.err, "");  // not even a warning
  auto checked = RunQe("check " + Quote(src) + " --warnings-as-errors");
  EXPECT_EQ(checked.status, 0) << checked.out;
  EXPECT_EQ(checked.out, "");

  // Each state command records one snapshot after until-stop has reached a stop. The first click
  // leaves the opening page for the choice list and the second picks a plate, giving the three
  // states examined below.
  auto run = testing::RunHeadless(game.string(),
                                  "until-stop\nstate\nclick 400 300\n"
                                  "until-stop\nstate\nclick 400 186\n"
                                  "until-stop\nstate\n");
  EXPECT_EQ(run.exitCode, 0);
  // The states are indexed from here on, so a run that ended early has to stop the test.
  ASSERT_EQ(run.states.size(), 3u);
  const auto& first = run.states[0];
  EXPECT_EQ(first["messageBoxes"].size(), 0u);
  EXPECT_EQ(first["errors"].size(), 0u) << first["errors"];
  EXPECT_EQ(first["waitKind"], 1);  // stopped at the end of the first page
  const auto& lines = first["page"]["lines"];
  EXPECT_EQ(lines[0], "案内");
  // Whole rows of text, not a character per row.
  EXPECT_EQ(lines[1], "  ようこそ。これは qe new が作ったゲームです。");
  // The choice list is up and its first plate takes the click.
  EXPECT_NE(run.states[1]["choiceMode"], 0);
  EXPECT_EQ(run.states[2]["choiceMode"], 0);
  EXPECT_EQ(run.states[2]["page"]["lines"][1], "  もう一度どうぞ。V001 は1です。");
}

TEST(NewGame, RefusesAFolderThatIsNotEmpty) {
  TempDir dir;
  dir.Write("taken/notes.txt", "mine");
  dir.Write("file", "x");
  // One target is a folder with something in it, the other a plain file; the whole of the error
  // output is compared, so no other line may appear.
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"taken", ": the folder is not empty; give a new folder or an empty one"},
      {"file", ": is there and is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = dir.path() / c.name;
    auto made = RunQe("new " + Quote(target));
    EXPECT_EQ(made.status, 1);
    EXPECT_EQ(made.err, "qe new: " + target.string() + c.message + "\n");
  }
  EXPECT_EQ(ReadFile(dir.path() / "taken/notes.txt"), "mine");
  // The count shows that the refused command added nothing beside the user's file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "taken"), {}), 1);
}

TEST(ShipGame, WithEngineCopiesTheRunnableProgramAndTheArchiveHoldsTheFolder) {
  TempDir dir;
  const fs::path src = dir.path() / "g";
  const fs::path out = dir.path() / "release";
  const fs::path tarball = dir.path() / "release.tar.gz";
  ASSERT_EQ(RunQe("new " + Quote(src)).status, 0);
  auto packed =
      RunQe("pack --with-engine " + Quote(src) + " " + Quote(out) + " --archive " + Quote(tarball));
  ASSERT_EQ(packed.status, 0) << packed.err;
  const fs::path engine = out / "qengine";
  ASSERT_TRUE(fs::is_regular_file(engine));
  EXPECT_EQ(ReadFile(engine), ReadFile(QENGINE));
  // Equal bytes are not enough to start the program; the copy must also keep its execute
  // permission.
  EXPECT_NE(fs::status(engine).permissions() & fs::perms::owner_exec, fs::perms::none);

  // The archive unpacks to the same folder, byte for byte.
  const fs::path unpacked = dir.path() / "unpacked";
  fs::create_directory(unpacked);
  // The system's tar unpacks the archive, so the format is judged by a program other than the one
  // that wrote it.
  const std::string untar = "tar -xzf " + Quote(tarball) + " -C " + Quote(unpacked);
  ASSERT_EQ(std::system(untar.c_str()), 0);
  for (const auto& e : fs::recursive_directory_iterator(out)) {
    // The archive puts everything under the name of the output folder: release/qengine in it
    // stands for qengine in out.
    const fs::path copy = unpacked / "release" / e.path().lexically_relative(out);
    SCOPED_TRACE(copy.string());
    ASSERT_TRUE(fs::exists(copy));
    if (e.is_regular_file()) {
      EXPECT_EQ(ReadFile(copy), ReadFile(e.path()));
      EXPECT_EQ(fs::status(copy).permissions(), fs::status(e.path()).permissions());
    }
  }
  // The loop finds only files missing from the archive; equal counts also rule out extra ones.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(unpacked / "release"), {}),
            std::distance(fs::recursive_directory_iterator(out), {}));
}

TEST(ShipGame, MistakesAreRefusedWithTheReason) {
  TempDir dir;
  const fs::path src = dir.path() / "g";
  ASSERT_EQ(RunQe("new " + Quote(src)).status, 0);
  // Files under files/ go into the game under their own names, so this one would land where the
  // pack puts the engine.
  dir.Write("g/files/qengine", "an old copy");
  const fs::path out = dir.path() / "out";
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  // The first case names a source folder that does not exist and still gets the message about the
  // option, so the command line is judged before the folder is read. It ends with status 2,
  // against 1 for a problem in the sources.
  const Case cases[] = {
      {"pack " + Quote(dir.path() / "x") + " " + Quote(out) + " --archive a.tar.gz", 2,
       "qe pack: --archive ships the game and needs --with-engine\n"},
      {"pack --with-engine " + Quote(src) + " " + Quote(out), 1,
       "qe pack: " + (src / "files/qengine").string() +
           ": is in the way of qengine, which the pack adds\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    auto packed = RunQe(c.args);
    EXPECT_EQ(packed.status, c.status);
    EXPECT_EQ(packed.err, c.message);
    // Both mistakes must be found before the output folder is created.
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST(ShipGame, TheArchiveStoresNoLinkAndNeverWritesThroughOne) {
  TempDir dir;
  dir.Write("game/qe_data.qrb", "data");
  dir.Write("secret", "not for the archive");
  // The link leads out of the game folder, so following it would put an outside file into the
  // archive.
  fs::create_symlink(dir.path() / "secret", dir.path() / "game/link");
  TarballResult result;
  Result<std::string> tar = BuildGameTar((dir.path() / "game").string(), &result);
  ASSERT_TRUE(tar) << tar.error();
  // The tar is not compressed, so file contents and path names can be searched for directly.
  EXPECT_EQ(tar->find("not for the archive"), std::string::npos);
  EXPECT_NE(tar->find("game/qe_data.qrb"), std::string::npos);
  // The link is left out without failing the build, but it has to be reported.
  ASSERT_EQ(result.skipped.size(), 1u);
  EXPECT_NE(result.skipped[0].find("a symbolic link, not followed"), std::string::npos);

  // An archive path that is a link is refused, and what it names stays.
  fs::create_symlink(dir.path() / "secret", dir.path() / "out.tar.gz");
  Result<TarballResult> written =
      WriteGameTarball((dir.path() / "game").string(), (dir.path() / "out.tar.gz").string());
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(dir.path() / "secret"), "not for the archive");
  // Nor may the archive lie in the folder it packs.
  EXPECT_FALSE(
      WriteGameTarball((dir.path() / "game").string(), (dir.path() / "game/self.tar.gz").string()));
}

// The archive's compression hands zlib its input in pieces (zlib counts in 32 bits, so a large
// game's tar goes through so); the pieces join into one gzip stream of all the bytes.
TEST(ShipGame, TheCompressionTakesItsInputInPiecesAndKeepsEveryByte) {
  std::string bytes;
  // The largest product, 199999 * 7919, is about 1.58 billion and still fits in an int.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>((i * 7919) % 251);
  // Pieces of 7 leave a last one of 3 bytes and pieces of 65536 a last one of 3392, so short final
  // pieces are covered too.
  for (const size_t piece : {size_t{1}, size_t{7}, size_t{65536}, kGzipPiece}) {
    SCOPED_TRACE(piece);
    const Result<std::string> gz = GzipBytes(bytes, piece);
    ASSERT_TRUE(gz) << gz.error();
    z_stream z{};
    // 15 is the largest window and adding 16 makes zlib expect a gzip header and trailer.
    ASSERT_EQ(inflateInit2(&z, 15 + 16), Z_OK);
    // The spare byte lets a stream that holds too much show up as a longer result.
    std::string back(bytes.size() + 1, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz->data()));
    z.avail_in = static_cast<uInt>(gz->size());
    z.next_out = reinterpret_cast<Bytef*>(back.data());
    z.avail_out = static_cast<uInt>(back.size());
    // Z_STREAM_END comes only after the trailer's checksum and length have matched. Were each
    // piece a stream of its own, inflate would stop after the first and back would be too short.
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    back.resize(z.total_out);
    inflateEnd(&z);
    EXPECT_EQ(back, bytes);
  }
}

}  // namespace
}  // namespace qe
