/*
 * Pins down where characters land on the message page, when lines wrap and how the window state
 * changes. Feed sends each character to the backlog and then to PutCharacter, so one MessagePage
 * and one BacklogStore carry the cursor and the unfinished log line from call to call. The tests
 * compare the returned placement with the page cells, read back through PageTextLines, and with
 * the completed log lines. The remaining tests set the page fields directly and call the window,
 * name line, ruby and load repair functions.
 */
#include "text/message_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp932.h"
#include "text/backlog_store.h"

namespace qe {
namespace {

PageLayout TestLayout() {
  PageLayout layout;
  // The two modes get different offsets and pitches, so a position computed with the other mode's
  // values fails the comparison. Both wrap at column 40.
  layout.TXW_OFS_X = 20;
  layout.TXW_OFS_Y = 400;
  layout.TX_OFS_X = 10;
  layout.TX_OFS_Y = 5;
  layout.TX_PITCH_X = 12;
  layout.TX_PITCH_Y = 30;
  layout.MOJI_MAX_X = 40;
  layout.MOJI_MAX_Y = 5;
  layout.TX2_OFS_X = 50;
  layout.TX2_OFS_Y = 60;
  layout.TX2_PITCH_X = 13;
  layout.TX2_PITCH_Y = 31;
  layout.MOJI_MAX2_X = 40;
  layout.MOJI_MAX2_Y = 16;
  return layout;
}

// Feeds CP932 text the way the interpreter does: each character is logged, then placed.
std::vector<PutCharacterResult> Feed(MessagePage& page, BacklogStore& log, const PageLayout& layout,
                                     const std::string& sjis) {
  std::vector<PutCharacterResult> results;
  for (size_t i = 0; i < sjis.size();) {
    // Every byte from 0x80 up is taken as the first of a pair. The test strings must therefore
    // hold whole characters and no half-width katakana, which are single bytes in that range.
    int n = static_cast<uint8_t>(sjis[i]) >= 0x80 ? 2 : 1;
    AppendLogCharacter(log, sjis.data() + i, n);
    results.push_back(PutCharacter(page, log, layout, sjis.data() + i, n));
    i += n;
  }
  return results;
}

MessagePage OpenPageAt(int line, int column, bool novel = false) {
  MessagePage page;
  // With the window already open, PutCharacter keeps the given cursor. On a closed window it would
  // start a new page and move the cursor to the page start.
  page.windowOpen = true;
  page.novel = novel;
  page.line = line;
  page.column = column;
  return page;
}

TEST(PutCharacter, WrapsAtTheWrapColumnExceptHangingPunctuation) {
  struct Case {
    const char* what;
    bool novel;
    int column;
    const char* character;
    int placedLine;
    int placedColumn;
  };
  const Case cases[] = {
      {"last cell before the margin", false, 38, "あ", 3, 38},
      {"ordinary character at the margin", false, 40, "あ", 4, 2},
      {"one-byte character at the margin", false, 40, "a", 4, 2},
      {"full stop hangs at the margin", false, 40, "。", 3, 40},
      {"small tsu hangs one column later", false, 41, "ッ", 3, 41},
      {"closing bracket hangs", false, 40, "」", 3, 40},
      {"full stop two columns past wraps", false, 42, "。", 4, 2},
      {"opening bracket wraps without indent", false, 40, "「", 4, 0},
      {"novel mode wraps to column 0", true, 40, "あ", 4, 0},
      {"novel mode hangs too", true, 41, "、", 3, 41},
  };
  const PageLayout layout = TestLayout();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessagePage page = OpenPageAt(3, c.column, c.novel);
    BacklogStore log;
    auto results = Feed(page, log, layout, Sjis(c.character));
    ASSERT_EQ(results.size(), 1u);
    const PutCharacterResult& r = results[0];
    EXPECT_TRUE(r.placed);
    EXPECT_EQ(r.line, c.placedLine);
    EXPECT_EQ(r.column, c.placedColumn);
    const bool wraps = c.placedLine != 3;
    EXPECT_EQ(r.lineWrapped, wraps);
    EXPECT_EQ(page.wrapped, wraps);
    EXPECT_EQ(log.count, wraps ? 1 : 0);  // a wrap closes the backlog line
    // The returned point must belong to the cell after the wrap, not to the cursor position before
    // it.
    EXPECT_EQ(r.at, CellPosition(layout, c.novel, c.placedLine, c.placedColumn));
  }
}

TEST(PutCharacter, LaysOutTheFirstLineOfAPage) {
  struct Case {
    const char* what;
    bool novel;
    const char* text;
    int line;
    const char* expected;  // the line as the state dump shows it
  };
  const Case cases[] = {
      {"body text is indented one cell under the name line", false, "あい", 1, "  あい"},
      {"opening bracket keeps column 0", false, "「あ」", 1, "「あ」"},
      {"opening parenthesis keeps column 0", false, "（あ）", 1, "（あ）"},
      {"double bracket keeps column 0", false, "『あ』", 1, "『あ』"},
      {"a leading full-width space is kept on an unwrapped line", false, "　あ", 1, "  　あ"},
      {"novel mode starts at line 0 without indent", true, "あい", 0, "あい"},
  };
  const PageLayout layout = TestLayout();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessagePage page;
    page.novel = c.novel;
    BacklogStore log;
    Feed(page, log, layout, Sjis(c.text));
    auto lines = PageTextLines(page.chars);
    // Every line is compared, so a character that strays onto another line fails as well.
    for (int l = 0; l < kPageLines; ++l) {
      EXPECT_EQ(lines[l], l == c.line ? Sjis(c.expected) : "") << "line " << l;
    }
  }
}

