// The confirmation box on an engine: the band it lays over the display frame, the hover that
// moves the highlight, and the click that answers. Glyph pixels are looked for in areas only.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "script/band_shading.h"
#include "script/system_box_state.h"
#include "shell/menu_ids.h"
#include "shell/state_dump.h"
#include "tests/support/engine_fixture.h"
#include "text/message_page.h"

namespace qe {
namespace {

// The game font and a message window with room for a line.
const char* const kConfig =
    "FONT_NAME:IPAGothic\nTXW_OFS_X:0\nTXW_OFS_Y:440\nTXW_SIZE_X:800\nTXW_SIZE_Y:160\n"
    "TX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:60\nMOJI_MAX_Y:5\nEND\n";

struct Area {
  int x, y, w, h;
};
// Where "はい" and "いいえ" are drawn.
constexpr Area kYes{300, 194, 70, 30};
constexpr Area kNo{390, 194, 100, 30};

class ConfirmationBoxTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    Start({{"main", "!S000=0;S028=1\n*call sub\n"},
           {"sub", "物語の途中▼\n"},
           {"stitle", "タイトル画面▼\n"},
           {"_config", kConfig}});
    Run(3);  // start, the call, the text up to its stop
    ASSERT_EQ(engine().interp.calls.depth(), 1);
    ASSERT_EQ(engine().run.waitKind, 1);
  }
  void Ask(int kind = 3) {
    engine().AskConfirmation(Sjis("タイトルへ戻りますか？"), kind);
    ASSERT_EQ(engine().run.systemBoxOpen, kind);
  }
  // Whether the view shows a yellow pixel (the highlighted answer) in the area.
  bool Yellow(const Area& a) const {
    for (int y = a.y; y < a.y + a.h; ++y) {
      for (int x = a.x; x < a.x + a.w; ++x) {
        const uint8_t* p = window_.surface() + y * kSceneStride + 3 * x;
        if (p[2] > 200 && p[1] > 200 && p[0] < 80) return true;
      }
    }
    return false;
  }
  bool ReturnedToTitle() { return engine().scripts.currentName == "STITLE"; }
  std::vector<uint8_t> DisplayBytes() {
    const Bitmap& d = engine().frames.display;
    return {d.data(), d.data() + static_cast<size_t>(d.stride()) * d.height()};
  }
};

TEST_F(ConfirmationBoxTest, TheBandDarkensTheDisplayFrameRowsAndLocksTheMenus) {
  Bitmap& display = engine().frames.display;
  for (int y = 0; y < display.height(); ++y) {
    for (int x = 0; x < display.width(); ++x) {
      uint8_t* p = display.Row(y) + 3 * x;
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = 200;
    }
  }
  const std::vector<uint8_t> before = DisplayBytes();
  std::vector<uint8_t> shaded(before.begin() + kBoxTop * kSceneStride,
                              before.begin() + (kBoxTop + kBoxRows) * kSceneStride);
  DarkenConfirmationBand(shaded, kSceneStride);
  Ask();
  // Left of the centred question and of the answers the band is the shading alone; the rows
  // around it are untouched.
  for (int row = 0; row < kBoxRows; ++row) {
    const uint8_t* shown = display.Row(kBoxTop + row);
    ASSERT_EQ(std::memcmp(shown, shaded.data() + row * kSceneStride, 3 * 200), 0) << row;
    ASSERT_EQ(std::memcmp(window_.surface() + (kBoxTop + row) * kSceneStride, shown, 3 * 200), 0);
  }
  EXPECT_EQ(std::memcmp(display.Row(kBoxTop - 1), before.data() + (kBoxTop - 1) * kSceneStride,
                        kSceneStride),
            0);
  EXPECT_EQ(std::memcmp(display.Row(kBoxTop + kBoxRows),
                        before.data() + (kBoxTop + kBoxRows) * kSceneStride, kSceneStride),
            0);
  EXPECT_EQ(engine().run.menuLock, 1);
  EXPECT_FALSE(window_.toolbarEnabled(ToolbarButton::kSave));
  // "いいえ" starts highlighted.
  EXPECT_TRUE(Yellow(kNo));
  EXPECT_FALSE(Yellow(kYes));

  // A right click, even on "はい", only closes the box; the covered rows come back.
  engine().PBMouseMove(320, 205);
  engine().PBMouseDown(MouseButton::kRight, 320, 205);
  EXPECT_EQ(engine().run.systemBoxOpen, 0);
  EXPECT_FALSE(ReturnedToTitle());
  EXPECT_EQ(DisplayBytes(), before);
  EXPECT_EQ(engine().run.menuLock, 0);
  EXPECT_TRUE(window_.toolbarEnabled(ToolbarButton::kSave));
  EXPECT_EQ(engine().run.waitKind, 1);  // the story still waits at its stop
}

