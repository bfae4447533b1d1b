// The Qt host's save and load list on a real X display (Xvfb), shown modally over a main window
// and driven from inside its modal loop: what it shows of the engine's view, and which of the
// engine's actions each click and key reaches. Without Xvfb the dialog closes at once and the
// tests are skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/qt/qt_save_dialog.h"
#include "tests/shell/real_window_harness.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// The engine's side of the list: rows held in memory, every action written down as a line of
// UTF-8 text. Sorting by the same column again reverses the order.
class FakeList : public SaveListActions {
 public:
  explicit FakeList(const char* caption) {
    view_.caption = Sjis(caption);
    view_.commentMaxBytes = 30;
    view_.rows = {
        {"01", Sjis("2024/05/01 10:00"), Sjis("第一章"), Sjis("はじまり")},
        {"02", Sjis("------"), "", ""},
        {"03", Sjis("2023/12/24 23:59"), Sjis("第三章"), Sjis("雪の夜")},
    };
    view_.selected = 0;
    ShowSelection();
  }

  const SaveListView& View() const override { return view_; }
  void Select(int row) override {
    calls.push_back("select " + std::to_string(row));
    view_.selected = row;
    ShowSelection();
  }
  void SortBy(int column) override {
    calls.push_back("sort " + std::to_string(column));
    Sort(column, view_.sortColumn == column && !view_.sortDescending);
  }
  void StoreComment(const std::string& text) override {
    calls.push_back("store " + Cp932ToUtf8(text));
    stored.push_back(text);
    view_.rows[view_.selected].comment = text;
    ShowSelection();
  }
  void DeleteSelected() override {
    calls.push_back("delete");
    view_.rows[view_.selected] = {view_.rows[view_.selected].slot, Sjis("------"), "", ""};
    ShowSelection();
  }
  void Choose(const std::string& commentText) override {
    calls.push_back("choose " + Cp932ToUtf8(commentText));
  }

  // Orders the rows by the column's text.
  void Sort(int column, bool descending) {
    view_.sortColumn = column;
    view_.sortDescending = descending;
    auto text = [column](const SaveListRow& r) {
      const std::string* texts[] = {&r.slot, &r.date, &r.title, &r.comment};
      return *texts[column];
    };
    std::stable_sort(view_.rows.begin(), view_.rows.end(), [&](const auto& a, const auto& b) {
      return descending ? text(b) < text(a) : text(a) < text(b);
    });
    ShowSelection();
  }

  Calls calls;
  std::vector<std::string> stored;  // what StoreComment was given, as CP932

 private:
  void ShowSelection() {
    const SaveListRow& row = view_.rows[view_.selected];
    view_.comment = row.comment;
    view_.commentEnabled = !row.title.empty();
  }
  SaveListView view_;
};

// The dialog's controls, found by their kind and caption.
struct Controls {
  QDialog* dialog = nullptr;
  QTableWidget* list = nullptr;
  QLineEdit* comment = nullptr;

  QPushButton* Button(const char* caption) const { return FindButton(*dialog, caption); }
  // The shown rows, each as its four texts in UTF-8.
  std::vector<std::vector<std::string>> Rows() const {
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < list->rowCount(); ++r) {
      std::vector<std::string>& row = out.emplace_back();
      for (int c = 0; c < list->columnCount(); ++c) {
        row.push_back(list->item(r, c) ? list->item(r, c)->text().toStdString() : "<none>");
      }
    }
    return out;
  }
  QPoint CellCentre(int row) const { return list->visualItemRect(list->item(row, 1)).center(); }
};

std::vector<std::vector<std::string>> ViewRows(const SaveListView& view) {
  std::vector<std::vector<std::string>> out;
  for (const SaveListRow& r : view.rows) {
    out.push_back(
        {Cp932ToUtf8(r.slot), Cp932ToUtf8(r.date), Cp932ToUtf8(r.title), Cp932ToUtf8(r.comment)});
  }
  return out;
}

class RealWindowSaveDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartDialogTestApplication("real_window_save_dialog_test"); }
  static void TearDownTestSuite() { StopDialogTestApplication(); }

  void SetUp() override {
    if (!OnXDisplay()) GTEST_SKIP() << "no X display: the dialog closes at once offscreen";
    ASSERT_TRUE(ShowMainWindow(main_));
  }

  // Shows the list modally over the main window and runs `drive` inside its modal loop once it
  // is on the screen and active. Returns whether the dialog had closed by itself when `drive`
  // was done; a dialog still open then is closed so the test goes on.
  bool Run(FakeList& list, const std::function<void(const Controls&)>& drive) {
    bool closedByItself = false;
    bool driven = false;
    DriveModalDialog(
        [&] { TForm9(&main_).ShowModal(list); },
        [&](QDialog& shown) {
          QPointer<QDialog> dialog(&shown);
          dialog->activateWindow();
          EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
          Controls c{dialog, dialog->findChild<QTableWidget*>(), dialog->findChild<QLineEdit*>()};
          if (c.list && c.comment) {
            driven = true;
            drive(c);
          }
          closedByItself = dialog && !dialog->isVisible();
        });
    EXPECT_TRUE(driven) << "the dialog or its list and comment box were not found";
    return closedByItself;
  }

  // Processes events until `done` holds (at most five seconds).
  static bool Until(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

  // A key pressed and released through the window system, reaching the focused control.
  static void Key(QWidget* window, Qt::Key key, const QString& text = {}) {
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, text);
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier, text);
  }

  QWidget main_;
};

