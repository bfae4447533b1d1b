/*
 * Packs small source trees into game folders and checks the result from several sides: through the
 * engine's archive functions, through the qe command, and by comparing the files themselves.
 * WriteSampleTree supplies the input of the first three tests, and the others write just the files
 * they need. Where a pack should succeed, the test asserts that before it reads the output, since
 * everything after depends on it. The error table packs into a path that does not exist yet, so an
 * empty parent folder proves that nothing was written.
 */
#include "tools/lib/packer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/archive_file.h"
#include "data/archives.h"
#include "platform/game_files.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/qe_command.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using testing::QeResult;
using testing::Quote;
using testing::ReadFile;
using testing::RunQe;
using testing::TempDir;
using namespace std::string_literals;

// Seven bytes with a NUL in the middle and a 0xFF at the end, so text handling or a stop at NUL
// anywhere on the way would change it. The `s` suffix keeps the part after the NUL.
const std::string kPicture = "\x89PNG\0\x01\xFF"s;

// Besides plain entries the tree holds what a pack must sort out: a CR LF line end, a missing
// final line end, subfolders, a patch script that differs in case from the one it overrides, and
// three files that go into no archive (main.s.bak, .gitkeep and README).
void WriteSampleTree(const TempDir& src) {
  src.Write("scripts/main.s", "こんにちは\r\n*gra bg\n");
  src.Write("scripts/sub/_config.s", "TITLE:デモ");
  src.Write("scripts/main.s.bak", "old");
  src.Write("scripts2/MAIN.S", "patched\n");
  src.Write("gra/bg.qpi", kPicture);
  src.Write("gra/sub/ev 01.qpi", "ev");
  src.Write("gra/.gitkeep", "");
  src.Write("bgm/track01.wady", "music");
  src.Write("files/movie.mpg", "movie");
  src.Write("files/sub/panic.bmp", "BM");
  src.Write("README", "not packed");
}

TEST(Pack, BuildsAGameFolderTheEngineReads) {
  TempDir src, out;
  WriteSampleTree(src);
  Status packed = PackGameFolder(src.str(), out.str());
  ASSERT_TRUE(packed) << packed.error();

  const GameFiles& files = SystemGameFiles();
  ArchiveState state;
  ASSERT_TRUE(OpenScriptArchiveIndex(state, files, out.str()).ok());
  // The index gives names in upper case and in byte order, where 'M' (0x4D) comes before '_'
  // (0x5F). The subfolder is not part of the name, and main.s.bak is absent.
  EXPECT_EQ(state.scripts[0].Names(), (std::vector<std::string>{"MAIN", "_CONFIG"}));
  std::vector<uint8_t> buffer(kScriptBufferBytes);
  Result<size_t> size = ReadScriptEntry(state, files, "main", buffer);
  ASSERT_TRUE(size.ok()) << size.error();
  // The lower-case lookup finds MAIN.S from scripts2, not the main.s of the base archive.
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + *size), "patched\0"s);
  // Entry 1 of the base archive is _CONFIG. It is read by index here, past the script lookup, to
  // see the bytes as stored.
  size = ReadEntryInto(files, state.scripts[0], 1, buffer);
  ASSERT_TRUE(size.ok()) << size.error();
  // Script bytes are stored negated. ReadScriptEntry above returned readable text, but
  // ReadEntryInto does not undo the negation, so the test has to.
  NegateBytes(std::span(buffer).first(*size));
  // The source had no final line end, yet the stored line ends in NUL, and the Japanese text is
  // now two bytes a character.
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + *size), "TITLE:\x83\x66\x83\x82\0"s);

  ASSERT_TRUE(OpenMediaArchives(state, files, out.str(), DiscFallback{}).ok());
  EXPECT_EQ(state.images[0].Names(), (std::vector<std::string>{"BG", "EV 01"}));
  EntryRef ref = FindImageEntry(state, "Bg");
  // The reference must be checked before its archive pointer is used below.
  ASSERT_TRUE(ref);
  Result<std::vector<uint8_t>> picture = ReadEntry(files, *ref.archive, ref.index);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(std::string(picture->begin(), picture->end()), kPicture);
  EXPECT_TRUE(FindEntry(state, ArchiveFamily::kMusic, "TRACK01"));

  EXPECT_EQ(ReadFile(out.path() / "movie.mpg"), "movie");
  EXPECT_EQ(ReadFile(out.path() / "sub/panic.bmp"), "BM");
  EXPECT_FALSE(fs::exists(out.path() / "README"));
  // The tree has no gra2 folder, so no second image archive may appear.
  EXPECT_FALSE(fs::exists(out.path() / "qe_gra2.qrb"));
}

