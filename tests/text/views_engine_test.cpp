// The backlog view, the scene rewind and the boss screen on an engine: how the wheel, the
// keys and the right-click action open them, how the rewind steps through the recorded pages,
// and what the screens put on the window. The two pictures are compared with stored ones
// (tests/gfx/baselines/); rebaseline only on purpose with QE_REBASELINE=1.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "script/system_variables.h"
#include "shell/state_dump.h"
#include "tests/script/choice_game.h"
#include "tests/support/baseline.h"
#include "text/message_page.h"

namespace qe::testing {
namespace {

const char* const kLayout =
    "TXW_OFS_X:0\nTXW_OFS_Y:440\nTXW_SIZE_X:800\nTXW_SIZE_Y:160\n"
    "TX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:60\nMOJI_MAX_Y:5\n"
    "FONT_NAME:IPAGothic\nFONT_SIZE:22\nEND\n";

// Three pages, each ending at a page stop, the scene a banded picture.
const char* const kThreePages =
    "!S028=1\n@gra A01,1\n一頁目です。\n\\\n二頁目です。\n\\\n三頁目です。\n\\\n";

class ViewsTest : public ChoiceGame {
 protected:
  void Story(const std::string& main) {
    std::vector<uint8_t> bgr(size_t{kSceneWidth} * kSceneHeight * 3);
    for (int y = 0; y < kSceneHeight; ++y) {
      for (int x = 0; x < kSceneWidth; ++x) {
        uint8_t* p = &bgr[(size_t{static_cast<size_t>(y)} * kSceneWidth + x) * 3];
        p[0] = static_cast<uint8_t>(40 * (x / 100));
        p[1] = static_cast<uint8_t>(50 * (y / 120));
        p[2] = static_cast<uint8_t>(200 - 20 * ((x + y) / 140));
      }
    }
    Picture("A01", kSceneWidth, kSceneHeight, bgr);
    Start({{"main", main}, {"_config", kLayout}});
  }
  void RunToStop() {
    for (int i = 0; i < 50 && engine().run.waitKind == 0; ++i) Run(1);
  }
  // Clicks through `pages` page stops.
  void Pages(int pages) {
    for (int i = 0; i < pages; ++i) {
      RunToStop();
      if (i + 1 < pages) {
        Click(MouseButton::kLeft);
        Run(6);  // the click guard
      }
    }
  }
  void Click(MouseButton button, int x = 400, int y = 300) {
    engine().PBMouseDown(button, x, y);
    engine().PBMouseUp(button, x, y);
  }
  std::vector<uint8_t> Surface() const {
    return {window_.surface(), window_.surface() + size_t{kSceneStride} * kSceneHeight};
  }
  void ExpectBaseline(const std::string& name) {
    EXPECT_TRUE(MatchesBaseline(std::string(QE_SOURCE_DIR) + "/tests/gfx/baselines/" + name,
                                window_.surface(), kSceneWidth, kSceneHeight, kSceneStride));
  }
};

TEST_F(ViewsTest, TheWheelOpensTheLogOrTheRewindByTheWheelSetting) {
  struct Case {
    int wheelMode;
    int logOpen;
    int mode;
  };
  for (const Case& c : {Case{0, 0, idle::kSceneRewind}, Case{1, 1, idle::kScript}}) {
    SCOPED_TRACE(c.wheelMode);
    Story(kThreePages);
    Pages(3);
    engine().settings.WHEEL_MODE = c.wheelMode;
    const std::vector<uint8_t> before = Surface();
    engine().FormMouseWheel(120, 400, 300);
    EXPECT_EQ(engine().run.logViewOpen, c.logOpen);
    EXPECT_EQ(engine().run.idleMode, c.mode);
    EXPECT_EQ(engine().run.menuLock, 1);
    EXPECT_NE(Surface(), before);
    // A right click puts the story back.
    Click(MouseButton::kRight);
    EXPECT_EQ(engine().run.logViewOpen, 0);
    EXPECT_EQ(engine().run.idleMode, idle::kScript);
    EXPECT_EQ(engine().run.menuLock, 0);
    if (c.logOpen) {
      EXPECT_EQ(Surface(), before);
    }
  }
}

TEST_F(ViewsTest, TheLogOpensOnlyWhileSavingIsAllowedAndBackspaceClosesIt) {
  Story("!S028=0\n一頁目です。\n\\\n");
  Pages(1);
  engine().FormKeyPress('\b');
  EXPECT_EQ(engine().run.logViewOpen, 0);
  engine().vars.S(sysvar::kSavingAllowed) = 1;
  engine().FormKeyPress('\b');
  EXPECT_EQ(engine().run.logViewOpen, 1);
  const nlohmann::json view = DumpEngineState(engine())["backlogView"];
  EXPECT_EQ(view["open"], true);
  EXPECT_EQ(view["scroll"], 0);
  ASSERT_GE(view["rows"].size(), 1u);
  EXPECT_EQ(view["rows"][0]["text"], "一頁目です。");
  engine().FormKeyPress('\b');
  EXPECT_EQ(engine().run.logViewOpen, 0);
}

TEST_F(ViewsTest, RewindStepsBackToTheFirstPageAndEndsPastTheNewest) {
  Story(kThreePages);
  Pages(3);
  PageHistory& h = engine().pageHistory;
  ASSERT_EQ(h.counter, 3);
  auto shownText = [&] {
    return Cp932ToUtf8(PageTextLines(h.slots[engine().views.rewind.slot].chars)[1]);
  };
  engine().FormKeyDown(key::kLeft);
  ASSERT_EQ(engine().run.idleMode, idle::kSceneRewind);
  EXPECT_NE(shownText().find("二頁目"), std::string::npos);
  engine().FormKeyDown(key::kLeft);
  EXPECT_NE(shownText().find("一頁目"), std::string::npos);
  engine().FormMouseWheel(120, 0, 0);  // the first page of the play: no further
  EXPECT_EQ(engine().views.rewind.step, 3);
  EXPECT_NE(shownText().find("一頁目"), std::string::npos);
  engine().FormKeyDown(key::kRight);
  EXPECT_NE(shownText().find("二頁目"), std::string::npos);
  engine().FormMouseWheel(-120, 0, 0);
  EXPECT_EQ(engine().run.idleMode, idle::kScript);
  EXPECT_EQ(engine().run.menuLock, 0);
  // The story goes on from its page.
  EXPECT_NE(Cp932ToUtf8(PageTextLines(engine().page.chars)[1]).find("三頁目"), std::string::npos);
}

TEST_F(ViewsTest, InTheRewindTheVoiceReplayButtonStepsOlderAndAnyOtherLeftClickNewer) {
  Story(
      "!S028=1\n@gra A01,1\n一頁目です。\n\\\n二頁目です。\n\\\n三頁目です。\n\\\n"
      "四頁目です。\n\\\n");
  Pages(4);
  // The column lies at (704, 444): voice replay 52 rows down, skip 125.
  const Point voice{714, 501};
  const Point skip{714, 574};
  const Point elsewhere{400, 300};
  auto left_click = [&](Point at) {
    engine().PBMouseMove(at.x, at.y);
    Click(MouseButton::kLeft, at.x, at.y);
  };
  engine().FormKeyDown(key::kLeft);
  ASSERT_EQ(engine().run.idleMode, idle::kSceneRewind);
  ASSERT_EQ(engine().views.rewind.step, 2);
  struct Case {
    const char* what;
    Point at;
    int step;
  };
  const Case cases[] = {{"voice replay: older", voice, 3},
                        {"voice replay again", voice, 4},
                        {"past the first page: no further", voice, 4},
                        {"elsewhere: newer", elsewhere, 3},
                        {"the skip button: newer", skip, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    left_click(c.at);
    EXPECT_EQ(engine().run.idleMode, idle::kSceneRewind);
    EXPECT_EQ(engine().views.rewind.step, c.step);
  }
  // Newer than the newest page ends the rewind.
  left_click(elsewhere);
  EXPECT_EQ(engine().run.idleMode, idle::kScript);
  EXPECT_EQ(engine().run.menuLock, 0);
}

TEST_F(ViewsTest, ARewindSnapshotMatchesTheStoredPicture) {
  Story(kThreePages);
  Pages(3);
  engine().StartRewind();
  ASSERT_EQ(engine().run.idleMode, idle::kSceneRewind);
  ExpectBaseline("rewind_snapshot.png");
}

TEST_F(ViewsTest, TheLogViewMatchesTheStoredPicture) {
  // The bar: normal, hover and pressed columns, then its weights (opaque edges, half inside).
  std::vector<uint8_t> bar(size_t{128} * 574 * 3);
  for (int y = 0; y < 574; ++y) {
    for (int x = 0; x < 128; ++x) {
      uint8_t* p = &bar[(size_t{static_cast<size_t>(y)} * 128 + x) * 3];
      const int column = x / 32, cx = x % 32;
      if (column == 3) {
        std::memset(p, cx < 4 || cx >= 28 || y < 18 || y >= 554 ? 255 : 128, 3);
      } else {
        p[0] = static_cast<uint8_t>(60 + 60 * column);
        p[1] = static_cast<uint8_t>(y / 3);
        p[2] = 90;
      }
    }
  }
  Picture("sys_bl_bar", 128, 574, bar);
  std::vector<uint8_t> thumb(size_t{48} * 20 * 3);
  for (size_t i = 0; i < thumb.size(); ++i) thumb[i] = (i / 3) % 48 < 24 ? 220 : 255;
  Picture("sys_bl_cur", 48, 20, thumb);
  std::vector<uint8_t> button(size_t{40} * 32 * 3);
  for (size_t i = 0; i < button.size(); ++i) button[i] = i < button.size() / 2 ? 30 : 200;
  Picture("sys_blVR", 40, 32, button);
  Picture("sys_blVR2", 40, 32, button);
  std::string main = "!S028=1\n@gra A01,1\n";
  for (int i = 0; i < 20; ++i)
    main += "@cv V" + std::to_string(i) + "\n第" + std::to_string(i) + "行\n";
  main += "\\\n";
  Story(main);
  Pages(1);
  ASSERT_GE(engine().backlog.count, 30);
  engine().OpenBacklog();
  ASSERT_EQ(engine().run.logViewOpen, 1);
  engine().BacklogWheel(120);  // four lines back: the thumb leaves the bottom
  ExpectBaseline("backlog_view.png");
  // Opened again from its kept frames and rows, then once more with the rows forgotten.
  for (const bool forget : {false, true}) {
    SCOPED_TRACE(forget);
    engine().CloseBacklog();
    if (forget) engine().InvalidateRenderedText();
    EXPECT_EQ(engine().views.backlogRows.size() == 0, forget);
    engine().OpenBacklog();
    engine().BacklogWheel(120);
    ExpectBaseline("backlog_view.png");
  }
}

TEST_F(ViewsTest, TheBossScreenShowsItsPictureSilentlyUntilTheNextClick) {
  for (const bool withPicture : {true, false}) {
    SCOPED_TRACE(withPicture);
    Story("!S028=1\n@gra A01,1\n一頁目です。\n\\\n");
    Pages(1);
    const std::filesystem::path picture = std::filesystem::path(game_) / "panic.bmp";
    if (withPicture) {
      // A 2 x 1 picture: a blue and a green pixel, the rest of the screen black.
      const unsigned char file[] = {'B', 'M', 64, 0, 0, 0, 0,   0, 0, 0, 54,  0, 0,  0, 40, 0,
                                    0,   0,   2,  0, 0, 0, 1,   0, 0, 0, 1,   0, 24, 0, 0,  0,
                                    0,   0,   0,  0, 0, 0, 0,   0, 0, 0, 0,   0, 0,  0, 0,  0,
                                    0,   0,   0,  0, 0, 0, 255, 0, 0, 0, 255, 0, 0,  0};
      std::ofstream(picture, std::ios::binary)
          .write(reinterpret_cast<const char*>(file), sizeof file);
    }
    engine().settings.RC_MODE = 4;
    const std::vector<uint8_t> before = Surface();
    Click(MouseButton::kRight);
    EXPECT_TRUE(engine().sound.muted);
    EXPECT_TRUE(engine().views.boss.shown);
    if (withPicture) {
      EXPECT_EQ(Shown(0, 0), (Bgr{255, 0, 0}));
      EXPECT_EQ(Shown(1, 0), (Bgr{0, 255, 0}));
      EXPECT_EQ(Shown(400, 300), (Bgr{0, 0, 0}));
    } else {
      EXPECT_EQ(Surface(), before);
    }
    engine().FormKeyPress(' ');  // keys do nothing while it is up
    EXPECT_EQ(engine().autoSpeed(), 0);
    Click(MouseButton::kLeft);
    EXPECT_FALSE(engine().sound.muted);
    EXPECT_FALSE(engine().views.boss.shown);
    EXPECT_EQ(Surface(), before);
    EXPECT_EQ(engine().run.waitKind, 1);  // the click that left it did not end the stop
    std::filesystem::remove(picture);
  }
}

}  // namespace
}  // namespace qe::testing