TEST(PutCharacter, ContinuationLineIsIndentedAndDropsALeadingFullWidthSpace) {
  PageLayout layout = TestLayout();
  layout.MOJI_MAX_X = 6;
  MessagePage page;
  BacklogStore log;
  // あ い and the hanging 。 fill line 1; the space after them would start line 2.
  auto results = Feed(page, log, layout, Sjis("あい。　え"));
  EXPECT_FALSE(results[3].placed);
  EXPECT_TRUE(results[3].lineWrapped);
  // The dropped space does not count as a character on the page, which leaves あ, い, 。 and え.
  EXPECT_EQ(page.charsOnPage, 4);
  auto lines = PageTextLines(page.chars);
  EXPECT_EQ(lines[1], Sjis("  あい。"));
  EXPECT_EQ(lines[2], Sjis("  え"));

  // After the script line ends the next line is not a wrap: its leading space stays.
  EndTextLine(page, log);
  Feed(page, log, layout, Sjis("　お"));
  EXPECT_EQ(PageTextLines(page.chars)[3], Sjis("  　お"));
}

TEST(PutCharacter, WrappedLineLogsTheRowBeforeTheWrap) {
  PageLayout layout = TestLayout();
  layout.MOJI_MAX_X = 10;
  MessagePage page;
  BacklogStore log;
  Feed(page, log, layout, Sjis("あいうえおかき"));
  EndTextLine(page, log);
  // The character that wraps was logged before it was placed, so it ends the first row.
  EXPECT_EQ(BacklogCompletedLines(log),
            (std::vector<std::string>{Sjis("あいうえお"), Sjis("かき")}));
  EXPECT_EQ(page.line, 3);
  EXPECT_EQ(page.column, 0);
  EXPECT_FALSE(page.wrapped);
}

TEST(PutCharacter, WideSpacingAdvancesThreeColumnsInNormalModeOnly) {
  const PageLayout layout = TestLayout();
  for (bool novel : {false, true}) {
    SCOPED_TRACE(novel ? "novel" : "normal");
    MessagePage page = OpenPageAt(1, 4, novel);
    page.wide = true;
    BacklogStore log;
    auto results = Feed(page, log, layout, Sjis("aあb"));
    // In normal mode every character takes three columns, whatever its byte count: the columns are
    // 4, 7, 10 and then 13. Novel mode ignores the wide flag and advances by the byte count: 4, 5,
    // 7 and then 8.
    const int step_one = novel ? 1 : 3;
    const int step_two = novel ? 2 : 3;
    EXPECT_EQ(results[1].column, 4 + step_one);
    EXPECT_EQ(results[2].column, 4 + step_one + step_two);
    EXPECT_EQ(page.column, 4 + step_one + step_two + step_one);
  }
}

