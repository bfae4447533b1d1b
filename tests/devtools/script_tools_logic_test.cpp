// The selector's mask filter and its pause, the picture search, the browser layout, the trim,
// the source lines and the line map.
#include <gtest/gtest.h>

#include "devtools/picture_search.h"
#include "devtools/script_editor.h"
#include "devtools/script_selector.h"
#include "devtools/script_source_text.h"

namespace qe {
namespace {

// The names come out sorted, and a typed mask is applied on the seventh tick after its last
// change, without regard to case.
TEST(ScriptSelector, MaskFiltersOnceTypingHasPaused) {
  ScriptSelector selector({"STITLE", "EV_B", "MAIN", "EV_A"}, "");
  EXPECT_EQ(selector.View().names, (std::vector<std::string>{"EV_A", "EV_B", "MAIN", "STITLE"}));
  selector.MaskChanged("ev");
  // Were these ticks kept when the mask changes, 3 + 6 would pass seven and the list would be
  // filtered too early.
  for (int i = 0; i < 3; ++i) selector.TimerTick();
  selector.MaskChanged("eV_a");  // typed again before the pause: the count starts again
  for (int i = 0; i < 6; ++i) selector.TimerTick();
  EXPECT_EQ(selector.View().names.size(), 4u);
  selector.TimerTick();
  EXPECT_EQ(selector.View().names, (std::vector<std::string>{"EV_A"}));
  selector.MaskChanged("");  // an emptied mask changes nothing
  for (int i = 0; i < 10; ++i) selector.TimerTick();
  EXPECT_EQ(selector.View().names, (std::vector<std::string>{"EV_A"}));
  // MAIN is in the full list but hidden by the mask, and a hidden name cannot be chosen.
  EXPECT_FALSE(selector.Choose("MAIN"));
  EXPECT_TRUE(selector.Choose("EV_A"));
  EXPECT_EQ(selector.chosen(), "EV_A");
  selector.CloseButton();
  EXPECT_EQ(selector.chosen(), "");
}

// A mask given at construction leaves the list whole until a tick arrives, but needs no seven-tick
// pause.
TEST(ScriptSelector, AKeptMaskFiltersOnTheFirstTick) {
  ScriptSelector selector({"MAIN", "EV_A"}, "ma");
  EXPECT_EQ(selector.View().names.size(), 2u);
  selector.TimerTick();
  EXPECT_EQ(selector.View().names, (std::vector<std::string>{"MAIN"}));
}

TEST(PictureSearch, HitsByMode) {
  struct Case {
    const char* name;
    const char* second;
    SearchMode mode;
    bool hit;
  };
  // The first word is EV throughout. An empty second word matches nothing by itself, so XX is no
  // hit even with kOr, yet it does not spoil kAnd. kNot wants the first word present and the
  // second absent.
  const Case cases[] = {
      {"EV_A", "", SearchMode::kAnd, true},   {"XX", "", SearchMode::kOr, false},
      {"EV_AB", "B", SearchMode::kAnd, true}, {"EV_A", "B", SearchMode::kAnd, false},
      {"EV_A", "B", SearchMode::kOr, true},   {"XB", "B", SearchMode::kOr, true},
      {"XB", "B", SearchMode::kAnd, false},   {"EV_AB", "B", SearchMode::kNot, false},
      {"EV_A", "B", SearchMode::kNot, true},  {"XB", "B", SearchMode::kNot, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSearchHit(c.name, "EV", c.second, c.mode), c.hit) << c.name << " " << c.second;
  }
}

TEST(PictureSearch, EachSourceStopsPastSixty) {
  std::vector<std::string> many;
  for (int i = 0; i < 100; ++i) many.push_back("EV" + std::to_string(i));
  // One hit past sixty is kept, so an overfull result differs from a full one. The second source
  // repeats the same names and adds nothing, so the total is not 122.
  EXPECT_EQ(CollectSearchHits({many, many}, "EV", "", SearchMode::kAnd).size(), 61u);
  EXPECT_EQ(CollectSearchHits({{"EV1"}, {"EV2", "X"}}, "EV", "", SearchMode::kAnd),
            (std::vector<std::string>{"EV1", "EV2"}));
}

TEST(PictureSearch, LayoutByHitCount) {
  struct Case {
    size_t hits;
    int columns, width, height;
    size_t shown;
  };
  // Each layout is 960 pixels wide, such as 5 x 192 or 12 x 80, so more hits mean smaller cells.
  // Of 61 hits only 60 are shown.
  const Case cases[] = {{0, 5, 192, 150, 0},   {8, 5, 192, 150, 8},  {9, 8, 120, 100, 9},
                        {24, 8, 120, 100, 24}, {30, 10, 96, 75, 30}, {41, 12, 80, 60, 41},
                        {61, 12, 80, 60, 60}};
  for (const Case& c : cases) {
    const BrowserLayout l = BrowserLayoutFor(c.hits);
    EXPECT_EQ(l.columns, c.columns) << c.hits;
    EXPECT_EQ(l.cellWidth, c.width) << c.hits;
    EXPECT_EQ(l.cellHeight, c.height) << c.hits;
    EXPECT_EQ(l.shown, c.shown) << c.hits;
  }
  const BrowserLayout ten = BrowserLayoutFor(30);
  EXPECT_EQ(BrowserCellAt(ten, 0, 0), 0);
  EXPECT_EQ(BrowserCellAt(ten, 95, 74), 0);
  // This is the first pixel of column 1, row 1: 1 x 10 + 1 = 11. At x 960 the ten columns of 96
  // have ended.
  EXPECT_EQ(BrowserCellAt(ten, 96, 75), 11);
  EXPECT_EQ(BrowserCellAt(ten, 960, 0), -1);
}

TEST(PictureSearch, BustUpTrimIsCentred) {
  const TrimRect r = BustUpTrim(800, 50, 300);
  EXPECT_EQ(r.width, 399);
  EXPECT_EQ(r.height, 300);
  EXPECT_EQ(r.y, 50);
  EXPECT_EQ(r.x, 200);  // 400 - 199.95, truncated
}

TEST(ScriptSourceText, LinesAndTheirReadPositions) {
  Result<std::vector<std::string>> lines = SplitCp932Source("ab\r\n\x82\xa0x\ncd");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"ab", "\x82\xa0x", "cd"}));
  // Each line ends in a zero byte: 3 + 4 + 3 = 10. Without the length the string would stop at the
  // first zero.
  EXPECT_EQ(ScriptBytesOf(*lines), std::string("ab\0\x82\xa0x\0cd\0", 10));
  EXPECT_EQ(JoinSourceLines(*lines), "ab\r\n\x82\xa0x\r\ncd\r\n");
  const std::vector<int32_t> map = LineMapOf(*lines);
  EXPECT_EQ(map, (std::vector<int32_t>{0, 3, 7}));
  EXPECT_EQ(LineAtPosition(map, 0), 0u);
  EXPECT_EQ(LineAtPosition(map, 4), 2u);
  EXPECT_EQ(TopLineFor(3), 0u);
  EXPECT_EQ(TopLineFor(9), 5u);
}

