/*
 * Checks the text that documents an edit to a script: the history entry, the category picked for a
 * typed line, the marked block at the end of the source, the log line and the backup names. The
 * functions under test take values and return strings or lists, so no file is touched. Script text
 * is CP932, while the literals here are UTF-8 and are converted on the way in or out.
 */
#include "devtools/edit_history.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace qe {
namespace {

// A fixed time with single digits, so that the entries also show the padding to two places.
const CalendarTime kTime{2026, 3, 4, 5, 6, 7};

TEST(EditHistory, EntryListsCheckedCategoriesAndAChangedNote) {
  struct Case {
    int categories;
    const char* note;
    const char* expected;
  };
  // The categories are bits, and 63 sets all six. The note of the first case is the unchanged
  // default text, so it is left out, and an empty note adds no trailing blank.
  const Case cases[] = {
      {0, "申し送り事項", ";2026/03/04 05:06:07 ann [行:12]"},
      {kEditVariables | kEditBranches, "X", ";2026/03/04 05:06:07 ann [行:12][変数][分岐等] X"},
      {63, "", ";2026/03/04 05:06:07 ann [行:12][絵][コマンド][変数][文章][分岐等][その他]"},
      {kEditText, "交代", ";2026/03/04 05:06:07 ann [行:12][文章] 交代"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp932ToUtf8(HistoryEntry(kTime, "ann", 12, c.categories, Sjis(c.note))), c.expected)
        << c.categories;
  }
}

TEST(EditHistory, UserNameIsCutTo256Bytes) {
  // Of the 300 bytes 256 remain. The first check finds them directly before the line tag, the
  // second makes sure that there is not one more.
  const std::string entry = HistoryEntry(kTime, std::string(300, 'u'), 1, 0, "");
  EXPECT_NE(entry.find(std::string(256, 'u') + " ["), std::string::npos);
  EXPECT_EQ(entry.find(std::string(257, 'u')), std::string::npos);
}

TEST(EditHistory, TypedLineCategory) {
  struct Case {
    const char* line;
    int category;
  };
  // The leading character decides first: "spr" without a mark is plain text. Command names match
  // in any case, as "@Bg" shows, and one that is neither a picture nor a branch command counts as
  // a general command.
  const Case cases[] = {
      {"", 0},
      {"!v001=1", kEditVariables},
      {"@spr a", kEditPictures},
      {"*gra x", kEditPictures},
      {"@Bg x", kEditPictures},
      {"@if v1", kEditBranches},
      {"@music 3", kEditCommands},
      {"; note", kEditOther},
      {"{", kEditBranches},
      {"}:x", kEditBranches},
      {"こんにちは", kEditText},
      {"spr", kEditText},
  };
  for (const Case& c : cases) EXPECT_EQ(EditCategoryOfLine(Sjis(c.line)), c.category) << c.line;
}

// Converts each line to CP932, the form in which the functions look for the markers.
std::vector<std::string> Lines(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* l : utf8) out.push_back(Sjis(l));
  return out;
}

TEST(EditHistory, BlockReplacesTheOldOneAtTheEnd) {
  const char* start = ";◇◆編集履歴ここから◆◇";
  const char* end = ";◇◆編集履歴ここまで◆◇";
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // No block: one is appended.
      {Lines({"a", "b"}), Lines({"a", "b", start, ";new", end})},
      // A block in the middle goes; the new one stands at the end.
      {Lines({"a", start, ";old", end, "b"}), Lines({"a", "b", start, ";new", end})},
      // A start marker without an end marker stays with all after it.
      {Lines({"a", start, ";old"}), Lines({"a", start, ";old", start, ";new", end})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithHistoryBlock(c.lines, Lines({";new"})), c.expected);
  }
  // The limit keeps entries from the top of the block, so ";3" is dropped.
  EXPECT_EQ(HistoryEntriesIn(Lines({"a", start, ";1", ";2", ";3", end}), 2), Lines({";1", ";2"}));
  // Without both markers there is no block, so nothing is read as history.
  EXPECT_TRUE(HistoryEntriesIn(Lines({"a", start, ";1"}), 10).empty());
  EXPECT_TRUE(HistoryEntriesIn(Lines({"a", end, ";1"}), 10).empty());
}

TEST(EditHistory, LogLineAndBackupNames) {
  // Names are padded to 12 columns but never cut, so a longer one pushes the colon to the right.
  EXPECT_EQ(EditLogLine("MAIN", ";e"), "MAIN        : ;e");
  EXPECT_EQ(EditLogLine("A_VERY_LONG_NAME", ";e"), "A_VERY_LONG_NAME: ;e");
  EXPECT_EQ(BackupPath("/g/src/ev.s", 1), "/g/src/ev.BK1");
  // The dot in the folder name must not be taken for the start of an extension.
  EXPECT_EQ(BackupPath("/g/src.d/ev", 5), "/g/src.d/ev.BK5");
  // The steps run from the oldest backup to the source: BK4 moves to BK5 before BK3 moves to BK4,
  // and so on. In the reverse order each move would overwrite a backup that is still needed.
  const std::vector<RenameStep> steps = BackupRotation("/g/ev.s");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps.front().from, "");
  EXPECT_EQ(steps.front().to, "/g/ev.BK5");
  EXPECT_EQ(steps[1].from, "/g/ev.BK4");
  EXPECT_EQ(steps.back().from, "/g/ev.s");
  EXPECT_EQ(steps.back().to, "/g/ev.BK1");
}

}  // namespace
}  // namespace qe