TEST_F(ConfirmationBoxTest, HoverMovesTheHighlightAndRedrawsOnlyOnAChange) {
  Ask();
  const int64_t shown = window_.presented();
  engine().PBMouseMove(320, 205);  // onto "はい"
  EXPECT_TRUE(Yellow(kYes));
  EXPECT_FALSE(Yellow(kNo));
  EXPECT_EQ(window_.presented(), shown + 1);
  engine().PBMouseMove(340, 210);  // still on "はい"
  EXPECT_EQ(window_.presented(), shown + 1);
  engine().PBMouseMove(380, 205);  // off it, between the answers
  EXPECT_FALSE(Yellow(kYes));
  EXPECT_TRUE(Yellow(kNo));
  EXPECT_EQ(window_.presented(), shown + 2);
}

TEST_F(ConfirmationBoxTest, OnlyALeftOrMiddleClickOnYesReturnsToTheTitle) {
  struct Case {
    int x, y;
    MouseButton button;
    bool toTitle;
  };
  const Case cases[] = {
      {300, 194, MouseButton::kLeft, true},   {369, 223, MouseButton::kMiddle, true},
      {320, 205, MouseButton::kRight, false}, {370, 205, MouseButton::kLeft, false},
      {299, 205, MouseButton::kLeft, false},  {320, 193, MouseButton::kLeft, false},
      {320, 224, MouseButton::kLeft, false},  {420, 205, MouseButton::kLeft, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    SetUp();
    Ask();
    engine().PBMouseMove(c.x, c.y);
    engine().PBMouseDown(c.button, c.x, c.y);
    EXPECT_EQ(engine().run.systemBoxOpen, 0);
    EXPECT_EQ(ReturnedToTitle(), c.toTitle);
    if (!c.toTitle) {
      EXPECT_EQ(engine().interp.calls.depth(), 1);
      continue;
    }
    EXPECT_EQ(engine().interp.calls.depth(), 0);
    EXPECT_FALSE(engine().page.windowOpen);
    EXPECT_EQ(engine().run.waitKind, 0);
    Run(2);
    // The title script's text on the first text row (row 0 holds a speaker's name).
    EXPECT_NE(Cp932ToUtf8(PageTextLines(engine().page.chars)[1]).find("タイトル画面"),
              std::string::npos);
  }
}

TEST_F(ConfirmationBoxTest, TheMenuEntryAsksAndKeysAndTheWheelWaitWhileTheBoxIsUp) {
  engine().MenuChosen(PopupMenuId::kStory, menu::kStoryToTitle);
  ASSERT_EQ(engine().run.systemBoxOpen, 3);
  EXPECT_EQ(DumpEngineState(engine())["systemBox"], (nlohmann::json{{"kind", 3}, {"yes", false}}));
  engine().FormMouseWheel(-120, 400, 300);  // would end the stop
  engine().FormKeyPress('z');               // would click
  engine().FormKeyDown(key::kControl);      // would skip
  EXPECT_EQ(engine().run.waitKind, 1);
  EXPECT_EQ(engine().run.skipLevel, 0);
  EXPECT_EQ(engine().run.systemBoxOpen, 3);
}

}  // namespace
}  // namespace qe
