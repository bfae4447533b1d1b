// qe image converts PNG and BMP files to packed pictures and back with the exact pixels, and
// qe pack does the same for the picture folders of a source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "data/archive_file.h"
#include "data/archives.h"
#include "data/memory_byte_source.h"
#include "gfx/bitmap.h"
#include "gfx/packed_image.h"
#include "platform/file_byte_source.h"
#include "platform/game_files.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/image_test_files.h"
#include "tests/tools/qe_command.h"
#include "tools/lib/packer.h"
#include "tools/lib/png_reader.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using testing::Bmp;
using testing::Png;
using testing::QeResult;
using testing::Quote;
using testing::ReadFile;
using testing::RunQe;
using testing::TempDir;
using namespace std::string_literals;

// A 7 x 5 picture of scattered bytes that hardly compress, as blue-green-red.
std::string SamplePixels() {
  // The generator starts afresh with the same seed, so repeated calls return the same 105 bytes;
  // the damaged picture test relies on this.
  std::mt19937 random(99);
  std::string bgr;
  for (int i = 0; i < 7 * 5 * 3; ++i) bgr += static_cast<char>(random());
  return bgr;
}

// The pixel bytes of a packed picture at `offset` of `source`, without row padding.
std::string DecodedPixels(const ByteSource& source, uint64_t offset = 0) {
  Bitmap bitmap;
  Result<PackedImageDecode> decoded = DecodePackedImage(source, offset, bitmap);
  EXPECT_TRUE(decoded) << decoded.error();
  if (!decoded) return "";
  // An incomplete decode is recorded as a failure, but the rows are still returned so the caller's
  // comparison shows how they differ.
  EXPECT_TRUE(decoded->complete) << decoded->stop;
  std::string out;
  for (int y = 0; y < bitmap.height(); ++y) {
    out.append(bitmap.Row(y), bitmap.Row(y) + bitmap.width() * 3);
  }
  return out;
}

// The temporary source lives until the call returns, which is long enough because the result is a
// string of its own.
std::string DecodedPixels(const std::string& file) {
  return DecodedPixels(MemoryByteSource(file));
}