TEST(Pack, ListAndExtractShowWhatWasPacked) {
  TempDir src, out;
  WriteSampleTree(src);
  Status packed = PackGameFolder(src.str(), out.str());
  ASSERT_TRUE(packed) << packed.error();

  // Opened just to learn the real offsets, so the expected listing does not depend on the size of
  // the archive's directory.
  Result<ArchiveIndex> opened = OpenArchiveIndex(
      SystemGameFiles(), (out.path() / "qe_gra.qrb").string(), ArchiveLayout::kMedia);
  ASSERT_TRUE(opened.ok()) << opened.error();
  const ArchiveIndex& gra = *opened;
  QeResult list = RunQe("list " + Quote(out.path() / "qe_gra.qrb"));
  EXPECT_EQ(list.status, 0) << list.err;
  // The listing shows names as stored, in lower case, though the index reports them in upper case.
  // The sizes are the 7 bytes of kPicture and the 2 of "ev".
  EXPECT_EQ(list.out, "bg\t" + std::to_string(gra.offsets[0]) + "\t7\nev 01\t" +
                          std::to_string(gra.offsets[1]) + "\t2\n");

  // Reads qe_data.qrb alone, so the text is the one from scripts/, not the patch. With --utf8 each
  // stored NUL comes out as a line feed, and the CR of the source is gone.
  QeResult source = RunQe("extract " + Quote(out.path() / "qe_data.qrb") + " MAIN --utf8");
  EXPECT_EQ(source.status, 0) << source.err;
  EXPECT_EQ(source.out, "こんにちは\n*gra bg\n");
  QeResult raw =
      RunQe("extract " + Quote(out.path() / "qe_data.qrb") + " main " + Quote(out.path() / "m"));
  EXPECT_EQ(raw.status, 0) << raw.err;
  // Without --utf8 the file gets the stored form: CP932 text with a NUL after each line.
  EXPECT_EQ(ReadFile(out.path() / "m"), "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\0*gra bg\0"s);
  QeResult picture = RunQe("extract " + Quote(out.path() / "qe_gra.qrb") + " BG");
  EXPECT_EQ(picture.out, kPicture);

  QeResult missing = RunQe("extract " + Quote(out.path() / "qe_data.qrb") + " nothere");
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find("no entry named \"nothere\""), std::string::npos) << missing.err;
  // A media archive read with the script layout must be refused, not listed as nonsense.
  QeResult wrongLayout = RunQe("list --script " + Quote(out.path() / "qe_gra.qrb"));
  EXPECT_NE(wrongLayout.status, 0);
}

TEST(Pack, SameInputGivesTheSameBytes) {
  TempDir a, b, outA, outB;
  WriteSampleTree(a);
  // The same files created in the opposite order.
  std::vector<std::pair<std::string, std::string>> files;
  // The order in which files are created can change the order in which a directory lists them.
  // Writing the second tree in reverse checks that the packer does not pass that order on to its
  // archives.
  for (const auto& e : fs::recursive_directory_iterator(a.path())) {
    if (e.is_regular_file())
      files.emplace_back(fs::relative(e.path(), a.path()).string(), ReadFile(e.path()));
  }
  // Sorting through reverse iterators leaves the list in descending order.
  std::sort(files.rbegin(), files.rend());
  for (const auto& [rel, bytes] : files) b.Write(rel, bytes);
  // Pairs of addresses, because a pair made from the folders themselves would hold copies.
  for (const auto& [from, to] : {std::pair{&a, &outA}, std::pair{&b, &outB}}) {
    Status packed = PackGameFolder(from->str(), to->str());
    ASSERT_TRUE(packed) << packed.error();
  }
  size_t compared = 0;
  for (const auto& e : fs::recursive_directory_iterator(outA.path())) {
    if (!e.is_regular_file()) continue;
    auto rel = fs::relative(e.path(), outA.path());
    EXPECT_EQ(ReadFile(e.path()), ReadFile(outB.path() / rel)) << rel;
    ++compared;
  }
  // The count keeps the loop from passing on an empty folder. The archives come from scripts,
  // scripts2, gra and bgm.
  EXPECT_EQ(compared, 6u);  // four archives and two plain files
}

