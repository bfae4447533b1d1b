// The real engine in the Qt host's window on a real X display (Xvfb), played through the window
// system's event path: a click on a choice plate takes the choice, a right click opens the
// story menu, its entries reach the engine, and however the menu closed the next right click
// opens it again. The test runs inside the host's own event loop: a timer checks the engine
// between event-loop turns and gives the next input once the engine is ready for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_window.h"
#include "shell/main.h"
#include "shell/menu_ids.h"
#include "tests/shell/real_window_harness.h"
#include "tests/support/game_builder.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

// Passes every call on to the engine and notes the menu calls ("closed 3", "menu 3 ID").
class MenuTap : public EngineEvents {
 public:
  EngineEvents* to = nullptr;
  std::vector<std::string> calls;

  void FormCreate() override { to->FormCreate(); }
  void AppIdle() override { to->AppIdle(); }
  void Timer1Timer() override { to->Timer1Timer(); }
  bool FormCloseQuery() override { return to->FormCloseQuery(); }
  void FormDestroy() override { to->FormDestroy(); }
  void FormActivate() override { to->FormActivate(); }
  void FormDeactivate() override { to->FormDeactivate(); }
  void PBMouseDown(MouseButton b, int x, int y) override { to->PBMouseDown(b, x, y); }
  void PBMouseUp(MouseButton b, int x, int y) override { to->PBMouseUp(b, x, y); }
  void PBMouseMove(int x, int y) override { to->PBMouseMove(x, y); }
  void FormMouseWheel(int delta, int x, int y) override { to->FormMouseWheel(delta, x, y); }
  void FormKeyDown(int key) override { to->FormKeyDown(key); }
  void FormKeyUp(int key) override { to->FormKeyUp(key); }
  void FormKeyPress(char c) override { to->FormKeyPress(c); }
  void ToolbarClick(ToolbarButton button) override { to->ToolbarClick(button); }
  void MenuChosen(PopupMenuId menu, int id) override {
    calls.push_back("menu " + std::to_string(int(menu)) + " " + std::to_string(id));
    to->MenuChosen(menu, id);
  }
  void MenuClosed(PopupMenuId menu) override {
    calls.push_back("closed " + std::to_string(int(menu)));
    to->MenuClosed(menu);
  }
  const std::string& ApplicationTitle() const override { return to->ApplicationTitle(); }
  int ExitCode() const override { return to->ExitCode(); }
};

class RealWindowEngine : public ::testing::Test {
 protected:
  static constexpr int kPlateWidth = 300;
  static constexpr int kPlateHeight = 80;  // the plate above its mask

  static void SetUpTestSuite() { StartHostTestApplication("real_window_engine_test"); }
  static void TearDownTestSuite() { StopHostTestApplication(); }

  // A game with a choice of two plates, then two pages of text.
  std::string Game() {
    WriteChoicePlates(dir_, kPlateWidth, kPlateHeight);
    return BuildGame(
        dir_, {{"_config",
                "SELECT_Y_POS:300\nSELECT_Y_PITCH:60\nSELECT_EXPAND:10\nFONT_NAME:IPAGothic\n"
                "FONT_SIZE:22\nTX_PITCH_X:11\nEND\n"},
               {"main", "!S028=1\n*select\n{one\n!V001=1\n{two\n!V001=2\n}\n!V010=1\nあ▼\nい▼\n"}});
  }

  // Runs the engine on `game` in its window and gives the steps' input in turn, each within
  // ten seconds of the one before; the event loop ends after the last step or when a step is
  // not ready in time. Returns what went wrong, or an empty text.
  std::string Play(const std::string& game, const std::vector<Step>& steps) {
    host_ = std::make_unique<QtHost>(game);
    return PlaySteps(*host_, steps, {.eachTurn = [this] {
      if (!tapped_) Tap();
    }});
  }

