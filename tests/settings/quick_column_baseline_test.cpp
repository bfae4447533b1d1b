// The quick buttons' pictures from made-up button images, compared byte for byte with a
// stored picture (tests/settings/baselines/): the column with buttons in each state and one
// hidden, the hide-window button lit, and the auto bar with its ticks. Rebaseline only on
// purpose, by running with QE_REBASELINE=1 and committing the new file after looking at it.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "gfx/blend_dispatch.h"
#include "settings/quick_button_drawing.h"
#include "tests/support/baseline.h"
#include "text/window_skin.h"

namespace qe {
namespace {

// A picture of colour cells on the left and blend weights on the right: each row block of
// `blockRows` has its own colour; the weights rise across the cell from clear to opaque, with
// a clear first group so the masked blend's copy of untouched groups shows.
void MakeCells(Bitmap& picture, int cellWidth, int height, int blockRows) {
  ASSERT_TRUE(picture.Resize(2 * cellWidth, height));
  for (int y = 0; y < height; ++y) {
    const int block = y / blockRows;
    for (int x = 0; x < cellWidth; ++x) {
      uint8_t* c = picture.Pixel(x, y);
      c[0] = static_cast<uint8_t>(60 + 90 * block);
      c[1] = static_cast<uint8_t>(200 - 3 * (y % blockRows));
      c[2] = static_cast<uint8_t>(30 + 4 * x);
      uint8_t* w = picture.Pixel(cellWidth + x, y);
      const uint8_t weight = x < 8 ? 0 : static_cast<uint8_t>(std::min(255, 6 * x));
      std::memset(w, weight, 3);
    }
  }
}

void Gradient(Bitmap& b, int width, int height, uint8_t tone) {
  ASSERT_TRUE(b.Resize(width, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = b.Pixel(x, y);
      p[0] = tone;
      p[1] = static_cast<uint8_t>(y);
      p[2] = static_cast<uint8_t>(5 * x);
    }
  }
}

TEST(QuickColumnBaseline, TheDrawnPicturesMatchTheStoredOne) {
  Bitmap buttons, hide, bar, tick, background, hideBackground, scene;
  MakeCells(buttons, kQuickColumn.width, 3 * kQuickRowHovered, kQuickRowHovered);
  MakeCells(hide, kHideButton.width, 3 * kHideButton.height, kHideButton.height);
  MakeCells(bar, 32, 160, 160);
  ASSERT_TRUE(tick.Resize(24, 6));
  tick.Fill(255, 255, 255);
  Gradient(background, kQuickColumn.width, kQuickColumn.height, 40);
  Gradient(hideBackground, kHideButton.width, kHideButton.height, 90);
  Gradient(scene, 32, 160, 140);
  // Skip lit, auto hovered, quick load hidden, the log hovered, config lit.
  std::array<int32_t, qbtn::kCount> states{2, 1, 0, 0, kQuickStateHidden, 1, 0, 2};

  const BlendPath before = SelectedBlendPath();
  const std::string file =
      std::string(QE_SOURCE_DIR) + "/tests/settings/baselines/quick_column.png";
  for (BlendPath path : {BlendPath::kScalar, BlendPath::kSse2, BlendPath::kAvx2}) {
    if (!SelectBlendPath(path)) continue;
    SCOPED_TRACE(BlendPathName(path));
    Bitmap column, hidden, autoBar, sheet;
    DrawQuickColumn(background, buttons, states, column);
    DrawHideButton(hideBackground, hide, 2, hidden);
    DrawAutoBar(scene, bar, tick, 9, autoBar);
    ASSERT_EQ(autoBar.width(), 32);
    // One sheet: the column, the hide button and the bar side by side on grey.
    ASSERT_TRUE(sheet.Resize(124, kQuickColumn.height));
    sheet.Fill(128, 128, 128);
    CopyPicture(column, sheet);
    CopyRect(hidden, 0, 0, hidden.width(), hidden.height(), sheet, 60, 0);
    CopyRect(autoBar, 0, 0, autoBar.width(), autoBar.height(), sheet, 88, 0);
    ASSERT_TRUE(testing::MatchesBaseline(file, sheet.Row(0), sheet.width(), sheet.height(),
                                         sheet.stride()));
    if (testing::Rebaselining()) break;
  }
  SelectBlendPath(before);
}

TEST(QuickColumn, MissingPicturesLeaveTheBackgroundsAndTheBarWithoutItsPicture) {
  Bitmap background, none, column, hideOut, bar;
  Gradient(background, kQuickColumn.width, kQuickColumn.height, 40);
  const std::array<int32_t, qbtn::kCount> states{2, 2, 2, 2, 2, 2, 2, 2};
  DrawQuickColumn(background, none, states, column);
  ASSERT_EQ(column.height(), kQuickColumn.height);
  EXPECT_EQ(std::memcmp(column.Row(0), background.Row(0),
                        static_cast<size_t>(background.stride()) * background.height()),
            0);
  DrawAutoBar(background, none, none, 5, bar);
  EXPECT_TRUE(bar.empty());
  // A state past the picture's row blocks draws no cell.
  Bitmap hide, hideBackground;
  MakeCells(hide, kHideButton.width, 3 * kHideButton.height, kHideButton.height);
  Gradient(hideBackground, kHideButton.width, kHideButton.height, 90);
  DrawHideButton(hideBackground, hide, 3, hideOut);
  EXPECT_EQ(std::memcmp(hideOut.Row(0), hideBackground.Row(0),
                        static_cast<size_t>(hideBackground.stride()) * hideBackground.height()),
            0);
}

}  // namespace
}  // namespace qe
