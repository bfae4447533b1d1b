/*
 * Shows the save slots in a modal table and passes each thing the user does to the actions:
 * selecting, sorting, commenting, deleting and choosing. The actions own the rows, their order and
 * the selection; after a change to the list, fill() rebuilds the table from their view, so a table
 * row number is also an index into the view's rows. Text is CP932 on the engine's side and is
 * converted on the way in and out. The same dialog serves saving and loading, with the view's
 * caption as title, heading and action button.
 */
#include "platform/qt/qt_save_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "platform/qt/qt_dialog_parts.h"

namespace qe {

namespace {

QString Shown(const std::string& cp932) {
  return QString::fromStdString(Cp932ToUtf8(cp932));
}

// Enter on the list chooses the selected row, as a double click does.
class EnterFilter : public QObject {
 public:
  // The parent owns the filter, so it is deleted together with the dialog.
  EnterFilter(QObject* parent, std::function<void()> onEnter)
      : QObject(parent), onEnter_(std::move(onEnter)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        onEnter_();
        // The key is used up here, so neither the table nor the dialog acts on it a second time.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onEnter_;
};

}  // namespace

void TForm9::ShowModal(SaveListActions& actions) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    // Nobody could answer an offscreen dialog: it closes at once.
    std::fprintf(stderr, "save list [%s] closed: offscreen\n",
                 Cp932ToUtf8(actions.View().caption).c_str());
    return;
  }
  QDialog dialog(parent_ != nullptr && parent_->isVisible() ? parent_ : nullptr);
  dialog.setWindowTitle(Shown(actions.View().caption));
  dialog.setFixedSize(490, 410);
  if (dialog.parentWidget() != nullptr) CentreOn(dialog, *dialog.parentWidget());
  auto* Label1 = new QLabel(Shown(actions.View().caption), &dialog);
  Label1->move(8, 8);
  auto* ListView1 = new QTableWidget(&dialog);
  ListView1->setGeometry(8, 24, 465, 313);
  ListView1->setColumnCount(kSaveListColumns);
  ListView1->setHorizontalHeaderLabels({QString::fromUtf8("スロット"),
                                        QString::fromUtf8("更新日時"), QString::fromUtf8("詳細"),
                                        QString::fromUtf8("ユーザーコメント")});
  ListView1->setColumnWidth(0, 56);
  ListView1->setColumnWidth(1, 120);
  ListView1->setColumnWidth(2, 150);
  ListView1->setColumnWidth(3, 120);
  ListView1->verticalHeader()->hide();
  ListView1->setShowGrid(true);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->horizontalHeader()->setSectionsClickable(true);
  ListView1->horizontalHeader()->setSortIndicatorShown(true);
  auto* Button3 = new QPushButton(QString::fromUtf8("コメント登録(最大全角15文字)"), &dialog);
  Button3->setGeometry(8, 344, 177, 25);
  auto* Edit1 = new QLineEdit(&dialog);
  Edit1->setGeometry(8, 376, 177, 20);
  auto* Button2 = new QPushButton(QString::fromUtf8("削除"), &dialog);
  Button2->setGeometry(192, 368, 65, 25);
  auto* Button4 = new QPushButton(QString::fromUtf8("閉じる"), &dialog);
  Button4->setGeometry(288, 352, 75, 41);
  auto* Button1 = new QPushButton(Shown(actions.View().caption), &dialog);
  Button1->setGeometry(384, 352, 91, 41);
  for (QPushButton* b : {Button3, Button2, Button4, Button1}) {
    // Push buttons in a dialog are auto-default from the start, and Enter in the comment box would
    // press one of them.
    b->setAutoDefault(false);
  }

  // Set while fill() rebuilds the table, so that the selection changes it causes are not reported
  // to the actions as the user's own.
  bool filling = false;
  // The comment box and its button follow the selection.
  auto show_selection = [&] {
    const SaveListView& view = actions.View();
    Edit1->setText(Shown(view.comment));
    Button3->setEnabled(view.commentEnabled);
  };
  auto fill = [&] {
    const SaveListView& view = actions.View();
    filling = true;
    ListView1->setRowCount(static_cast<int>(view.rows.size()));
    for (int r = 0; r < static_cast<int>(view.rows.size()); ++r) {
      const SaveListRow& row = view.rows[r];
      // The order has to match the header labels, and the array has to hold at least
      // kSaveListColumns entries.
      const std::string* texts[] = {&row.slot, &row.date, &row.title, &row.comment};
      for (int c = 0; c < kSaveListColumns; ++c) {
        ListView1->setItem(r, c, new QTableWidgetItem(Shown(*texts[c])));
      }
    }
    // A negative column means no sorting to show, and the indicator is left as it was.
    if (view.sortColumn >= 0) {
      ListView1->horizontalHeader()->setSortIndicator(
          view.sortColumn, view.sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    ListView1->selectRow(view.selected);
    // There is no item when the list is empty or nothing is selected, and then nothing is scrolled
    // to.
    if (QTableWidgetItem* item = ListView1->item(view.selected, 0)) ListView1->scrollToItem(item);
    filling = false;
    show_selection();
  };
  // Shared by the double click, Enter on the list and the action button. The text in the comment
  // box goes along even if it was not stored with its own button.
  auto choose = [&] {
    actions.Choose(TypedCp932(*Edit1));
    dialog.accept();
  };

  QObject::connect(ListView1, &QTableWidget::currentCellChanged, [&](int row, int, int, int) {
    // A row of -1 means the table has no current cell any more, which is no selection to pass on.
    if (filling || row < 0) return;
    actions.Select(row);
    show_selection();
  });
  QObject::connect(ListView1, &QTableWidget::cellDoubleClicked, [&](int, int) { choose(); });
  ListView1->installEventFilter(new EnterFilter(&dialog, choose));
  QObject::connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, [&](int column) {
    // The table's own sorting stays off: the actions reorder the rows and fill() shows the new
    // order, which keeps row numbers and view indices the same.
    actions.SortBy(column);
    fill();
  });
  // The comment box takes no more than the engine stores, counted in CP932 bytes.
  QObject::connect(Edit1, &QLineEdit::textEdited, [&](const QString&) {
    const std::string typed = TypedCp932(*Edit1);
    const size_t limit = actions.View().commentMaxBytes;
    const std::string_view kept = TruncateSjis(typed, limit);
    // The box is rewritten in two cases: the text is too long, as with 16 full-width characters
    // (32 bytes) against a limit of 30, or a character does not survive the trip through CP932.
    // setText does not emit textEdited, so this handler is not entered again.
    if (kept.size() != typed.size() || Cp932ToUtf8(typed) != Edit1->text().toStdString()) {
      Edit1->setText(Shown(std::string(kept)));
    }
  });
  QObject::connect(Button3, &QPushButton::clicked, [&] {
    // The comment is also a column of the table, so the list is rebuilt to show it.
    actions.StoreComment(TypedCp932(*Edit1));
    fill();
  });
  QObject::connect(Button2, &QPushButton::clicked, [&] {
    actions.DeleteSelected();
    fill();
  });
  QObject::connect(Button4, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(Button1, &QPushButton::clicked, choose);

  fill();
  ListView1->setFocus();
  dialog.exec();
}

}  // namespace qe
