/*
 * Checks how the flag editor's grids map between pixels, cells and text. Bit views lay out 50
 * marks of 16 by 16 pixels a row from (32, 40), and number views lay out 20 cells of 40 by 16 from
 * (32, 20). Hit testing accepts points beyond the drawn rows, so a separate check decides which
 * bits a view may change. The line builders get their values through a callback, so no engine is
 * needed.
 */
#include "devtools/flag_grid.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace qe {
namespace {

TEST(FlagGridTest, CellAtAPoint) {
  struct Case {
    char view;
    int page, x, y;
    std::optional<int> cell;
  };
  // The right and bottom edges are included. For R, x 832 gives column 800 / 16 = 50 in row 0,
  // which is cell 50, and 833 is outside. For T, y 420 gives row 400 / 16 = 25, so 500 + 25 * 20
  // is cell 1000.
  const Case cases[] = {
      {'F', 0, 32, 40, 0},  // the first mark's corner
      {'F', 0, 47, 55, 0},  // its last pixel
      {'F', 0, 48, 40, 1},
      {'E', 0, 32 + 16 * 49, 40 + 16 * 19, 999},
      {'F', 500, 32, 56, 50},   // bit grids ignore the page
      {'G', 0, 32, 440, 1250},  // below the drawn grid the area goes on
      {'R', 0, 832, 40, 50},    // the right edge belongs to the next row's first cell
      {'F', 0, 31, 40, std::nullopt},
      {'F', 0, 833, 40, std::nullopt},
      {'F', 0, 32, 39, std::nullopt},
      {'F', 0, 32, 441, std::nullopt},
      {'V', 0, 32, 20, 0},
      {'V', 500, 32 + 40 * 3, 20 + 16 * 2, 543},  // row 2, column 3 of "+500"
      {'S', 0, 32 + 40 * 19 + 39, 20 + 16 * 24 + 15, 499},
      {'T', 500, 32, 420, 1000},
      {'V', 0, 32, 19, std::nullopt},
      {'V', 0, 32, 421, std::nullopt},
      {'X', 0, 40, 40, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.view) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(FlagCellAt(c.view, c.page, c.x, c.y), c.cell);
  }
}

TEST(FlagGridTest, BitLimitsPerView) {
  struct Case {
    char view;
    int bit;
    bool accepted;
  };
  // F, E and G end at 1023 and R at 1999. The number views have no bits, so even a small index is
  // refused there.
  const Case cases[] = {
      {'F', 0, true},     {'F', 1023, true}, {'F', 1024, false}, {'E', 1023, true},
      {'G', 1024, false}, {'R', 1999, true}, {'R', 2000, false}, {'F', -1, false},
      {'V', 5, false},    {'T', 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.view) + std::to_string(c.bit));
    EXPECT_EQ(FlagBitAccepted(c.view, c.bit), c.accepted);
  }
}

TEST(FlagGridTest, CellNames) {
  const std::vector<std::string> cgs = {"CG01", "CG02"};
  const std::vector<std::string> scenes = {"", "H_SCENE1"};
  struct Case {
    char view;
    int cell;
    const char* name;  // UTF-8
  };
  // G and R take their names from the lists by index. An empty entry in the list stays empty,
  // while a cell past its end reads as not registered.
  const Case cases[] = {
      {'F', 7, "F007"},     {'V', 543, "V543"}, {'S', 26, "S026"},  {'T', 3, "T003"},
      {'E', 1200, "E1200"}, {'G', 1, "CG02"},   {'G', 2, "未登録"}, {'R', 1, "H_SCENE1"},
      {'R', 0, ""},         {'R', 5, "未登録"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cp932ToUtf8(FlagCellName(c.view, c.cell, cgs, scenes)), c.name);
  }
}

TEST(FlagGridTest, BitGridLines) {
  // Bits 1 and 50 are set, so the second mark of row 0 and the first mark of row 1 must be filled.
  const std::vector<FlagGridLine> lines =
      BitGridLines([](int bit) { return bit == 1 || bit == 50; });
  // Two header lines and 20 rows of 50 marks, which ends at bit 999.
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0].y, 0);
  EXPECT_TRUE(lines[0].text.starts_with("    +00 "));
  EXPECT_NE(lines[0].text.find("+40"), std::string::npos);
  EXPECT_EQ(lines[1].y, 20);
  EXPECT_TRUE(lines[1].text.starts_with("     0 1 2 3 4 5 6 7 8 9 0 1"));
  EXPECT_TRUE(lines[1].text.ends_with(" 8 9"));
  EXPECT_EQ(lines[2].y, 40);
  // The label takes four bytes, and each mark takes three bytes in UTF-8 but two in CP932, hence
  // the different factor in the size check below.
  EXPECT_EQ(Cp932ToUtf8(lines[2].text).substr(0, 4 + 3 * 3), "  0:□■□");
  EXPECT_EQ(lines[3].y, 56);
  EXPECT_EQ(Cp932ToUtf8(lines[3].text).substr(0, 4 + 3 * 2), " 50:■□");
  EXPECT_EQ(lines[21].y, 40 + 16 * 19);
  EXPECT_TRUE(lines[21].text.starts_with("950:"));
  EXPECT_EQ(lines[21].text.size(), 4u + 50 * 2);  // two bytes a mark
}

TEST(FlagGridTest, NumberTableLines) {
  // The one negative value shows that the sign fits into the column width.
  const auto value = [](int index) { return index == 543 ? -7 : index; };
  const std::vector<FlagGridLine> v = NumberTableLines('V', 500, value);
  // One header line and 25 rows of 20 numbers.
  ASSERT_EQ(v.size(), 26u);
  EXPECT_TRUE(v[0].text.starts_with("VAL    +0   +1   +2"));
  EXPECT_TRUE(v[0].text.ends_with("  +18  +19"));
  EXPECT_EQ(v[1].y, 20);
  EXPECT_TRUE(v[1].text.starts_with("500   500  501"));
  EXPECT_EQ(v[3].y, 52);
  // Row 2 starts at 500 + 2 * 20 = 540. The label takes four characters and each number five,
  // aligned to the right.
  EXPECT_EQ(v[3].text.substr(0, 4 + 5 * 4), "540   540  541  542   -7");
  EXPECT_TRUE(NumberTableLines('S', 0, value)[0].text.starts_with("SYS    +0"));
  const std::vector<FlagGridLine> t = NumberTableLines('T', 0, value);
  ASSERT_EQ(t.size(), 1u);  // only the header
  EXPECT_TRUE(t[0].text.starts_with("    +0   +1"));
}

}  // namespace
}  // namespace qe
