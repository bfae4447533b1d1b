// The Qt host's main window on a real X display (Xvfb), driven through the window system's
// event path: pop-up menus, keys, pointer warping, cursor shapes and the toolbar strip, each
// checked by what reaches a recording engine. Without Xvfb the tests run on Qt's offscreen
// platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/qt/qt_window.h"
#include "tests/shell/test_display.h"
#include "tests/support/recording_engine.h"

namespace qe::testing {
namespace {

using Calls = std::vector<std::string>;

class RealWindowInput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app_ = StartTestApplication("real_window_input_test"); }
  static void TearDownTestSuite() {
    app_.reset();
    StopTestDisplay();
  }

  void SetUp() override {
    window_.toEngine = [this](const std::function<void(EngineEvents&)>& call) { call(engine_); };
    window_.closeQuery = [] { return true; };
    window_.move(0, 0);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    window_.activateWindow();
    window_.setFocus();
    QTest::qWait(50);
    engine_.calls.clear();
  }

  // Processes events until `done` holds (at most five seconds).
  static bool Until(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

  QWindow* handle() { return window_.windowHandle(); }
  // A scene point in the main window's coordinates.
  QPoint InWindow(int x, int y) { return window_.sceneView()->mapTo(&window_, QPoint(x, y)); }
  static QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  void OpenStoryMenu() {
    window_.DefineMenu(PopupMenuId::kStory, {{1, Sjis("自動送り")},
                                             {0, ""},
                                             {2, Sjis("ログ"), false, true},
                                             {3, Sjis("セーブ"), true, false},
                                             {4, Sjis("終了")}});
    window_.OpenMenu(PopupMenuId::kStory, 100, 50);
    ASSERT_TRUE(Until([] { return OpenPopup() && OpenPopup()->isVisible(); }));
  }
  static QAction* Entry(QMenu* menu, const char* caption) {
    for (QAction* action : menu->actions()) {
      if (action->text() == QString::fromUtf8(caption)) return action;
    }
    return nullptr;
  }

  RecordingEngine engine_;
  QtWindow window_;

 private:
  static inline std::unique_ptr<QApplication> app_;
};

TEST_F(RealWindowInput, AMenuOpensWithoutWaitingAndAChosenEntryReachesTheEngine) {
  OpenStoryMenu();
  QMenu* menu = OpenPopup();
  EXPECT_EQ(menu->pos(), window_.sceneView()->mapToGlobal(QPoint(100, 50)));
  QAction* log = Entry(menu, "ログ");
  ASSERT_TRUE(log);
  EXPECT_FALSE(log->isEnabled());
  EXPECT_FALSE(Entry(menu, "セーブ")->isVisible());

  // A disabled entry does nothing; enabled while the menu is open, it can be chosen.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(log).center());
  QTest::qWait(50);
  EXPECT_TRUE(engine_.calls.empty());
  EXPECT_TRUE(menu->isVisible());
  window_.SetMenuEntry(PopupMenuId::kStory, 2, true, true);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(log).center());
  EXPECT_TRUE(Until([&] { return !engine_.Only("menu").empty(); }));
  // The menu closes before its choice is handed over.
  EXPECT_EQ(engine_.calls, (Calls{"closed 3", "menu 3 2"}));
  EXPECT_FALSE(menu->isVisible());
}

// The engine closed the menu itself, so it is not told.
TEST_F(RealWindowInput, ClosingTheMenuSendsNothing) {
  OpenStoryMenu();
  window_.CloseMenu();
  EXPECT_TRUE(Until([] { return !OpenPopup(); }));
  QTest::qWait(50);
  EXPECT_TRUE(engine_.calls.empty());
}