  TForm1& engine() { return host_->engine(); }
  QtWindow& window() { return host_->window(); }
  static QMenu* OpenPopup() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->isVisible() ? menu : nullptr;
  }
  // A click of `button` at scene point (x, y), through the main window's window-system path.
  void Click(Qt::MouseButton button, int x, int y) {
    const QPoint at = window().sceneView()->mapTo(&window(), QPoint(x, y));
    QTest::mouseMove(window().windowHandle(), at);
    QTest::mouseClick(window().windowHandle(), button, {}, at);
  }
  // A left click on the entry captioned `caption` of the open menu.
  static void ChooseEntry(const char* caption) {
    QMenu* menu = OpenPopup();
    ASSERT_TRUE(menu);
    for (QAction* action : menu->actions()) {
      if (action->text() != QString::fromUtf8(caption)) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
    ADD_FAILURE() << "the story menu has no entry " << caption;
  }
  bool StoryMenuShown() { return OpenPopup() && engine().input.popupOpen; }
  bool StoryMenuGone() { return !OpenPopup() && !engine().input.popupOpen; }
  bool AtText() {
    return engine().run.choiceMode == 0 && engine().vars.V(10) == 1 && engine().run.waitKind != 0;
  }

  MenuTap tap_;

 private:
  // Puts the tap between the window and the run driver.
  void Tap() {
    tapped_ = true;
    auto to_driver = window().toEngine;
    window().toEngine = [this, to_driver](const std::function<void(EngineEvents&)>& call) {
      to_driver([&](EngineEvents& e) {
        tap_.to = &e;
        call(tap_);
      });
    };
  }

  TempDir dir_;
  std::unique_ptr<QtHost> host_;
  bool tapped_ = false;
};

TEST_F(RealWindowEngine, AClickOnAPlateTakesItsChoice) {
  const std::string game = Game();
  const std::string failure = Play(
      game, {{"the two plates",
              [&] {
                return window().isVisible() && engine().run.choiceMode == 1 &&
                       engine().choice.entries.size() == 2 && engine().run.clickGuardTicks == 0;
              },
              [&] {
                const ChoiceRect r = engine().choice.entries[1].rect;
                Click(Qt::LeftButton, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
              }},
             {"the text after the choice", [&] { return AtText(); }, [] {}}});
  EXPECT_EQ(failure, "");
  EXPECT_EQ(engine().vars.V(1), 2);
}

TEST_F(RealWindowEngine, RightClicksOpenAndCloseTheStoryMenuAndItsEntriesReachTheEngine) {
  const std::string game = Game();
  auto right_click = [&] { Click(Qt::RightButton, 100, 100); };
  const std::string failure = Play(
      game, {{"the two plates",
              [&] { return engine().run.choiceMode == 1 && engine().run.clickGuardTicks == 0; },
              [&] {
                const ChoiceRect r = engine().choice.entries[0].rect;
                Click(Qt::LeftButton, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
              }},
             {"the text", [&] { return AtText(); }, right_click},
             // A right click beside the menu closes it, and the next one opens it again.
             {"the menu open", [&] { return StoryMenuShown(); },
              [&] { Click(Qt::RightButton, 600, 500); }},
             {"the menu closed by a right click", [&] { return StoryMenuGone(); }, right_click},
             {"the menu open again", [&] { return StoryMenuShown(); }, [] { ChooseEntry("ログ"); }},
             // "ログ" opens the backlog view; a right click closes it.
             {"the log open",
              [&] {
                return StoryMenuGone() && !tap_.calls.empty() &&
                       tap_.calls.back().starts_with("menu") && engine().views.backlog.open;
              },
              right_click},
             {"the log closed", [&] { return !engine().views.backlog.open; }, right_click},
             {"the menu open once more", [&] { return StoryMenuShown(); },
              [] { ChooseEntry("ウィンドウ消去"); }},
             {"the message window hidden",
              [&] { return engine().run.idleMode == idle::kWindowHidden; }, [] {}}});
  EXPECT_EQ(failure, "");
  EXPECT_EQ(engine().vars.V(1), 1);
  const std::string log = "menu 3 " + std::to_string(menu::kLog);
  const std::string hide = "menu 3 " + std::to_string(menu::kHideWindow);
  EXPECT_EQ(tap_.calls, (std::vector<std::string>{"closed 3", "closed 3", log, "closed 3", hide}));
}

}  // namespace
}  // namespace qe::testing
