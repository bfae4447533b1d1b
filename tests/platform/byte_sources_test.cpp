// The two byte sources give the same bytes for the same reads, and refuse the same reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/memory_byte_source.h"
#include "platform/file_byte_source.h"
#include "platform/game_files.h"
#include "tests/support/temp_dir.h"

namespace qe {
namespace {

using testing::TempDir;

// Each byte is the digit of its own offset, so a read from the wrong place shows in the text. The
// closing NUL is not part of the 10 bytes.
constexpr char kContent[] = "0123456789";

// Turns a read into one comparable string. The buffer starts as question marks, so bytes that a
// successful read failed to fill would show up in the result.
std::string Read(const ByteSource& source, uint64_t offset, size_t size) {
  std::string out(size, '?');
  Status read = source.ReadAt(offset, std::span(reinterpret_cast<uint8_t*>(out.data()), size));
  return read ? out : "<error: " + read.error() + ">";
}

TEST(ByteSources, ReadExactRunsAndRefuseShortReads) {
  TempDir dir;
  const std::string path = dir.Write("f.bin", kContent);
  auto file = FileByteSource::Open(path);
  ASSERT_TRUE(file.ok()) << file.error();
  // Declared before both memory sources, so it outlives them; the second is built from a span over
  // these very bytes.
  const std::string content = kContent;
  MemoryByteSource owned(content);
  MemoryByteSource viewed(
      std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()));

  struct Case {
    uint64_t offset;
    size_t size;
    const char* expected;  // nullptr: an error
  };
  // An empty read is accepted at the end, offset 10, but refused beyond it at 11. The last two
  // guard against overflow: UINT64_MAX - 2 plus 4 wraps to 1, which a plain check of offset + size
  // against 10 would let through.
  const Case cases[] = {
      {0, 10, "0123456789"},
      {3, 4, "3456"},
      {9, 1, "9"},
      {10, 0, ""},
      {0, 0, ""},
      {8, 3, nullptr},
      {10, 1, nullptr},
      {11, 0, nullptr},
      {UINT64_MAX, 1, nullptr},
      {UINT64_MAX - 2, 4, nullptr},
  };
  const ByteSource* sources[] = {file->get(), &owned, &viewed};
  for (const ByteSource* source : sources) {
    EXPECT_EQ(source->Size(), 10u);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.size));
      std::string got = Read(*source, c.offset, c.size);
      if (c.expected) {
        EXPECT_EQ(got, c.expected);
      } else {
        EXPECT_TRUE(got.starts_with("<error: ")) << got;
      }
    }
  }
}

TEST(ByteSources, FileSourceOpensRegularFilesOnlyAndNoticesAShrunkFile) {
  TempDir dir;
  const std::string path = dir.Write("f.bin", kContent);
  std::filesystem::create_directories(dir.path() / "folder");
  EXPECT_FALSE(FileByteSource::Open((dir.path() / "folder").string()).ok());
  EXPECT_FALSE(FileByteSource::Open((dir.path() / "missing").string()).ok());

  auto file = FileByteSource::Open(path);
  ASSERT_TRUE(file.ok()) << file.error();
  // The file is cut after it was opened at 10 bytes. Offsets 0 to 3 still read, but a read of 2 to
  // 5 crosses the new end and has to fail, not return a partial result.
  std::filesystem::resize_file(path, 4);
  EXPECT_EQ(Read(**file, 0, 4), "0123");
  EXPECT_TRUE(Read(**file, 2, 4).starts_with("<error: ")) << "read past the shrunk end";
}

TEST(SystemGameFiles, TellFilesFromFoldersAndOrdinaryFoldersFromDiscs) {
  TempDir dir;
  const std::string path = dir.Write("qe_data.qrb", kContent);
  const GameFiles& files = SystemGameFiles();
  EXPECT_TRUE(files.IsFile(path));
  EXPECT_FALSE(files.IsFile(dir.str()));
  EXPECT_FALSE(files.IsFile(dir.str() + "/missing"));
  auto opened = files.Open(path);
  ASSERT_TRUE(opened.ok()) << opened.error();
  EXPECT_EQ((*opened)->Size(), 10u);
  // The question has no error result: an ordinary folder, an empty path and a missing one are each
  // answered with false.
  EXPECT_FALSE(files.IsOnOpticalDisc(dir.str()));
  EXPECT_FALSE(files.IsOnOpticalDisc(""));
  EXPECT_FALSE(files.IsOnOpticalDisc(dir.str() + "/missing"));
}

}  // namespace
}  // namespace qe