TEST_F(RealWindowSaveDialog, ShowsTheViewWithTheModesCaptionAndItsFixedLayout) {
  for (const char* caption : {"セーブ", "ロード"}) {
    SCOPED_TRACE(caption);
    FakeList list(caption);
    Run(list, [&](const Controls& c) {
      const QString shownCaption = QString::fromUtf8(caption);
      EXPECT_EQ(c.dialog->windowTitle(), shownCaption);
      EXPECT_TRUE(c.Button(caption));
      bool heading = false;
      for (QLabel* label : c.dialog->findChildren<QLabel*>())
        heading |= label->text() == shownCaption;
      EXPECT_TRUE(heading);
      for (const char* button : {"コメント登録(最大全角15文字)", "削除", "閉じる"}) {
        EXPECT_TRUE(c.Button(button)) << button;
      }

      // A fixed client area, centred on the main window, modal.
      EXPECT_EQ(c.dialog->size(), QSize(490, 410));
      EXPECT_EQ(c.dialog->minimumSize(), c.dialog->maximumSize());
      const QPoint off = c.dialog->geometry().center() - main_.geometry().center();
      EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
      EXPECT_TRUE(c.dialog->isModal());
      EXPECT_EQ(c.dialog->parentWidget(), &main_);

      const char* headers[] = {"スロット", "更新日時", "詳細", "ユーザーコメント"};
      ASSERT_EQ(c.list->columnCount(), 4);
      for (int col = 0; col < 4; ++col) {
        ASSERT_TRUE(c.list->horizontalHeaderItem(col));
        EXPECT_EQ(c.list->horizontalHeaderItem(col)->text(), QString::fromUtf8(headers[col]));
      }
      EXPECT_EQ(c.list->columnWidth(1), 120);
      EXPECT_EQ(c.list->columnWidth(2), 150);
      EXPECT_EQ(c.list->columnWidth(3), 120);
      EXPECT_EQ(c.Rows(), ViewRows(list.View()));
      // In slot order no column shows a sort arrow.
      const int arrow = c.list->horizontalHeader()->sortIndicatorSection();
      EXPECT_TRUE(arrow < 0 || arrow >= c.list->columnCount()) << arrow;
      EXPECT_EQ(c.list->currentRow(), 0);
      EXPECT_EQ(c.comment->text(), QString::fromUtf8("はじまり"));
      EXPECT_TRUE(c.Button("コメント登録(最大全角15文字)")->isEnabled());
    });
    EXPECT_EQ(list.calls, Calls{});
  }
}

TEST_F(RealWindowSaveDialog, SelectingARowReachesTheEngineAndFillsTheCommentBox) {
  FakeList list("セーブ");
  Run(list, [&](const Controls& c) {
    QTest::mouseClick(c.list->viewport(), Qt::LeftButton, {}, c.CellCentre(2));
    EXPECT_TRUE(Until([&] { return !list.calls.empty(); }));
    EXPECT_EQ(c.comment->text(), QString::fromUtf8("雪の夜"));
    // An empty slot has no comment to store.
    c.list->setFocus();
    Key(c.dialog, Qt::Key_Up);
    EXPECT_TRUE(Until([&] { return list.calls.size() == 2; }));
    EXPECT_EQ(c.comment->text(), QString());
    EXPECT_FALSE(c.Button("コメント登録(最大全角15文字)")->isEnabled());
    EXPECT_TRUE(c.dialog->isVisible());
  });
  EXPECT_EQ(list.calls, (Calls{"select 2", "select 1"}));
}

