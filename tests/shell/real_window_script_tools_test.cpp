// The Qt host's script selector (TForm5), script editor (TForm3) and edit log (TForm7) on a
// real X display (Xvfb), each shown modally over a main window and driven from inside its modal
// loop: its caption, one action, and what the engine's side heard. With QE_DEVTOOLS_SHOTS naming a
// folder each window is also saved there as a picture (the authors' guide shows them). Without
// Xvfb the windows close at once and the tests are skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <cstdlib>
#include <functional>
#include <memory>

#include "devtools/edit_log.h"
#include "devtools/script_selector.h"
#include "platform/cp932.h"
#include "platform/qt/qt_script_tools.h"
#include "tests/shell/real_window_harness.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

class RealWindowScriptTools : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartDialogTestApplication("real_window_script_tools_test"); }
  static void TearDownTestSuite() { StopDialogTestApplication(); }

  void SetUp() override {
    if (!OnXDisplay()) GTEST_SKIP() << "no X display: the windows close at once offscreen";
    main_.resize(640, 480);
    main_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_));
  }

  // Runs `drive` on the topmost modal dialog once it is on the screen, then closes whatever
  // is still open; `show` opens the dialog.
  void Drive(const std::function<void(QDialog&)>& drive, const std::function<void()>& show,
             const char* shot) {
    bool driven = false;
    DriveModalDialog(show, [&](QDialog& dialog) {
      driven = true;
      if (const char* dir = std::getenv("QE_DEVTOOLS_SHOTS")) {
        dialog.grab().save(QString::fromUtf8(dir) + "/" + shot);
      }
      drive(dialog);
    });
    EXPECT_TRUE(driven) << "the window was not found";
  }

  QWidget main_;
};

TEST_F(RealWindowScriptTools, SelectorFiltersByTheTypedMaskAndExecutesTheChoice) {
  ScriptSelector selector({"MAIN", "EV_B", "EV_A", "STITLE"}, "");
  Drive(
      [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("ScriptSelector"));
        auto* list = d.findChild<QListWidget*>();
        ASSERT_TRUE(list);
        QTest::keyClicks(d.findChild<QLineEdit*>(), "ev");
        // The list narrows once typing has paused.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->count() == 2; }, 5000));
        list->setCurrentRow(1);
        ASSERT_TRUE(FindButton(d, "Executre"));
        QTest::mouseClick(FindButton(d, "Executre"), Qt::LeftButton);
      },
      [&] { TForm5(&main_).ShowModal(selector); }, "devtools-script-selector.png");
  EXPECT_EQ(selector.chosen(), "EV_B");
}

TEST_F(RealWindowScriptTools, EditLogSavesTheSourceWithTheNote) {
  TempDir dir;
  dir.Write("ev.s", "a\r\n");
  EditLogInput in{{"a", "b"}, 4, 2, "EV", (dir.path() / "ev.s").string(), dir.str(), "ann"};
  EditLog log(in, SystemFileWriter(), [] { return CalendarTime{2026, 1, 2, 3, 4, 5}; });
  Drive(
      [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("保存"));
        auto* note = d.findChild<QLineEdit*>();
        ASSERT_TRUE(note);
        EXPECT_EQ(note->text(), QString::fromUtf8("申し送り事項"));
        note->selectAll();
        QTest::keyClicks(note, "memo");
        QTest::mouseClick(FindButton(d, "保存"), Qt::LeftButton);
      },
      [&] { TForm7(&main_).ShowModal(log); }, "devtools-edit-log.png");
  EXPECT_TRUE(log.saved());
  EXPECT_NE(ReadFile(dir.path() / "ev.s").find(Sjis("[行:2][変数] memo")), std::string::npos);
}

// The editor's engine side as a record of what the window handed it.
class RecordingEditor : public ScriptEditorActions {
 public:
  RecordingEditor() {
    view_.title = "EV";
    for (int i = 1; i <= 30; ++i) view_.lines.push_back("line " + std::to_string(i));
    view_.topLine = 8;
    view_.browser.width = kEditorBrowserWidth;
    view_.browser.height = kEditorBrowserHeight;
    view_.browser.rgb.assign(kEditorBrowserWidth * kEditorBrowserHeight * 3, 0x80);
    view_.preview.width = kEditorPreviewWidth;
    view_.preview.height = kEditorPreviewHeight;
    view_.preview.rgb.assign(kEditorPreviewWidth * kEditorPreviewHeight * 3, 0x40);
    view_.words[0] = "#EV";
    view_.fields[0] = "BG01";
    view_.position = EditorPosition::kBg;
    view_.command = "@bg BG01";
  }
  const ScriptEditorView& View() const override { return view_; }
  void Typed(const std::vector<std::string>& lines, int caret) override {
    typed = lines;
    caretLine = caret;
  }
  void SetSearchFields(const std::array<std::string, kEditorWords>&, const std::string&, int, int,
                       int) override {}
  void Search(int) override {}
  void SetFilterName(const std::string&) override {}
  void StoreFilter() override {}
  void DeleteFilter(int) override {}
  void LoadFilter(int) override {}
  void BrowserMove(int, int) override {}
  void BrowserDown(bool, int, int) override {}
  void BrowserUp() override {}
  void SetField(EditorPosition, const std::string&) override {}
  void ChoosePosition(EditorPosition) override {}
  void Embed(int) override {}
  void SetFontSize(int) override {}
  void SetFolder(const std::string&) override {}
  bool Save() override { return false; }
  bool Restart() override {
    restarted = true;
    return true;
  }
  bool Close(int, int) override {
    closed = true;
    return true;
  }

  std::vector<std::string> typed;
  int caretLine = 0;
  bool restarted = false;
  bool closed = false;

 private:
  ScriptEditorView view_;
};

TEST_F(RealWindowScriptTools, EditorHandsOnTypedLinesAndRestartsTenLinesEarlier) {
  RecordingEditor editor;
  Drive(
      [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("EV"));
        auto* memo = d.findChild<QPlainTextEdit*>();
        ASSERT_TRUE(memo);
        memo->setFocus();
        QTextCursor cursor(memo->document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::EndOfBlock);
        memo->setTextCursor(cursor);
        QTest::keyClicks(memo, "!");
        ASSERT_TRUE(FindButton(d, "10行前からスタート"));
        ASSERT_TRUE(FindButton(d, "閉じる"));
        QTest::mouseClick(FindButton(d, "10行前からスタート"), Qt::LeftButton);
      },
      [&] { TForm3(&main_).ShowModal(editor); }, "devtools-script-editor.png");
  ASSERT_EQ(editor.typed.size(), 30u);
  EXPECT_EQ(editor.typed[2], "line 3!");
  EXPECT_EQ(editor.caretLine, 3);
  EXPECT_TRUE(editor.restarted);
  EXPECT_FALSE(editor.closed);
}

}  // namespace
}  // namespace qe::testing