TEST(Pack, Cp932SourcesFollowTheTreeSetting) {
  TempDir src, out;
  // Byte 0x83 cannot start a UTF-8 character, so the default encoding fails at the very first
  // column. The second byte, 0x5C, is a backslash in ASCII and must not be treated as one.
  const std::string sjis = "\x83\x5C\x83\x74\x83\x67\n";  // "ソフト"
  src.Write("scripts/main.s", sjis);
  Status packed = PackGameFolder(src.str(), out.str());
  EXPECT_FALSE(packed);  // not UTF-8
  EXPECT_NE(packed.error().find("main.s:1:1: malformed UTF-8"), std::string::npos)
      << packed.error();

  // Also checks that a comment line and an upper-case encoding name are accepted.
  src.Write("qe-source.ini", "# tree settings\n[source]\nencoding = CP932\n");
  packed = PackGameFolder(src.str(), out.str());
  ASSERT_TRUE(packed) << packed.error();
  ArchiveState state;
  ASSERT_TRUE(OpenScriptArchiveIndex(state, SystemGameFiles(), out.str()).ok());
  std::vector<uint8_t> buffer(kScriptBufferBytes);
  Result<size_t> size = ReadScriptEntry(state, SystemGameFiles(), "main", buffer);
  ASSERT_TRUE(size.ok()) << size.error();
  // The text passes through unchanged; only the line end becomes NUL.
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + *size), "\x83\x5C\x83\x74\x83\x67\0"s);
}

TEST(Pack, ErrorsNameTheFileAndWriteNothing) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* expected;
  };
  std::string overBuffer;  // 140 lines of 2,001 bytes each once stored
  for (int i = 0; i < 140; ++i) overBuffer += std::string(2000, 'x') + '\n';
  // The long script name has 28 one-byte letters and "あ", which is three bytes in UTF-8 but two in
  // CP932. That makes 29 characters but 30 stored bytes, one over the limit, so counting
  // characters would let it through.
  const Case cases[] = {
      {"character without CP932 code",
       {{"scripts/main.s", "ok\nab😀\n"}},
       "scripts/main.s:2:3: character U+1F600 has no CP932 code"},
      {"names equal but for case",
       {{"scripts/Main.s", "a"}, {"scripts/sub/main.s", "b"}},
       "same entry name"},
      {"names equal but for extension",
       {{"gra/bg.pic", "a"}, {"gra/bg.qpi", "b"}},
       "same entry name"},
      {"unknown folder", {{"scirpts/main.s", "a"}}, "scirpts: not a folder of a source tree"},
      {"script name too long",
       {{"scripts/" + std::string(kScriptNameMaxBytes - 1, 'n') + "\xE3\x81\x82.s", "a"}},
       "at most 29 bytes"},
      {"script over the script buffer",
       {{"scripts/main.s", overBuffer}},
       "scripts/main.s: script is 280140 bytes once converted"},
      {"unknown setting", {{"qe-source.ini", "encodin = utf-8\n"}}, "qe-source.ini:1: unknown key"},
      {"plain file over an archive",
       {{"files/qe_gra.qrb", "x"}},
       "would overwrite the archive qe_gra.qrb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir src, parent;
    src.Write("gra/bg.qpi", kPicture);  // a good archive that must not be written either
    for (const auto& [rel, bytes] : c.files) src.Write(rel, bytes);
    // Not created here, so that the check for an empty parent below also covers the game folder.
    const fs::path out = parent.path() / "game";
    Status packed = PackGameFolder(src.str(), out.string());
    EXPECT_FALSE(packed);
    const std::string& error = packed.error();
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(parent.path()));  // neither the game folder nor a staging folder
  }
}

TEST(Pack, CommandFailsWithTheSameMessage) {
  TempDir src, parent;
  src.Write("scripts/main.s", std::string(3000, 'x'));
  QeResult run = RunQe("pack " + Quote(src.path()) + " " + Quote(parent.path() / "game"));
  EXPECT_NE(run.status, 0);
  // The column is that of the first byte past the limit of 2047, while the message gives the full
  // length of the line.
  EXPECT_NE(run.err.find("main.s:1:2048: line is 3000 bytes"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(parent.path() / "game"));
}

TEST(Pack, LinkedPlainFilesAreCopiedUnderTheirOwnName) {
  TempDir src, elsewhere, parent;
  elsewhere.Write("movies/op.mpg", "opening");
  src.Write("gra/bg.qpi", kPicture);
  fs::create_directories(src.path() / "files/movie");
  fs::create_symlink(elsewhere.path() / "movies/op.mpg", src.path() / "files/movie/op.mpg");
  const fs::path out = parent.path() / "game";
  Status packed = PackGameFolder(src.str(), out.string());
  ASSERT_TRUE(packed) << packed.error();
  EXPECT_EQ(ReadFile(out / "movie/op.mpg"), "opening");
  // ReadFile follows links, so the content check above would pass for a copied link too.
  EXPECT_FALSE(fs::is_symlink(out / "movie/op.mpg"));
  EXPECT_EQ(ReadFile(elsewhere.path() / "movies/op.mpg"), "opening");
  // The two entries are the folder "movies" and its file: the pack neither added anything beside
  // the link's target nor took anything away.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(elsewhere.path()), {}), 2);
}

}  // namespace
}  // namespace qe
