#include "text/page_glyphs.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"

namespace qe {
namespace {

void Put(PageChars& chars, int line, int column, const std::string& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) chars[line][column + i] = uint8_t(bytes[i]);
}

std::string Bytes(const PageGlyph& g) {
  return std::string(g.bytes, g.byteCount);
}

TEST(PageGlyphs, WalksTheVisibleCellsOfThePage) {
  PageLayout layout;
  layout.TX_PITCH_X = 10;
  layout.TX_PITCH_Y = 20;
  layout.TXW_OFS_X = 100;
  layout.TX_OFS_X = 5;
  layout.MOJI_MAX_X = 10;
  layout.MOJI_MAX_Y = 4;
  layout.TX2_PITCH_X = 11;
  layout.TX2_PITCH_Y = 21;
  layout.MOJI_MAX2_X = 96;
  layout.MOJI_MAX2_Y = 20;

  PageChars chars{};
  PageColours colours{};
  Put(chars, 0, 0, Sjis("名前"));
  Put(chars, 1, 2, Sjis("あ") + "b");
  colours[1][4] = 4;
  Put(chars, 1, 10, Sjis("。"));  // hanging at the wrap column
  Put(chars, 1, 12, "x");         // beyond the hanging cells
  Put(chars, 3, 2, Sjis("い"));
  Put(chars, 4, 2, Sjis("う"));  // below the lines shown
  chars[19][99] = 0x82;          // a lead byte without room for its second byte

  auto glyphs = PageGlyphs(chars, &colours, /*novel=*/false, layout);
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(Bytes(glyphs[0]), Sjis("あ"));
  EXPECT_EQ(glyphs[0].at, CellPosition(layout, false, 1, 2));
  EXPECT_EQ(Bytes(glyphs[1]), "b");
  EXPECT_EQ(glyphs[1].colour, 4);
  EXPECT_EQ(Bytes(glyphs[2]), Sjis("。"));
  EXPECT_EQ(glyphs[2].column, 10);
  EXPECT_EQ(glyphs[3].line, 3);

  // Novel mode shows line 0 and every line up to MOJI_MAX2_Y, so the last column is reached.
  auto novel = PageGlyphs(chars, nullptr, /*novel=*/true, layout);
  ASSERT_EQ(novel.size(), 8u);
  EXPECT_EQ(Bytes(novel[0]), Sjis("名"));
  EXPECT_EQ(novel[0].at, CellPosition(layout, true, 0, 0));
  EXPECT_EQ(novel[3].colour, 0);
  EXPECT_EQ(Bytes(novel.back()), Sjis("う"));
}

}  // namespace
}  // namespace qe