// A file that ReadPng refuses fails the test and gives an empty string.
std::string PngPixels(const std::string& file) {
  Result<BgrPicture> read = ReadPng({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
  EXPECT_TRUE(read) << read.error();
  return read ? std::string(read->pixels.begin(), read->pixels.end()) : "";
}

// Both input files hold the same picture, so one set of expected pixels serves the packed file and
// the PNG decoded from it.
TEST(ImageCommand, EncodesPngAndBmpAndDecodesBackToTheSamePixels) {
  const std::string bgr = SamplePixels();
  std::string bmpRows;  // bottom row first, rows of 21 bytes padded to 24
  // The s suffix keeps the three zero bytes; a plain literal would end at the first and add
  // nothing. The loop begins with y = 4, bytes 84 to 104, because the height passed to Bmp is
  // positive.
  for (int y = 4; y >= 0; --y) bmpRows += bgr.substr(y * 21, 21) + "\0\0\0"s;
  TempDir dir;
  dir.Write("in.png", Png(7, 5, PNG_FORMAT_BGR, bgr));
  dir.Write("in.bmp", Bmp(7, 5, 24, bmpRows));
  // The second round reuses pic.qpi and out.png, so both commands must accept an output file that
  // is already there.
  for (const char* in : {"in.png", "in.bmp"}) {
    SCOPED_TRACE(in);
    QeResult encoded =
        RunQe("image encode " + Quote(dir.path() / in) + " " + Quote(dir.path() / "pic.qpi"));
    ASSERT_EQ(encoded.status, 0) << encoded.err;
    EXPECT_EQ(DecodedPixels(ReadFile(dir.path() / "pic.qpi")), bgr);

    QeResult decoded = RunQe("image decode " + Quote(dir.path() / "pic.qpi") + " " +
                             Quote(dir.path() / "out.png"));
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    EXPECT_EQ(PngPixels(ReadFile(dir.path() / "out.png")), bgr);
  }
}

TEST(ImageCommand, StoresJpegFilesAsTheyAreAndRefusesOthers) {
  TempDir dir;
  // Only the opening bytes look like a JPEG. With --jpeg that is enough and the file is stored
  // unchanged, while the plain encode below has to decode it and fails.
  const std::string jpeg = "\xFF\xD8\xFF\xE0\0\x10JFIF\0 and the rest"s;
  dir.Write("photo.jpg", jpeg);
  QeResult stored = RunQe("image encode --jpeg " + Quote(dir.path() / "photo.jpg") + " " +
                          Quote(dir.path() / "photo.out"));
  ASSERT_EQ(stored.status, 0) << stored.err;
  EXPECT_EQ(ReadFile(dir.path() / "photo.out"), jpeg);

  dir.Write("fake.jpg", Png(1, 1, PNG_FORMAT_RGB, "abc"));
  dir.Write("garbage.png", "not a picture");
  // Five bytes are too few for a packed header, and the expected message names the length, not the
  // foreign content.
  dir.Write("cut.qpi", ReadFile(dir.path() / "photo.jpg").substr(0, 5));
  // args leaves out the output path, which the loop adds to each command.
  struct Case {
    const char* what;
    std::string args;
    const char* error;
  } const cases[] = {
      {"--jpeg with a PNG", "encode --jpeg " + Quote(dir.path() / "fake.jpg"), "not a JPEG file"},
      {"a damaged JPEG", "encode " + Quote(dir.path() / "photo.jpg"), "JPEG picture"},
      {"not a picture", "encode " + Quote(dir.path() / "garbage.png"), "not a PNG or BMP"},
      {"a missing file", "encode " + Quote(dir.path() / "missing.png"), "missing.png"},
      {"a packed header cut short", "decode " + Quote(dir.path() / "cut.qpi"),
       "header is cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QeResult run = RunQe("image " + c.args + " " + Quote(dir.path() / "result"));
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    // A failed command must leave no output. The cases share one path, so a file left by one would
    // fail the following ones too.
    EXPECT_FALSE(fs::exists(dir.path() / "result"));
  }
}

TEST(ImageCommand, DecodingADamagedPictureWritesWhatDecodedAndFails) {
  TempDir dir;
  dir.Write("in.png", Png(7, 5, PNG_FORMAT_BGR, SamplePixels()));
  ASSERT_EQ(
      RunQe("image encode " + Quote(dir.path() / "in.png") + " " + Quote(dir.path() / "pic.qpi"))
          .status,
      0);
  const std::string packed = ReadFile(dir.path() / "pic.qpi");
  // The pixels hardly compress, so losing the last 10 bytes costs the end of the picture while the
  // first row, 21 of 105 bytes, is still there.
  dir.Write("cut.qpi", packed.substr(0, packed.size() - 10));
  QeResult run =
      RunQe("image decode " + Quote(dir.path() / "cut.qpi") + " " + Quote(dir.path() / "out.png"));
  // Unlike a header cut short, which leaves no file, this damage gives both a failing status and a
  // written picture.
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("damaged packed picture"), std::string::npos) << run.err;
  const std::string pixels = PngPixels(ReadFile(dir.path() / "out.png"));
  // The PNG keeps the full 7 x 5 size although part of the data is gone. The check also has to
  // come before the substr comparison means anything.
  ASSERT_EQ(pixels.size(), SamplePixels().size());
  EXPECT_EQ(pixels.substr(0, 21), SamplePixels().substr(0, 21));  // the first row decoded
}

TEST(PackPictures, PictureFoldersConvertPngAndBmpAndKeepTheRest) {
  const std::string bgr = SamplePixels();
  std::string bmpRows;
  for (int y = 4; y >= 0; --y) bmpRows += bgr.substr(y * 21, 21) + "\0\0\0"s;
  // The text after the opening bytes is no picture data, so finding it unchanged in the archive
  // shows that the pack copied it and did not convert it.
  const std::string packedAsIs = "QP\0\3 an already packed picture"s;
  const std::string jpeg = "\xFF\xD8\xFF\xDB the rest"s;
  TempDir src, out;
  src.Write("gra/bg.png", Png(7, 5, PNG_FORMAT_BGR, bgr));
  // The subfolder and the upper-case extension are deliberate: the file must still be converted,
  // and it is found below simply as EV.
  src.Write("gra2/sub/ev.BMP", Bmp(7, 5, 24, bmpRows));
  src.Write("gra3/old.qpi", packedAsIs);
  src.Write("gjp/photo.jpeg", jpeg);
  Status packed = PackGameFolder(src.str(), out.str());
  ASSERT_TRUE(packed) << packed.error();

  ArchiveState state;
  // The engine's own archive code opens the packed folder, so the test covers what the pack writes
  // and how the engine finds it.
  ASSERT_TRUE(OpenMediaArchives(state, SystemGameFiles(), out.str(), DiscFallback{}).ok());
  for (const char* name : {"BG", "EV"}) {
    SCOPED_TRACE(name);
    EntryRef ref = FindImageEntry(state, name);
    ASSERT_TRUE(ref);
    // The family is checked first because the archive and offset used next are read as those of an
    // image entry.
    ASSERT_EQ(ref.family, ArchiveFamily::kImage);
    // Decoded where the engine reads it: at the entry's offset in the archive file.
    Result<std::unique_ptr<ByteSource>> archive = FileByteSource::Open(ref.archive->path);
    ASSERT_TRUE(archive) << archive.error();
    EXPECT_EQ(DecodedPixels(**archive, ref.archive->offsets[ref.index]), bgr);
  }
  // These two were not converted, so whole entries are compared as raw bytes instead of decoded
  // pixels. The first element spells out std::pair, and the second takes its type from it.
  for (auto [name, bytes] : {std::pair{"OLD", packedAsIs}, {"PHOTO", jpeg}}) {
    SCOPED_TRACE(name);
    EntryRef ref = FindImageEntry(state, name);
    ASSERT_TRUE(ref);
    Result<std::vector<uint8_t>> entry = ReadEntry(SystemGameFiles(), *ref.archive, ref.index);
    ASSERT_TRUE(entry) << entry.error();
    EXPECT_EQ(std::string(entry->begin(), entry->end()), bytes);
  }
}

TEST(PackPictures, PicturesThatCannotBeConvertedStopThePack) {
  // file is the path inside the source folder; the first and third messages must repeat it, so the
  // user learns which picture stopped the pack.
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    const char* error;
  } const cases[] = {
      {"a PNG that is not one", "gra/bg.png", "text", "gra/bg.png: not a PNG or BMP file"},
      {"a BMP the reader refuses", "gra2/bg.bmp", Bmp(1, 1, 16, "xxxx"), "16-bit"},
      {"a JPEG that is not one", "gjp/bg.jpg", "text", "gjp/bg.jpg: not a JPEG file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir src, parent;
    src.Write(c.file, c.bytes);
    // The output folder does not exist yet, and its parent is a fresh folder of its own. The
    // parent being empty afterwards shows that neither the game nor a temporary file beside it was
    // left behind.
    Status packed = PackGameFolder(src.str(), (parent.path() / "game").string());
    ASSERT_FALSE(packed);
    EXPECT_NE(packed.error().find(c.error), std::string::npos) << packed.error();
    EXPECT_TRUE(fs::is_empty(parent.path()));
  }
}

}  // namespace
}  // namespace qe
