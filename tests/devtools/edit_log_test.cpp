// The edit log's save on real files: the history block, the five backups, "_EDITLOG.TXT", and
// a failed write that leaves the source and its backups as they were.
#include "devtools/edit_log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/edit_history.h"
#include "platform/cp932.h"
#include "tests/support/temp_dir.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// The input shared by all tests here. The last line of 2 is what puts "[行:2]" into each entry, and
// the text category is on from the start.
EditLogInput InputFor(const testing::TempDir& dir, std::vector<std::string> lines) {
  EditLogInput in;
  in.lines = std::move(lines);
  in.categories = kEditText;
  in.lastLine = 2;
  in.scriptName = "EV";
  in.sourcePath = (dir.path() / "src" / "ev.s").string();
  in.folder = (dir.path() / "src").string();
  in.user = "ann";
  return in;
}

// A fixed clock, so that the entry text can be compared exactly.
CalendarTime Noon() {
  return {2026, 1, 2, 12, 0, 0};
}

// Moves on by one byte after each match, so overlapping matches count too.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(EditLogSave, TwelveSavesKeepTenEntriesFiveBackupsAndTwelveLogLines) {
  testing::TempDir dir;
  dir.Write("src/ev.s", "first\r\n");
  std::vector<std::string> lines = {"first", "second"};
  // Each round is a new editing session that starts from the lines the last one wrote. These
  // already hold the history block, so the test also shows that blocks are replaced and not piled
  // up.
  for (int i = 1; i <= 12; ++i) {
    EditLog log(InputFor(dir, lines), SystemFileWriter(), Noon);
    log.SetNote("n" + std::to_string(i));
    ASSERT_TRUE(log.Save()) << log.View().problem;
    EXPECT_TRUE(log.logProblem().empty());
    lines = log.written();
  }
  const std::string source = testing::ReadFile(dir.path() / "src" / "ev.s");
  // Finding the text at position 0 makes this a check of how the file begins: the two script
  // lines, then the block, with CRLF line ends.
  EXPECT_EQ(source.rfind("first\r\nsecond\r\n" + HistoryStartMarker() + "\r\n", 0), 0u);
  EXPECT_TRUE(source.ends_with(HistoryEndMarker() + "\r\n"));
  // Twelve saves were made but the block holds ten entries, n3 to n12.
  EXPECT_EQ(Count(source, Sjis("[行:2]")), 10u);
  EXPECT_NE(source.find("n12\r\n"), std::string::npos);
  EXPECT_EQ(source.find("n2\r\n"), std::string::npos);  // the eleventh-newest is gone
  for (int n = 1; n <= 5; ++n)
    EXPECT_TRUE(fs::exists(dir.path() / "src" / ("ev.BK" + std::to_string(n))));
  EXPECT_FALSE(fs::exists(dir.path() / "src" / "ev.BK6"));
  // BK1 holds the file as it was before the last save.
  EXPECT_NE(testing::ReadFile(dir.path() / "src" / "ev.BK1").find("n11\r\n"), std::string::npos);
  // Unlike the block in the source, the log is not cut to ten entries.
  const std::string logText = testing::ReadFile(dir.path() / "src" / "_EDITLOG.TXT");
  EXPECT_EQ(Count(logText, "EV          : ;2026/01/02 12:00:00 ann"), 12u);
  EXPECT_EQ(logText.rfind("EV          : ", 0), 0u);
  EXPECT_NE(logText.find("n12\r\n"), std::string::npos);
  EXPECT_LT(logText.find("n12\r\n"), logText.find("n1\r\n"));  // newest first
}

TEST(EditLogSave, PreviewStartsWithTheNewEntryAndTheOldOnes) {
  testing::TempDir dir;
  dir.Write("src/ev.s", "x\r\n");
  EditLog log(InputFor(dir, {"x", HistoryStartMarker(), ";old", HistoryEndMarker()}),
              SystemFileWriter(), Noon);
  // One new entry and one old one, with the markers themselves left out.
  ASSERT_EQ(log.View().preview.size(), 2u);
  EXPECT_EQ(log.View().preview[1], ";old");
  EXPECT_EQ(log.View().note, DefaultHandOverNote());
  // The index counts the categories from 0, so 2 is variables and 3 is text. Turning text off
  // matters because the input starts with it on. The note is still the default and so does not
  // follow the tags.
  log.SetCategory(2, true);
  log.SetCategory(3, false);
  EXPECT_TRUE(Cp932ToUtf8(log.View().preview[0]).ends_with("[行:2][変数]"));
}

TEST(EditLogSave, ALinkedSourceIsNotReplacedAndNothingMoves) {
  testing::TempDir dir;
  dir.Write("elsewhere.s", "theirs\r\n");
  dir.Write("src/ev.BK1", "backup\r\n");
  // The source path is a link to a file outside the folder, which a careless save would write
  // through or replace.
  fs::create_symlink(dir.path() / "elsewhere.s", dir.path() / "src" / "ev.s");
  EditLog log(InputFor(dir, {"mine"}), SystemFileWriter(), Noon);
  EXPECT_FALSE(log.Save());
  EXPECT_FALSE(log.View().problem.empty());
  EXPECT_EQ(testing::ReadFile(dir.path() / "elsewhere.s"), "theirs\r\n");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "src" / "ev.s"));
  // The backups must not rotate for a save that fails, or each failed try would push out a good
  // backup.
  EXPECT_EQ(testing::ReadFile(dir.path() / "src" / "ev.BK1"), "backup\r\n");
  // An edit that was not saved must not appear in the log.
  EXPECT_FALSE(fs::exists(dir.path() / "src" / "_EDITLOG.TXT"));
}

TEST(EditLogSave, AMissingSourceIsToldAndNothingIsWritten) {
  testing::TempDir dir;
  // The folder exists, so only the missing source can be the reason for the failure.
  fs::create_directories(dir.path() / "src");
  EditLog log(InputFor(dir, {"mine"}), SystemFileWriter(), Noon);
  EXPECT_FALSE(log.Save());
  EXPECT_FALSE(log.View().problem.empty());
  EXPECT_FALSE(fs::exists(dir.path() / "src" / "ev.s"));
}

}  // namespace
}  // namespace qe