TEST(PutCharacter, NeverWritesOutsideThePage) {
  struct Case {
    const char* what;
    int wrapColumn;
    int line;
    int column;
    const char* character;
    bool placed;
  };
  // A wrap column of 120 lies beyond the last column, 99, so those cases reach the page edge
  // without wrapping first. A two-byte character needs both of its cells on the page, hence it
  // fits at 98 but not at 99.
  const Case cases[] = {
      {"last line, last cell", 120, 19, 98, "あ", true},
      {"two-byte character across the last column", 120, 19, 99, "あ", false},
      {"one-byte character in the last column", 120, 19, 99, "a", true},
      {"past the last column", 120, 5, 100, "a", false},
      {"wrap below the last line", 40, 19, 40, "あ", false},
      {"cursor below the page", 40, 25, 0, "a", false},
      {"negative line from a save", 40, -3, 4, "a", false},
      {"negative column from a save", 40, 4, -6, "a", false},
      {"no wrap column at all", 0, 18, 0, "a", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PageLayout layout = TestLayout();
    layout.MOJI_MAX_X = c.wrapColumn;
    MessagePage page = OpenPageAt(c.line, c.column);
    BacklogStore log;
    auto results = Feed(page, log, layout, Sjis(c.character));
    EXPECT_EQ(results[0].placed, c.placed);
    // A refused character leaves the count and the empty flag untouched, so a page that received
    // nothing still reads as empty.
    EXPECT_EQ(page.charsOnPage, c.placed ? 1 : 0);
    EXPECT_EQ(page.pageEmpty, !c.placed);
  }

  // A long run with a tiny wrap column walks off the bottom and stays there.
  PageLayout layout = TestLayout();
  layout.MOJI_MAX_X = 2;
  MessagePage page;
  BacklogStore log;
  std::string text;
  for (int i = 0; i < 60; ++i) text += Sjis("あ");
  Feed(page, log, layout, text);
  EXPECT_EQ(page.charsOnPage, kPageLines - 1);  // one per line, lines 1 to 19
  EXPECT_EQ(page.line, kPageLines);
}

TEST(PutCharacter, OpensAClosedWindowWithAFreshPage) {
  const PageLayout layout = TestLayout();
  MessagePage page;
  page.chars[5][7] = 'x';
  page.line = 5;
  page.column = 8;
  BacklogStore log;
  auto first = Feed(page, log, layout, "a")[0];
  EXPECT_TRUE(first.newPage);
  EXPECT_FALSE(first.newPageEffect.wasOpen);
  EXPECT_TRUE(first.newPageEffect.clearSpeaker);
  EXPECT_TRUE(page.windowOpen);
  EXPECT_EQ(page.chars[5][7], 0);
  EXPECT_EQ(first.line, 1);
  EXPECT_EQ(first.column, 2);
  // The window is open by now, so the second character continues the page.
  EXPECT_FALSE(Feed(page, log, layout, "b")[0].newPage);
}

TEST(MessageWindowState, OpenCloseNovelAndNewPage) {
  MessagePage page = OpenPageAt(4, 10);
  page.wide = true;
  page.colourTag = 3;
  page.pageEmpty = false;
  // The state functions return whether anything changed. Opening an open window returns false and
  // must leave the current page alone.
  EXPECT_FALSE(OpenWindowState(page));
  EXPECT_FALSE(page.pageEmpty);

  EXPECT_TRUE(CloseWindowState(page));
  EXPECT_FALSE(page.windowOpen);
  EXPECT_TRUE(page.pageEmpty);

  // Closing a closed window only resets the cursor.
  page.line = 2;
  page.column = 6;
  page.chars[2][0] = 'k';
  page.pageEmpty = false;
  EXPECT_FALSE(CloseWindowState(page));
  EXPECT_EQ(page.line, 0);
  EXPECT_EQ(page.column, 0);
  // Unlike the cursor, the text and the empty flag survive closing a window that is already
  // closed.
  EXPECT_EQ(page.chars[2][0], 'k');
  EXPECT_FALSE(page.pageEmpty);

  EXPECT_TRUE(OpenWindowState(page));
  EXPECT_TRUE(page.windowOpen);
  NewPageEffect effect = NewPage(page);
  EXPECT_TRUE(effect.wasOpen);
  EXPECT_EQ(page.chars[2][0], 0);

  page.chars[1][2] = 'z';
  // Setting the mode that is already active keeps the page text; only a real change of mode clears
  // it.
  EXPECT_FALSE(SetNovelModeState(page, false));
  EXPECT_EQ(page.chars[1][2], 'z');
  EXPECT_TRUE(SetNovelModeState(page, true));
  EXPECT_TRUE(page.novel);
  EXPECT_EQ(page.chars[1][2], 0);
  // In novel mode a new page leaves the speaker alone, while in normal mode it asks for the
  // speaker to be cleared.
  EXPECT_FALSE(NewPage(page).clearSpeaker);
}

TEST(MessagePage, NameLineIsCutAtACharacterBoundary) {
  MessagePage page;
  // The name is 121 bytes long. After "a" and 49 pairs, 99 bytes are used, and another pair would
  // not fit whole into the 100 columns.
  std::string name = "a";
  for (int i = 0; i < 60; ++i) name += Sjis("名");
  SetNameLine(page, name);
  std::string shown = NameLineText(page.chars);
  EXPECT_EQ(shown.size(), 99u);  // "a" and 49 two-byte characters
  EXPECT_EQ(shown, name.substr(0, 99));

  // The shorter name must not leave the tail of the longer one behind it.
  SetNameLine(page, Sjis("先生"));
  EXPECT_EQ(NameLineText(page.chars), Sjis("先生"));
  EXPECT_EQ(PageTextLines(page.chars)[0], Sjis("先生"));
}

TEST(MessagePage, RubyGoesAboveTheColumnTheNextCharacterTakes) {
  struct Case {
    const char* what;
    bool novel;
    int line;
    int column;
    int rubyLine;
    int rubyColumn;
  };
  // The ruby is placed before its base character is known, so hanging cannot be considered: from
  // column 40 on it always goes to the next line.
  const Case cases[] = {
      {"page start in normal mode leaves the name line", false, 0, 0, 1, 2},
      {"line start uses the indented column", false, 3, 0, 3, 2},
      {"middle of a line", false, 3, 8, 3, 8},
      {"at the wrap column the next line", false, 3, 40, 4, 2},
      {"after a one-byte hanging character the next line", false, 3, 41, 4, 2},
      {"after a two-byte hanging character the next line", false, 3, 42, 4, 2},
      {"novel mode past the wrap column", true, 3, 41, 4, 2},
      {"novel page start", true, 0, 0, 0, 2},
  };
  const PageLayout layout = TestLayout();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessagePage page = OpenPageAt(c.line, c.column, c.novel);
    ScreenPoint cell = CellPosition(layout, c.novel, c.rubyLine, c.rubyColumn);
    EXPECT_EQ(RubyPosition(page, layout), (ScreenPoint{cell.x + 3, cell.y - 7}));
  }
}

TEST(MessagePage, RepairAfterLoadBringsTheCursorBackOntoThePage) {
  // Values like these can come from a loaded save. The column is limited to one past the last
  // cell, a valid cursor position at which nothing more is placed.
  MessagePage page = OpenPageAt(-40, 5000);
  page.charsOnPage = -2;
  RepairPageAfterLoad(page);
  EXPECT_EQ(page.line, 0);
  EXPECT_EQ(page.column, kPageColumns);
  EXPECT_EQ(page.charsOnPage, 0);
}

}  // namespace
}  // namespace qe
