/*
 * Checks that rendered text rows are kept and reused, using a painter that counts real renders
 * instead of drawing. Row goes to the painter only for a text it does not hold, so the render
 * count tells a hit from a miss. The kept rows belong to one style at a time, and their number is
 * bounded.
 */
#include "text/kept_text_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace qe {
namespace {

// Renders one glyph per text whose width is the text's length, and counts the renders.
class CountingPainter : public TextPainter {
 public:
  void DrawText(PixelRows, int, int, std::string_view, const PlainTextStyle&) override {}
  void RenderText(std::string_view text, const PlainTextStyle& style, TextStamp& out) override {
    ++renders;
    out.glyphs.assign(1, {});
    out.glyphs[0].width = static_cast<int>(text.size());
    out.glyphs[0].height = style.cellHeight;
  }
  int renders = 0;
};

TEST(KeptTextRows, RendersEachTextOnceUntilTheStyleChangesOrTheyAreCleared) {
  CountingPainter painter;
  KeptTextRows rows;
  const PlainTextStyle style{"IPAGothic", 18, false, {255, 255, 255}};
  EXPECT_EQ(rows.Row(painter, "one", style).glyphs[0].width, 3);
  EXPECT_EQ(rows.Row(painter, "three", style).glyphs[0].width, 5);
  PlainTextStyle red = style;
  red.colour = {255, 0, 0};  // the colour is the paint's, not the row's
  // "one" is asked for again in another colour and must come from the kept row, so two renders
  // serve three requests.
  EXPECT_EQ(rows.Row(painter, "one", red).glyphs[0].width, 3);
  EXPECT_EQ(painter.renders, 2);
  EXPECT_EQ(rows.size(), 2u);

  const struct {
    const char* what;
    PlainTextStyle style;
  } changes[] = {{"face", {"IPAMincho", 18, false, {}}},
                 {"size", {"IPAGothic", 12, false, {}}},
                 {"weight", {"IPAGothic", 18, true, {}}}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    const int before = painter.renders;
    EXPECT_EQ(rows.Row(painter, "one", change.style).glyphs[0].height, change.style.cellHeight);
    // Going back to the first style has to render again, because the change dropped its row. Each
    // change therefore costs two renders.
    rows.Row(painter, "one", style);
    EXPECT_EQ(painter.renders, before + 2);
    EXPECT_EQ(rows.size(), 1u);  // the rows of the other style were dropped
  }
  rows.Clear();
  rows.Row(painter, "one", style);
  // The total is 2 renders at the start, 3 changes with 2 each, and 1 after Clear, which makes 9.
  EXPECT_EQ(painter.renders, 9);
}

TEST(KeptTextRows, StartAfreshPastTheirCapacity) {
  CountingPainter painter;
  KeptTextRows rows;
  const PlainTextStyle style{"IPAGothic", 18, false, {}};
  for (int i = 0; i < 600; ++i) rows.Row(painter, std::to_string(i), style);
  EXPECT_EQ(painter.renders, 600);
  // The 600 texts all differ, so rows must have been dropped on the way, yet the latest ones are
  // still held.
  EXPECT_LE(rows.size(), 512u);
  EXPECT_GT(rows.size(), 0u);
}

}  // namespace
}  // namespace qe
