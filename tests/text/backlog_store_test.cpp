/*
 * Checks how logged text becomes stored lines: text gathers in a line in progress, EndLogEntry
 * closes it, and completed lines read back oldest first. The cases cover the byte limit of a line,
 * the loss of the oldest line when the store is full, the copy made for a save and the repair of
 * counts after a load. Throughout, writePos counts bytes across lines of kBacklogLineBytes each,
 * so whatever lies beyond count complete lines is the pending text.
 */
#include "text/backlog_store.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/cp932.h"
#include "text/message_page.h"

namespace qe {
namespace {

std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

TEST(BacklogStore, CutsALineAt69BytesOnACharacterBoundary) {
  const std::string wide = Sjis("あ");
  struct Case {
    const char* what;
    std::string text;
    std::string kept;
  };
  // 34 two-byte characters take 68 bytes, leaving one: an x still fits there, a 35th wide
  // character does not. Once that character is dropped, a following x is refused too, although its
  // byte is free.
  const Case cases[] = {
      {"69 one-byte characters fit", Repeat("x", 70), Repeat("x", 69)},
      {"one byte and 34 two-byte characters fill it exactly", "x" + Repeat(wide, 34),
       "x" + Repeat(wide, 34)},
      {"a two-byte character is not split", Repeat(wide, 35), Repeat(wide, 34)},
      {"a one-byte character still fits after 34 two-byte ones", Repeat(wide, 34) + "x",
       Repeat(wide, 34) + "x"},
      {"nothing after a dropped character is kept", Repeat(wide, 34) + wide + "x",
       Repeat(wide, 34)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Per character, as the interpreter logs text, and as one text, as speaker names are.
    for (bool whole : {false, true}) {
      BacklogStore log;
      MessagePage page;
      if (whole) {
        AppendLogText(log, c.text);
      } else {
        for (size_t i = 0; i < c.text.size();) {
          // Taking any byte from 0x80 up as the first of a pair holds only because these texts are
          // ASCII and two-byte characters; a one-byte half-width katakana would be misread.
          int n = static_cast<uint8_t>(c.text[i]) >= 0x80 ? 2 : 1;
          AppendLogCharacter(log, c.text.data() + i, n);
          i += n;
        }
      }
      EXPECT_EQ(BacklogPendingBytes(log), static_cast<int>(c.kept.size()));
      EndLogEntry(log, page);
      EXPECT_EQ(BacklogLine(log, 0), c.kept);
      // The next line starts empty and takes text again.
      AppendLogText(log, "y");
      EndLogEntry(log, page);
      EXPECT_EQ(BacklogLine(log, 1), "y");
    }
  }
}

TEST(BacklogStore, KeepsTheNewest200Lines) {
  BacklogStore log;
  MessagePage page;
  for (int i = 0; i < 201; ++i) {
    AppendLogText(log, "line " + std::to_string(i));
    // Set again before each close, so the check below shows that EndLogEntry clears it.
    page.wrapped = true;
    EndLogEntry(log, page);
    EXPECT_FALSE(page.wrapped);
  }
  EXPECT_EQ(log.count, kBacklogLines);
  EXPECT_EQ(log.writePos, kBacklogLines * kBacklogLineBytes);
  auto lines = BacklogCompletedLines(log);
  ASSERT_EQ(lines.size(), 200u);
  EXPECT_EQ(lines.front(), "line 1");
  EXPECT_EQ(lines.back(), "line 200");

  // Text in progress at the full store goes to the newest line when it closes.
  AppendLogText(log, "last");
  // The 4 pending bytes lie past the 200 complete lines, at 14,000 + 4; nothing is evicted until
  // the line closes.
  EXPECT_EQ(log.writePos, kBacklogLines * kBacklogLineBytes + 4);
  EndLogEntry(log, page);
  EXPECT_EQ(BacklogLine(log, 0), "line 2");
  EXPECT_EQ(BacklogLine(log, 199), "last");
}

TEST(BacklogStore, TheSavedStoreHoldsTheLineInProgressWithinItsLines) {
  struct Case {
    int complete;         // lines complete before
    const char* pending;  // the line in progress
    int savedCount;
    const char* oldest;  // the oldest saved line
  };
  // A full store with pending text gives up its oldest line in the copy: 199 lines and "half" end
  // at 199 * 70 + 4 = 13,934. Without pending text all 200 stay, ending at exactly 14,000.
  const Case cases[] = {
      {200, "half", 199, "line 1"},
      {200, "", 200, "line 0"},
      {199, "half", 199, "line 0"},
      {0, "half", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.complete) + " lines and \"" + c.pending + "\"");
    BacklogStore log;
    MessagePage page;
    for (int i = 0; i < c.complete; ++i) WriteLogLine(log, page, "line " + std::to_string(i));
    AppendLogText(log, c.pending);
    const BacklogStore saved = BacklogForSave(log);
    EXPECT_EQ(saved.count, c.savedCount);
    const int pending_bytes = static_cast<int>(std::strlen(c.pending));
    EXPECT_EQ(saved.writePos, saved.count * kBacklogLineBytes + pending_bytes);
    // Within the 14,000 bytes of the saved lines, and the text is there.
    EXPECT_LE(saved.writePos, kBacklogLines * kBacklogLineBytes);
    EXPECT_EQ(std::string(saved.lines[saved.count].data()), c.pending);
    // With no complete line this must be empty even though "half" is pending, as BacklogLine does
    // not show text in progress.
    EXPECT_EQ(BacklogLine(saved, 0), c.oldest);
    if (c.complete > 0) {
      EXPECT_EQ(BacklogLine(saved, saved.count - 1), "line " + std::to_string(c.complete - 1));
    }
  }
}

TEST(BacklogStore, SpeakerAndVoiceLinesAreLinesOfTheirOwn) {
  BacklogStore log;
  MessagePage page;
  WriteLogLine(log, page, Sjis("先生"));
  AppendLogText(log, "abc");
  // Closes the pending "abc" as its own line before adding the voice line. The first call above
  // had nothing pending and adds no empty line.
  WriteLogLine(log, page, "@v001");
  AppendLogText(log, "def");
  EndLogEntry(log, page);
  EndLogEntry(log, page);  // a line closed with nothing in it stays as an empty line
  EXPECT_EQ(BacklogCompletedLines(log),
            (std::vector<std::string>{Sjis("先生"), "abc", "@v001", "def", ""}));
}

TEST(BacklogStore, CountsFromASaveAreBroughtBackIntoRange) {
  struct Case {
    int count;
    int writePos;
    int repairedCount;
    int pending;
  };
  // In order: too large a count, both values negative, 500 pending bytes cut to 69, a position
  // before the end of the complete lines (140 against 210) giving no pending text, and a valid
  // pair left alone.
  const Case cases[] = {
      {500, 3, 200, 0},  {-4, -100, 0, 0},      {3, 3 * 70 + 500, 3, 69},
      {3, 2 * 70, 3, 0}, {7, 7 * 70 + 5, 7, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << "/" << c.writePos);
    BacklogStore log;
    // No row holds a terminating zero, so reading back exactly 69 characters shows that line
    // length is bounded without one.
    for (auto& line : log.lines) line.fill('z');
    log.count = c.count;
    log.writePos = c.writePos;
    RepairBacklogAfterLoad(log);
    EXPECT_EQ(log.count, c.repairedCount);
    EXPECT_EQ(BacklogPendingBytes(log), c.pending);
    for (int i = 0; i < log.count; ++i) EXPECT_EQ(BacklogLine(log, i), std::string(69, 'z'));

    // Writers check the pair themselves too.
    log.count = c.count;
    // Puts the bad pair back after the repair, so AppendLogText meets it raw.
    log.writePos = c.writePos;
    MessagePage page;
    AppendLogText(log, "q");
    EndLogEntry(log, page);
    EXPECT_LE(log.count, kBacklogLines);
    // Pending bytes that were in range must survive ahead of the new "q"; where none were pending,
    // this compares two empty strings.
    EXPECT_EQ(BacklogLine(log, log.count - 1).substr(0, c.pending), std::string(c.pending, 'z'));
  }
}

}  // namespace
}  // namespace qe