// The headless host gives an open menu the same part of the input as this.
TEST_F(RealWindowInput, AClickBesideTheOpenMenuOnlyClosesIt) {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
    SCOPED_TRACE(button);
    engine_.calls.clear();
    OpenStoryMenu();
    QTest::mouseClick(handle(), button, {}, InWindow(700, 500));
    EXPECT_TRUE(Until([] { return !OpenPopup(); }));
    EXPECT_TRUE(Until([&] { return !engine_.calls.empty(); }));
    QTest::qWait(50);
    // The engine hears that the menu closed, and of the click nothing.
    EXPECT_EQ(engine_.calls, (Calls{"closed 3"}));
  }
}

TEST_F(RealWindowInput, TheOpenMenuTakesTheKeysAndEscapeClosesIt) {
  OpenStoryMenu();
  QTest::keyClick(handle(), Qt::Key_Tab);
  QTest::keyClick(handle(), Qt::Key_Z);
  EXPECT_TRUE(OpenPopup());
  QTest::keyClick(handle(), Qt::Key_Escape);
  EXPECT_TRUE(Until([] { return !OpenPopup(); }));
  QTest::qWait(50);
  // The engine hears that the menu closed; of the keys only the release of Escape comes back
  // to the main window.
  EXPECT_EQ(engine_.Only("closed"), (Calls{"closed 3"}));
  EXPECT_EQ(engine_.Only("key"), (Calls{"keyup 27"}));
  EXPECT_EQ(engine_.calls.size(), 2u);
}

TEST_F(RealWindowInput, WarpingMovesThePointerAndReportsTheMove) {
  window_.WarpPointer(123, 234);
  EXPECT_EQ(QCursor::pos(), window_.sceneView()->mapToGlobal(QPoint(123, 234)));
  EXPECT_TRUE(Until([&] { return !engine_.Only("move 123 234").empty(); }));
}

