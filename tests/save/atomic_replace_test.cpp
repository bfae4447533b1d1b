// Replacing a file whole: a disk that fails at any step leaves the old file as it was and no
// temporary file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "platform/file_writer.h"
#include "tests/save/failing_disk.h"
#include "tests/support/temp_dir.h"

namespace qe {
namespace {

using testing::FailingSteps;
using testing::ReadFile;
using testing::TempDir;

// Returns bare names, without sorting; directory order is unspecified, so comparing the result
// with a list is reliable only for a single expected file.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.push_back(e.path().filename().string());
  }
  return names;
}

// The factor 7 is odd, so the bytes run through all 256 values before repeating (1, 8, 15, ...),
// and a lost or doubled byte shifts everything after it.
std::vector<uint8_t> NewBytes(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  return bytes;
}

TEST(AtomicReplace, AFailureAtAnyStepKeepsTheOldFile) {
  const std::vector<uint8_t> bytes = NewBytes(220738);
  struct Case {
    const char* name;
    FailingSteps::Step step;
    size_t afterBytes;
  };
  // The byte count matters only for the write step: the disk fails once that many bytes are taken.
  // 220737 is one less than the full size, the last point at which a write can still fail.
  const Case cases[] = {
      {"no temporary file", FailingSteps::Step::kCreate, 0},
      {"the first byte", FailingSteps::Step::kWrite, 0},
      {"after one byte", FailingSteps::Step::kWrite, 1},
      {"after a block", FailingSteps::Step::kWrite, 4096},
      {"in the middle", FailingSteps::Step::kWrite, 110000},
      {"before the last byte", FailingSteps::Step::kWrite, 220737},
      {"the flush", FailingSteps::Step::kFlush, 0},
      {"the close", FailingSteps::Step::kClose, 0},
      {"the rename", FailingSteps::Step::kRename, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case keeps one failure's leftovers out of the next listing.
    TempDir dir;
    const std::string path = dir.Write("save03.dat", "the previous play");
    FailingSteps steps(c.step, c.afterBytes);
    Status replaced = ReplaceFileContents(steps, path, bytes);
    ASSERT_FALSE(replaced);
    // The message must name the target file, not just a temporary one, and carry the system's
    // reason.
    EXPECT_NE(replaced.error().find(path), std::string::npos) << replaced.error();
    EXPECT_NE(replaced.error().find("No space left on device"), std::string::npos)
        << replaced.error();
    EXPECT_EQ(ReadFile(path), "the previous play");
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"save03.dat"});
    if (c.step == FailingSteps::Step::kWrite) {
      // Shows that the failure struck at the intended byte and that nothing more was written
      // afterwards.
      EXPECT_EQ(steps.written(), c.afterBytes);
    }
  }
}

TEST(AtomicReplace, ANewFileReplacesTheOldOneWhole) {
  TempDir dir;
  const std::string path = dir.Write("save0.dat", "old");
  // At 1000 bytes a write this takes at least eleven writes, the last of 884 bytes, so the writer
  // has to continue after a short write.
  const std::vector<uint8_t> bytes = NewBytes(10884);
  // A disk that takes at most 1000 bytes a write still gets every byte.
  FailingSteps steps(FailingSteps::Step::kNone, 0, 1000);
  ASSERT_TRUE(ReplaceFileContents(steps, path, bytes));
  const std::string read = ReadFile(path);
  EXPECT_EQ(std::vector<uint8_t>(read.begin(), read.end()), bytes);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"save0.dat"});
  // The contents would read back correctly even without a flush, so it is asked for separately.
  EXPECT_TRUE(steps.flushed());
}

TEST(FileWriter, MakesFoldersAndRemovesFiles) {
  TempDir dir;
  FileWriter& writer = SystemFileWriter();
  const std::string folder = (dir.path() / "save").string();
  ASSERT_TRUE(writer.MakeFolder(folder));
  ASSERT_TRUE(writer.MakeFolder(folder));  // already there
  const std::string file = dir.Write("save/save01.dat", "x");
  ASSERT_TRUE(writer.Remove(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  // Removing what is not there counts as success, so callers need not check first.
  EXPECT_TRUE(writer.Remove(file));  // gone already
  // An existing folder is accepted, but a plain file of that name is an error.
  const std::string blocker = dir.Write("plain", "a file");
  Status made = writer.MakeFolder(blocker);
  ASSERT_FALSE(made);
  EXPECT_NE(made.error().find("plain: Not a directory"), std::string::npos) << made.error();
}

}  // namespace
}  // namespace qe
