// The Qt host's recollection-slot naming window (TForm6) on a real X display (Xvfb), shown
// modally over a main window and driven from inside its modal loop: its caption, label and
// field, OK giving the field's text and Cancel or closing giving nothing. Without Xvfb the
// window closes at once and the tests are skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cp932.h"
#include "platform/qt/qt_slot_name_dialog.h"
#include "tests/shell/real_window_harness.h"

namespace qe::testing {
namespace {

class RealWindowSlotName : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartDialogTestApplication("real_window_slot_name_test"); }
  static void TearDownTestSuite() { StopDialogTestApplication(); }

  void SetUp() override {
    if (!OnXDisplay()) GTEST_SKIP() << "no X display: the window closes at once offscreen";
    ASSERT_TRUE(ShowMainWindow(main_));
  }

  // Asks for a name with `name` in the field and runs `drive` inside the modal loop once the
  // window is on the screen; a window still open afterwards is closed.
  std::optional<std::string> Ask(const std::string& name,
                                 const std::function<void(QDialog&, QLineEdit&)>& drive) {
    bool driven = false;
    std::optional<std::string> answer;
    DriveModalDialog([&] { answer = TForm6(&main_).AskName(name); },
                     [&](QDialog& dialog) {
                       dialog.activateWindow();
                       if (QLineEdit* field = dialog.findChild<QLineEdit*>()) {
                         driven = true;
                         drive(dialog, *field);
                       }
                     });
    EXPECT_TRUE(driven) << "the window or its field was not found";
    return answer;
  }

  QWidget main_;
};

TEST_F(RealWindowSlotName, OkGivesTheTypedNameOverTheMainWindow) {
  const std::optional<std::string> answer =
      Ask(Sjis("Record Slot 1"), [&](QDialog& d, QLineEdit& field) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("回想スロット"));
        bool label = false;
        for (QLabel* l : d.findChildren<QLabel*>()) {
          label |= l->text() == QString::fromUtf8("回想スロットに名前を付けます（全角12文字まで）");
        }
        EXPECT_TRUE(label);
        EXPECT_TRUE(d.isModal());
        const QPoint off = d.geometry().center() - main_.geometry().center();
        EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
        EXPECT_EQ(field.text(), QString::fromUtf8("Record Slot 1"));
        EXPECT_EQ(field.maxLength(), 36);
        // Typed text in place of the name (as an input method commits it).
        field.setFocus();
        field.selectAll();
        field.insert(QString::fromUtf8("夏の回想"));
        ASSERT_TRUE(FindButton(d, "OK"));
        QTest::mouseClick(FindButton(d, "OK"), Qt::LeftButton);
      });
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, Sjis("夏の回想"));
}

TEST_F(RealWindowSlotName, CancelGivesNothing) {
  const std::optional<std::string> answer = Ask("A", [&](QDialog& d, QLineEdit& field) {
    QTest::keyClicks(&field, "BC");
    ASSERT_TRUE(FindButton(d, "Cancel"));
    QTest::mouseClick(FindButton(d, "Cancel"), Qt::LeftButton);
  });
  EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace qe::testing