TEST_F(RealWindowInput, TabAndShiftTabReachTheEngineInsteadOfMovingTheFocus) {
  // A control that takes the focus by Tab, which a dialog-style window would move it to.
  QWidget control(&window_);
  control.setFocusPolicy(Qt::StrongFocus);
  control.show();
  window_.setFocus();
  QTest::keyClick(handle(), Qt::Key_Tab);
  QTest::keyClick(handle(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(Until([&] { return engine_.Only("keyup").size() == 3; }));
  EXPECT_EQ(engine_.Only("key"),
            (Calls{"keydown 9", "keyup 9", "keydown 16", "keydown 9", "keyup 9", "keyup 16"}));
  EXPECT_EQ(QApplication::focusWidget(), &window_);
}

TEST_F(RealWindowInput, AHeldToggleKeyGoesDownOnceOtherKeysRepeat) {
  struct Case {
    Qt::Key key;
    const char* text;
    Calls calls;
  };
  const Case cases[] = {
      {Qt::Key_Shift, "", {"keydown 16", "keyup 16"}},
      {Qt::Key_Control, "", {"keydown 17", "keyup 17"}},
      {Qt::Key_F3, "", {"keydown 114", "keyup 114"}},
      {Qt::Key_Down, "", {"keydown 40", "keydown 40", "keydown 40", "keyup 40"}},
      {Qt::Key_A,
       "a",
       {"keydown 65", "char 97", "keydown 65", "char 97", "keydown 65", "char 97", "keyup 65"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls.front());
    engine_.calls.clear();
    const QString text = QString::fromLatin1(c.text);
    // The first press, two repeats while the key is held, the release.
    for (bool repeat : {false, true, true}) {
      qt_handleKeyEvent(handle(), QEvent::KeyPress, c.key, Qt::NoModifier, text, repeat);
    }
    qt_handleKeyEvent(handle(), QEvent::KeyRelease, c.key, Qt::NoModifier, text, false);
    EXPECT_TRUE(Until([&] { return !engine_.Only("keyup").empty(); }));
    EXPECT_EQ(engine_.calls, c.calls);
  }
}

TEST_F(RealWindowInput, CursorNumbersPickTheSceneViewsCursor) {
  const std::pair<int, Qt::CursorShape> cases[] = {
      {-4, Qt::IBeamCursor},
      {-21, Qt::PointingHandCursor},
      {0, Qt::ArrowCursor},
      {4711, Qt::PointingHandCursor},
  };
  for (const auto& [number, shape] : cases) {
    window_.SetCursorShape(number);
    EXPECT_EQ(window_.sceneView()->cursor().shape(), shape) << number;
  }
}

TEST_F(RealWindowInput, ToolbarButtonsClickWhenEnabledAndTheStripHidesWithoutMovingTheScene) {
  std::map<QString, QToolButton*> buttons;
  for (QToolButton* b : window_.findChildren<QToolButton*>()) buttons[b->text()] = b;
  ASSERT_EQ(buttons.size(), 4u);
  window_.SetToolbarEnabled(ToolbarButton::kSave, false);
  QTest::mouseClick(buttons.at(QString::fromUtf8("記録")), Qt::LeftButton);
  QTest::mouseClick(buttons.at(QString::fromUtf8("読込")), Qt::LeftButton);
  EXPECT_TRUE(Until([&] { return !engine_.calls.empty(); }));
  EXPECT_EQ(engine_.calls, (Calls{"toolbar 2"}));

  const QPoint scene = window_.sceneView()->mapToGlobal(QPoint(0, 0));
  window_.SetToolbarVisible(false);
  QTest::qWait(20);
  EXPECT_FALSE(buttons.at(QString::fromUtf8("終了"))->isVisible());
  EXPECT_EQ(window_.sceneView()->mapToGlobal(QPoint(0, 0)), scene);
  window_.SetToolbarVisible(true);
  EXPECT_TRUE(buttons.at(QString::fromUtf8("終了"))->isVisible());
}

TEST_F(RealWindowInput, APresentedPictureIsOnTheScreenBeforeTheEventLoopRunsAgain) {
  QTest::qWait(50);  // the first paint of the window is over
  uint8_t* surface = window_.Surface();
  for (int y = 100; y < 150; ++y) {
    for (int x = 200; x < 260; ++x) {
      uint8_t* p = surface + y * kSceneStride + x * 3;
      p[0] = 0x20, p[1] = 0x40, p[2] = 0xE0;  // blue, green, red
    }
  }
  window_.PresentRect(200, 100, 60, 50);
  // No event is processed between the present and reading the screen back.
  const QPoint at = InWindow(230, 125);
  const QImage shown =
      window_.screen()->grabWindow(window_.winId(), at.x(), at.y(), 1, 1).toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.pixelColor(0, 0).name().toStdString(), "#e04020");
}

// Where the window cannot move itself (Wayland, full screen), a shake moves the picture inside
// the view instead, and the engine still reads the position it asked for.
TEST_F(RealWindowInput, AWindowThatCannotMoveShiftsThePictureInstead) {
  window_.SetWindowMovable(false);
  window_.Move(100, 50);  // the start-up placement
  std::fill_n(window_.Surface(), kSceneStride * kSceneHeight, uint8_t{0xE0});
  window_.Present();
  window_.Move(100, 70);  // a shake step 20 pixels down
  EXPECT_EQ(window_.Position().x, 100);
  EXPECT_EQ(window_.Position().y, 70);
  EXPECT_EQ(window_.pictureOffset(), QPoint(0, 20));
  const QImage shifted = window_.sceneView()->grab().toImage();
  EXPECT_EQ(shifted.pixelColor(10, 10).name().toStdString(), "#000000");
  EXPECT_EQ(shifted.pixelColor(10, 30).name().toStdString(), "#e0e0e0");
  window_.Move(100, 50);  // put back
  EXPECT_EQ(window_.pictureOffset(), QPoint(0, 0));
  EXPECT_EQ(window_.sceneView()->grab().toImage().pixelColor(10, 10).name().toStdString(),
            "#e0e0e0");
}

}  // namespace
}  // namespace qe::testing
