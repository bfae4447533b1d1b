// The Qt host's settings dialog (TForm11) on a real X display (Xvfb), shown by an engine's
// ShowSettingsDialog and driven from inside its modal loop: its caption and pages, a typed
// size clamped and stored, a check box and a slider stored, a hidden control, and the weight
// applied to the glyphs once it closes. Without Xvfb the dialog closes at once and the tests
// are skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/qt_settings_dialog.h"
#include "tests/shell/real_window_harness.h"
#include "tests/support/engine_fixture.h"

namespace qe::testing {
namespace {

class RealWindowSettingsDialog : public EngineFixture {
 protected:
  static void SetUpTestSuite() { StartDialogTestApplication("real_window_settings_dialog_test"); }
  static void TearDownTestSuite() { StopDialogTestApplication(); }

  void SetUp() override {
    if (!OnXDisplay()) GTEST_SKIP() << "no X display: the dialog closes at once offscreen";
    ASSERT_TRUE(ShowMainWindow(main_));
    options_.settingsDialog = &dialog_;
    Start({{"main", "text\n"}, {"_config", "MAKER_REG:Software\\Test\\Game\nGAME_ID:G\n"}});
  }

  // Shows the dialog through the engine and runs `drive` inside its modal loop once it is on
  // the screen; a dialog still open afterwards is closed.
  void Show(const std::function<void(QDialog&)>& drive) {
    bool driven = false;
    DriveModalDialog([&] { engine().ShowSettingsDialog(); },
                     [&](QDialog& dialog) {
                       dialog.activateWindow();
                       driven = true;
                       drive(dialog);
                     });
    EXPECT_TRUE(driven) << "the dialog was not found";
  }

  std::string Stored() { return ReadFile(settingsDir_.path() / "Software" / "Test" / "Game.ini"); }

  static QCheckBox* CheckBox(QDialog& d, const char* caption) {
    for (QCheckBox* b : d.findChildren<QCheckBox*>()) {
      if (b->text() == QString::fromUtf8(caption)) return b;
    }
    return nullptr;
  }

  QWidget main_;
  TForm11 dialog_{&main_};
};

TEST_F(RealWindowSettingsDialog, ChangesAreStoredAtOnceAndTheWeightIsAppliedOnClose) {
  EXPECT_FALSE(engine().glyphs.bold);
  Show([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("設定"));
    EXPECT_TRUE(d.isModal());
    EXPECT_GE(d.width(), 407);
    EXPECT_GE(d.height(), 336);
    auto* tabs = d.findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(0), QString::fromUtf8("システム設定"));
    EXPECT_EQ(tabs->tabText(4), QString::fromUtf8("著作権表示"));
    // The male-voice box is hidden; the config-screen box too, in a game without one.
    ASSERT_TRUE(CheckBox(d, "男声"));
    EXPECT_TRUE(CheckBox(d, "男声")->isHidden());
    EXPECT_TRUE(CheckBox(d, "簡易設定を使わない")->isHidden());
    // A tick by the keyboard.
    QCheckBox* seen = CheckBox(d, "未読でスキップ等を止める");
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->isChecked());
    seen->setFocus();
    QTest::keyClick(seen, Qt::Key_Space);
    EXPECT_NE(Stored().find("Seen=0"), std::string::npos) << Stored();
    // The text page: bold, and 30 typed into the size box.
    tabs->setCurrentIndex(2);
    QTest::mouseClick(CheckBox(d, "太字"), Qt::LeftButton);
    auto* size = d.findChild<QSpinBox*>("FONTSIZE");
    ASSERT_TRUE(size);
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, "30");
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_EQ(size->value(), 23);
    auto* blue = d.findChild<QSlider*>("TXBG_B");
    ASSERT_TRUE(blue);
    blue->setValue(-200);
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
      if (b->text() == QString::fromUtf8("閉じる")) QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_FALSE(d.isVisible());
  });
  const std::string stored = Stored();
  for (const char* line : {"FONTBold=1", "FONTSIZE=23", "TXBG_B=200"}) {
    EXPECT_NE(stored.find(line), std::string::npos) << line << " in\n" << stored;
  }
  EXPECT_EQ(engine().settings.FONTSIZE, 23);
  EXPECT_EQ(engine().settings.Seen, 0);
  EXPECT_EQ(engine().settings.TXBG_B, 200);
  EXPECT_TRUE(engine().glyphs.bold);
  EXPECT_EQ(engine().run.menuLock, 0);
  EXPECT_EQ(engine().run.modalActive, 0);
}

}  // namespace
}  // namespace qe::testing