TEST(ScriptSourceText, NotCp932IsRefusedWithItsLine) {
  // Refused here are a lead byte with nothing after it, a byte that starts no character and,
  // below, a lead byte with an impossible second byte.
  EXPECT_FALSE(SplitCp932Source("ok\n\x82"));
  EXPECT_FALSE(SplitCp932Source("ok\n\xff"));
  Result<std::vector<std::string>> third = SplitCp932Source("a\nb\n\x82\x7f");
  ASSERT_FALSE(third);
  EXPECT_NE(third.error().find("line 3"), std::string::npos);
  // A zero byte is valid CP932 but ends a line in the script bytes, so a source may not hold one.
  EXPECT_FALSE(SplitCp932Source(std::string("a\0", 2)));
}

TEST(ScriptSourceText, Utf8SourcesAreHeldAsCp932AndWrittenBack) {
  struct Case {
    const char* ini;
    bool utf8;
  };
  const Case cases[] = {{"", true},
                        {"encoding = cp932\n", false},
                        {"# sources\r\nEncoding=Shift_JIS\r\n", false},
                        {"encoding = utf-8\n", true}};
  for (const Case& c : cases) EXPECT_EQ(SourceSettingsSayUtf8(c.ini), c.utf8) << c.ini;
  // The byte order mark is dropped. Its literal stands apart because the `a` after \xBF would be
  // read as another hex digit.
  Result<std::vector<std::string>> lines = ReadSourceLines(
      "\xEF\xBB\xBF"
      "a\n\xE3\x81\x82\n",
      true);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"a", "\x82\xa0"}));
  EXPECT_EQ(SourceFileBytes(*lines, true), "a\r\n\xE3\x81\x82\r\n");
  EXPECT_EQ(SourceFileBytes(*lines, false), "a\r\n\x82\xa0\r\n");
  Result<std::vector<std::string>> bad = ReadSourceLines("a\nb\n\xff\n", true);
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("line 3"), std::string::npos);
}

TEST(ScriptSourceText, TenLinesBefore) {
  std::vector<std::string> lines(30, "x");  // each line 2 bytes
  const std::vector<int32_t> map = LineMapOf(lines);
  struct Case {
    int32_t position, expected;
  };
  const Case cases[] = {{0, 0},          {2 * 5, 0},          {2 * 10, 0},
                        {2 * 15, 2 * 5}, {2 * 15 - 1, 2 * 5}, {1000, 2 * 20}};
  for (const Case& c : cases) EXPECT_EQ(PositionTenLinesBefore(map, c.position), c.expected);
  // With no lines to count, the position comes back unchanged.
  EXPECT_EQ(PositionTenLinesBefore({}, 7), 7);
}

TEST(EditorFilters, TextRoundTripsAndBadNumbersAreRefused) {
  std::array<std::string, kEditorWords> words{"A", "B", "", "", "", "", "", "#C"};
  const std::string text = FilterText("f1", words, "S", 2, 40, 300);
  EXPECT_EQ(text, "f1,A,B,,,,,,#C,S,2,40,300");
  Result<FilterFields> back = ParseFilterText(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->words, words);
  EXPECT_EQ(back->mode, 2);
  EXPECT_EQ(back->trimSize, 300);
  // A mode that is no number, missing fields and a mode out of range each refuse the whole text.
  EXPECT_FALSE(ParseFilterText("f1,A,B,,,,,,#C,S,x,40,300"));
  EXPECT_FALSE(ParseFilterText("f1,A"));
  EXPECT_FALSE(ParseFilterText("f1,A,B,,,,,,#C,S,7,40,300"));
}

}  // namespace
}  // namespace qe
