// Cell positions and wrap columns for any layout the configuration can hold, including values
// at the ends of the 32-bit range.
#include "text/page_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/cp932.h"
#include "text/backlog_store.h"
#include "text/message_page.h"
#include "text/page_glyphs.h"

namespace qe {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kLimit = kCellCoordinateLimit;

// Every value of a normal-mode and a novel-mode layout set to `value`.
PageLayout UniformLayout(int pitch, int offset, int wrap) {
  PageLayout l;
  l.TXW_OFS_X = l.TXW_OFS_Y = l.TX_OFS_X = l.TX_OFS_Y = offset;
  l.TX2_OFS_X = l.TX2_OFS_Y = offset;
  l.TX_PITCH_X = l.TX_PITCH_Y = l.TX2_PITCH_X = l.TX2_PITCH_Y = pitch;
  l.MOJI_MAX_X = l.MOJI_MAX2_X = wrap;
  // The line count stays ordinary, so no lines are hidden while the other values go to their
  // extremes.
  l.MOJI_MAX_Y = l.MOJI_MAX2_Y = 20;
  return l;
}

TEST(CellPosition, ComputesWithoutOverflowAndStaysInsideTheBound) {
  // The sum must be exact before it is limited. The largest pitch and the smallest offset cancel
  // to -1, which limiting either term first would miss. In the last case the column product is
  // near -2^62, so 32 bits are not enough for the intermediate values.
  struct Case {
    const char* what;
    PageLayout layout;
    bool novel;
    int line, column;
    ScreenPoint at;
  } const cases[] = {
      {"ordinary normal mode", UniformLayout(12, 10, 40), false, 2, 3, {56, 44}},
      {"ordinary novel mode", UniformLayout(12, 10, 40), true, 2, 3, {46, 34}},
      {"largest pitch", UniformLayout(kMax, 0, 40), false, 19, 99, {kLimit, kLimit}},
      {"smallest pitch", UniformLayout(kMin, 0, 40), true, 19, 99, {-kLimit, -kLimit}},
      {"largest offsets add up past 32 bits",
       UniformLayout(0, kMax, 40),
       false,
       0,
       0,
       {kLimit, kLimit}},
      {"smallest offsets", UniformLayout(0, kMin, 40), false, 5, 5, {-kLimit, -kLimit}},
      {"pitch and offset cancel", UniformLayout(kMax, kMin, 40), true, 1, 1, {-1, -1}},
      {"inside the bound is exact",
       UniformLayout(1, kLimit - 50, 40),
       true,
       7,
       50,
       {kLimit, kLimit - 43}},
      {"cursor far outside the page",
       UniformLayout(kMax, kMax, 40),
       false,
       kMax,
       kMin,
       {-kLimit, kLimit}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CellPosition(c.layout, c.novel, c.line, c.column), c.at);
  }
}

TEST(WrapColumn, KeepsTheConfiguredColumnWithinItsBound) {
  // Negative columns become 0 and large ones stop at kWrapColumnLimit, while the values between
  // pass unchanged. Both modes must follow the same rule.
  const std::pair<int, int> cases[] = {{40, 40},
                                       {0, 0},
                                       {-3, 0},
                                       {kMin, 0},
                                       {kWrapColumnLimit, kWrapColumnLimit},
                                       {kMax, kWrapColumnLimit}};
  for (auto [configured, used] : cases) {
    SCOPED_TRACE(configured);
    EXPECT_EQ(WrapColumn(UniformLayout(12, 0, configured), false), used);
    EXPECT_EQ(WrapColumn(UniformLayout(12, 0, configured), true), used);
  }
}

// The page operations that place text use only bounded positions, whatever the layout holds;
// with the sanitizer on, an overflow anywhere on these paths fails the test.
TEST(PageWithExtremeLayouts, PlacesRubiesAndRedrawsWithoutOverflow) {
  struct Case {
    const char* what;
    PageLayout layout;
    // Text in normal mode starts at column 2, just past the hanging cells 0 and 1. In novel mode
    // it starts at column 0 and stays visible.
    bool normalModeShowsText;  // a wrap column of 0 leaves only the two hanging cells shown
  } const cases[] = {
      {"all largest", UniformLayout(kMax, kMax, kMax), true},
      {"all smallest", UniformLayout(kMin, kMin, kMin), false},
      {"largest pitch, smallest offsets", UniformLayout(kMax, kMin, kMax), true},
  };
  for (const Case& c : cases) {
    for (bool novel : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (novel ? ", novel" : ", normal"));
      MessagePage page;
      page.novel = novel;
      BacklogStore log;
      std::string text;
      // Every seventh character is a full stop, so the hanging path runs as well as the ordinary
      // wrap. All characters are two bytes long, which is why the loop below steps by 2.
      for (int i = 0; i < 150; ++i) text += Sjis(i % 7 == 0 ? "。" : "あ");
      for (size_t i = 0; i < text.size(); i += 2) {
        const PutCharacterResult r = PutCharacter(page, log, c.layout, text.data() + i, 2);
        // Once the page is full, the remaining characters are refused, and their positions are not
        // checked.
        if (!r.placed) continue;
        EXPECT_LE(std::abs(r.at.x), kLimit);
        EXPECT_LE(std::abs(r.at.y), kLimit);
        // This is the ruby for the character after the one just placed, so the cursor may already
        // be at the wrap column or below the page.
        const ScreenPoint ruby = RubyPosition(page, c.layout);
        // The ruby's shift of 3 and 7 is added to a cell that is already limited, so its bound is
        // wider by just that much.
        EXPECT_LE(std::abs(ruby.x), kLimit + 3);
        EXPECT_LE(std::abs(ruby.y), kLimit + 7);
      }
      // At least one character must have been placed, otherwise the position checks above would
      // pass without testing anything.
      EXPECT_GT(page.charsOnPage, 0);
      const auto glyphs = PageGlyphs(page.chars, &page.colours, novel, c.layout);
      EXPECT_EQ(glyphs.empty(), !novel && !c.normalModeShowsText);
      for (const PageGlyph& g : glyphs) {
        EXPECT_LE(std::abs(g.at.x), kLimit);
        EXPECT_LE(std::abs(g.at.y), kLimit);
      }
    }
  }
}

}  // namespace
}  // namespace qe
