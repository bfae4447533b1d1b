// The Qt host's name dialog (TForm2) on a real X display (Xvfb), shown modally over a main
// window and driven from inside its modal loop: its caption, texts and boxes, the window
// without a close button and on top, input methods in both boxes, "デフォルト", a refused name
// restored, Escape ignored and "ＯＫ" taking the names. Without Xvfb the tests are skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "platform/cp932.h"
#include "platform/qt/qt_name_entry_dialog.h"
#include "settings/name_entry/player_names.h"
#include "tests/shell/real_window_harness.h"

namespace qe::testing {
namespace {

class RealWindowNameEntry : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartDialogTestApplication("real_window_name_entry_test"); }
  static void TearDownTestSuite() { StopDialogTestApplication(); }

  void SetUp() override {
    if (!OnXDisplay()) GTEST_SKIP() << "no X display: the dialog closes at once offscreen";
    ASSERT_TRUE(ShowMainWindow(main_));
  }

  // Shows the dialog over `controller` and runs `drive` inside its modal loop once it is on the
  // screen with its given-name box (Edit1) and surname box (Edit2); a dialog still open
  // afterwards is closed by force so the test cannot hang.
  bool Show(NameEntryController& controller,
            const std::function<void(QDialog&, QLineEdit& given, QLineEdit& surname)>& drive) {
    bool driven = false;
    DriveModalDialog([&] { TForm2(&main_).ShowModal(controller); },
                     [&](QDialog& dialog) {
                       dialog.activateWindow();
                       const QList<QLineEdit*> boxes = dialog.findChildren<QLineEdit*>();
                       if (boxes.size() == 2) {
                         // The surname box is the left one.
                         QLineEdit* surname = boxes[0]->x() < boxes[1]->x() ? boxes[0] : boxes[1];
                         QLineEdit* given = surname == boxes[0] ? boxes[1] : boxes[0];
                         driven = true;
                         drive(dialog, *given, *surname);
                       }
                     },
                     // The dialog ignores reject(): it has no close button.
                     CloseLeftOpen::kDone);
    return driven;
  }

  QWidget main_;
};

TEST_F(RealWindowNameEntry, ShowsTheNamesInJapaneseReadyBoxesAndOkTakesThem) {
  NameEntryController names({Sjis("誠"), Sjis("伊藤")}, {Sjis("太郎"), Sjis("山田")});
  const bool driven = Show(names, [&](QDialog& d, QLineEdit& given, QLineEdit& surname) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("名前の変更"));
    EXPECT_TRUE(d.isModal());
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint) << "no title-bar close button";
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    const QPoint off = d.geometry().center() - main_.geometry().center();
    EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
    for (const char* text :
         {"主人公の名前を入力してください。", "（全角４文字以内）", "苗字", "名前"}) {
      bool found = false;
      for (QLabel* l : d.findChildren<QLabel*>()) found |= l->text() == QString::fromUtf8(text);
      EXPECT_TRUE(found) << text;
    }
    EXPECT_EQ(given.text(), QString::fromUtf8("誠"));
    EXPECT_EQ(surname.text(), QString::fromUtf8("伊藤"));
    for (QLineEdit* box : {&given, &surname}) {
      EXPECT_TRUE(box->testAttribute(Qt::WA_InputMethodEnabled));
      EXPECT_EQ(box->inputMethodHints(), Qt::ImhNone);
    }
    EXPECT_TRUE(surname.hasFocus()) << "the surname box takes the keys first";
    // Escape does not close a dialog that has no close button.
    QTest::keyClick(&surname, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    // A refused given name comes back; the typed surname stays in its box.
    given.setFocus();
    given.selectAll();
    given.insert(QString::fromUtf8("あいうえお"));
    surname.selectAll();
    surname.insert(QString::fromUtf8("鈴木"));
    ASSERT_TRUE(FindButton(d, "ＯＫ"));
    QTest::mouseClick(FindButton(d, "ＯＫ"), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(given.text(), QString::fromUtf8("誠"));
    EXPECT_EQ(surname.text(), QString::fromUtf8("鈴木"));
    // Typed as an input method commits it, then Enter presses "ＯＫ".
    given.selectAll();
    given.insert(QString::fromUtf8("一郎"));
    QTest::keyClick(&given, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible()) << "valid names close the dialog";
  });
  EXPECT_TRUE(driven) << "the dialog or its boxes were not found";
  EXPECT_TRUE(names.accepted());
  EXPECT_EQ(names.names().given, Sjis("一郎"));
  EXPECT_EQ(names.names().surname, Sjis("鈴木"));
}

TEST_F(RealWindowNameEntry, DefaultFillsTheBoxesWithTheGamesNames) {
  NameEntryController names({Sjis("誠"), Sjis("伊藤")}, {Sjis("太郎"), Sjis("山田")});
  const bool driven = Show(names, [&](QDialog& d, QLineEdit& given, QLineEdit& surname) {
    ASSERT_TRUE(FindButton(d, "デフォルト"));
    QTest::mouseClick(FindButton(d, "デフォルト"), Qt::LeftButton);
    EXPECT_EQ(given.text(), QString::fromUtf8("太郎"));
    EXPECT_EQ(surname.text(), QString::fromUtf8("山田"));
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(FindButton(d, "ＯＫ"), Qt::LeftButton);
  });
  EXPECT_TRUE(driven);
  EXPECT_TRUE(names.accepted());
  EXPECT_EQ(names.names().given, Sjis("太郎"));
}

}  // namespace
}  // namespace qe::testing