TEST_F(RealWindowSaveDialog, ATypedCommentIsCutToThirtyBytesWhenStored) {
  const QString twenty = QString::fromUtf8("あいうえおかきくけこさしすせそたちつてと");
  const std::string fifteen = "あいうえおかきくけこさしすせそ";
  // Typed key by key, and given whole by an input method.
  for (const bool inputMethod : {false, true}) {
    SCOPED_TRACE(inputMethod ? "input method" : "keys");
    FakeList list("セーブ");
    Run(list, [&](const Controls& c) {
      c.comment->setFocus();
      c.comment->clear();
      if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(twenty);
        QApplication::sendEvent(c.comment, &commit);
      } else {
        for (const QChar ch : twenty) Key(c.dialog, Qt::Key_unknown, QString(ch));
      }
      EXPECT_TRUE(Until([&] { return c.comment->text().size() >= 15; }));
      EXPECT_EQ(c.comment->text().toStdString(), fifteen);
      QTest::mouseClick(c.Button("コメント登録(最大全角15文字)"), Qt::LeftButton);
      EXPECT_TRUE(Until([&] { return !list.stored.empty(); }));
      EXPECT_EQ(c.Rows()[0][3], fifteen);
    });
    ASSERT_EQ(list.stored.size(), 1u);
    EXPECT_EQ(list.stored[0], Sjis(fifteen));
    EXPECT_EQ(list.stored[0].size(), 30u);
  }
}

TEST_F(RealWindowSaveDialog, TheListOpensInItsSortOrderAndEachHeaderClickReachesTheEngine) {
  FakeList list("ロード");
  list.Sort(1, true);  // as remembered from the last showing
  Run(list, [&](const Controls& c) {
    QHeaderView* header = c.list->horizontalHeader();
    EXPECT_EQ(c.Rows(), ViewRows(list.View()));
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    const QPoint date(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                      header->height() / 2);
    const std::pair<const char*, Qt::SortOrder> clicks[] = {
        {"------", Qt::AscendingOrder}, {"2024/05/01 10:00", Qt::DescendingOrder}};
    for (const auto& [first, order] : clicks) {
      const size_t before = list.calls.size();
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, date);
      EXPECT_TRUE(Until([&] { return list.calls.size() > before; }));
      EXPECT_EQ(c.Rows(), ViewRows(list.View()));
      EXPECT_EQ(c.Rows()[0][1], first);
      EXPECT_EQ(header->sortIndicatorSection(), 1);
      EXPECT_EQ(header->sortIndicatorOrder(), order);
    }
  });
  EXPECT_EQ(list.calls, (Calls{"sort 1", "sort 1"}));
}

TEST_F(RealWindowSaveDialog, DeleteEmptiesTheSelectedRow) {
  FakeList list("セーブ");
  Run(list, [&](const Controls& c) {
    QTest::mouseClick(c.Button("削除"), Qt::LeftButton);
    EXPECT_TRUE(Until([&] { return !list.calls.empty(); }));
    EXPECT_EQ(c.Rows(), ViewRows(list.View()));
    EXPECT_EQ(c.Rows()[0][2], "");
    EXPECT_EQ(c.comment->text(), QString());
    EXPECT_TRUE(c.dialog->isVisible());
  });
  EXPECT_EQ(list.calls, (Calls{"delete"}));
}

TEST_F(RealWindowSaveDialog, EnterDoubleClickAndTheActionButtonChooseWithTheCommentAndClose) {
  struct Case {
    const char* name;
    std::function<void(const Controls&)> act;
    Calls calls;
  };
  const Case cases[] = {
      {"enter",
       [](const Controls& c) {
         c.list->setFocus();
         Key(c.dialog, Qt::Key_Return);
       },
       {"choose 書き直し"}},
      {"double click",
       [](const Controls& c) {
         // Through the window system, which makes the second press a double click.
         QTest::mouseDClick(c.dialog->windowHandle(), Qt::LeftButton, {},
                            c.list->viewport()->mapTo(c.dialog, c.CellCentre(2)));
       },
       {"select 2", "choose 雪の夜"}},
      {"action button",
       [](const Controls& c) { QTest::mouseClick(c.Button("セーブ"), Qt::LeftButton); },
       {"choose 書き直し"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FakeList list("セーブ");
    const bool closed = Run(list, [&](const Controls& c) {
      // The box's text goes with the choice, stored or not.
      c.comment->setText(QString::fromUtf8("書き直し"));
      k.act(c);
      Until([&] { return !c.dialog->isVisible(); });
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(list.calls, k.calls);
  }
}

TEST_F(RealWindowSaveDialog, EscapeAndTheCloseButtonCloseWithoutChoosing) {
  const std::pair<const char*, std::function<void(const Controls&)>> cases[] = {
      {"escape",
       [](const Controls& c) {
         c.list->setFocus();
         Key(c.dialog, Qt::Key_Escape);
       }},
      {"close button",
       [](const Controls& c) { QTest::mouseClick(c.Button("閉じる"), Qt::LeftButton); }},
  };
  for (const auto& [name, act] : cases) {
    SCOPED_TRACE(name);
    FakeList list("ロード");
    const bool closed = Run(list, [&](const Controls& c) {
      act(c);
      Until([&] { return !c.dialog->isVisible(); });
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(list.calls, Calls{});
  }
}

}  // namespace
}  // namespace qe::testing
