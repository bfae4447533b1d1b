// The backlog view's layout: the rows shown at each scroll offset, the thumb, and how the
// arrows, the bar and the wheel move the offset.
#include "text/backlog_view.h"

#include <gtest/gtest.h>

#include <string>

#include "text/message_page.h"

namespace qe {
namespace {

// Lines are numbered from 0 in the order written, so a row's text tells which line it shows, even
// after old ones were evicted.
BacklogStore Store(int lines, const std::string& prefix = "line ") {
  BacklogStore log;
  MessagePage page;
  for (int i = 0; i < lines; ++i) WriteLogLine(log, page, prefix + std::to_string(i));
  return log;
}

TEST(BacklogView, TwelveLinesShowFromTheTopWithNoThumbWhateverTheControlsDo) {
  const BacklogStore log = Store(12);
  struct Case {
    const char* name;
    int scroll;
  };
  // Twelve lines fit in the 29 rows, so 0 is the only offset and every control must return it.
  for (const Case& c : {Case{"opened", 0}, Case{"up arrow", ScrollBacklogBy(12, 0, 2)},
                        Case{"down arrow", ScrollBacklogBy(12, 0, -2)},
                        Case{"wheel back", ScrollBacklogBy(12, 0, 4)},
                        Case{"bar top", BacklogScrollFromBar(12, 30, 30)},
                        Case{"drag bottom", BacklogScrollFromBar(12, 600, 40)}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.scroll, 0);
    const std::vector<BacklogRow> rows = VisibleBacklogRows(log, c.scroll);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].text, "line 0");
    EXPECT_EQ(rows[11].text, "line 11");
    EXPECT_EQ(BacklogThumbY(12, c.scroll), -1);
  }
}

TEST(BacklogView, TheOldestLineLeavesAfterThe200th) {
  const BacklogStore log = Store(201);
  ASSERT_EQ(log.count, 200);
  const std::vector<BacklogRow> newest = VisibleBacklogRows(log, 0);
  ASSERT_EQ(newest.size(), 29u);
  EXPECT_EQ(newest[0].text, "line 172");
  EXPECT_EQ(newest[28].text, "line 200");
  // The offset counts lines back from the newest. The step of 1000 is held to 200 lines less 29
  // rows, 171, where the oldest kept line is in the first row.
  const int top = ScrollBacklogBy(200, 0, 1000);
  EXPECT_EQ(top, 171);
  EXPECT_EQ(VisibleBacklogRows(log, top)[0].text, "line 1");
}

TEST(BacklogView, AVoiceLineShowsAButtonExceptInTheFirstRow) {
  BacklogStore log;
  MessagePage page;
  WriteLogLine(log, page, "@V001");
  WriteLogLine(log, page, "first");
  WriteLogLine(log, page, "@V002");
  WriteLogLine(log, page, "second");
  const std::vector<BacklogRow> rows = VisibleBacklogRows(log, 0);
  ASSERT_EQ(rows.size(), 4u);
  // The first row loses its button but still hides the voice name; it does not fall back to
  // showing "@V001" as text.
  EXPECT_FALSE(rows[0].button);
  EXPECT_EQ(rows[0].voice, "");
  EXPECT_EQ(rows[0].text, "");
  EXPECT_TRUE(rows[2].button);
  EXPECT_EQ(rows[2].voice, "V002");
  EXPECT_EQ(rows[2].text, "");
  EXPECT_EQ(rows[3].text, "second");
}

TEST(BacklogView, TheThumbAndTheBarMapOffsetsBothWays) {
  // 229 lines: offsets 0 to 200.
  struct Case {
    int scroll, thumb;
  };
  // The thumb travels from 528 at the newest lines up to 30 at the oldest, so offset 100 of 200
  // lies halfway: 528 - 498 / 2 = 279.
  for (const Case& c : {Case{0, 528}, Case{100, 279}, Case{200, 30}}) {
    EXPECT_EQ(BacklogThumbY(229, c.scroll), c.thumb) << c.scroll;
  }
  struct BarCase {
    int y, grab, scroll;
  };
  // The result follows y less grab: 287 - 30 and 297 - 40 are both 257 and give offset 100. Past
  // the ends it is held: -2 and -10 give 200, 514 and 533 give 0.
  for (const BarCase& c : {BarCase{28, 30, 200}, BarCase{287, 30, 100}, BarCase{544, 30, 0},
                           BarCase{563, 30, 0}, BarCase{297, 40, 100}, BarCase{30, 40, 200}}) {
    EXPECT_EQ(BacklogScrollFromBar(229, c.y, c.grab), c.scroll) << c.y << " " << c.grab;
  }
}

TEST(BacklogView, PressesFindTheArrowsTheBarAndTheTextColumn) {
  struct Case {
    int x, y;
    BacklogSpot spot;
  };
  // The points sit on both sides of the edges: the bar runs from y 28 to 563 between the arrows, x
  // 680 is just left of the controls, and the text column ends at x 359.
  for (const Case& c : {Case{681, 10, BacklogSpot::kUpArrow}, Case{711, 27, BacklogSpot::kUpArrow},
                        Case{681, 28, BacklogSpot::kBar}, Case{700, 563, BacklogSpot::kBar},
                        Case{700, 564, BacklogSpot::kDownArrow},
                        Case{700, 583, BacklogSpot::kDownArrow}, Case{700, 584, BacklogSpot::kNone},
                        Case{680, 100, BacklogSpot::kNone}, Case{80, 10, BacklogSpot::kText},
                        Case{359, 560, BacklogSpot::kText}, Case{360, 100, BacklogSpot::kNone}}) {
    EXPECT_EQ(BacklogPressSpot(c.x, c.y), c.spot) << c.x << "," << c.y;
  }
  // Rows 19 pixels high starting at y 10 fit these values: (28 - 10) / 19 is 0, (29 - 10) / 19 is
  // 1 and (560 - 10) / 19 is 28.
  EXPECT_EQ(BacklogRowAt(28), 0);
  EXPECT_EQ(BacklogRowAt(29), 1);
  EXPECT_EQ(BacklogRowAt(560), 28);
  // The hover column ends before the press column does.
  EXPECT_EQ(BacklogHoverRow(340, 100), -1);
  // The same division gives the row here, (100 - 10) / 19 = 4, while -1 above means no row is
  // hovered.
  EXPECT_EQ(BacklogHoverRow(335, 100), 4);
}

}  // namespace
}  // namespace qe
