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
#include <cstdio>

#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

QString Shown(const std::string& cp932) {
  return QString::fromStdString(Cp932ToUtf8(cp932));
}

// The comment box's text in CP932; characters without a CP932 code are left out.
std::string Typed(const QLineEdit& edit) {
  std::string out;
  for (const QChar c : edit.text()) {
    std::string one;
    if (Utf8ToCp932(QString(c).toStdString(), &one)) out += one;
  }
  return out;
}

// Enter on the list chooses the selected row, as a double click does.
class EnterFilter : public QObject {
 public:
  EnterFilter(QObject* parent, std::function<void()> onEnter)
      : QObject(parent), onEnter_(std::move(onEnter)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        onEnter_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onEnter_;
};

}  // namespace

void QtSaveDialog::ShowModal(SaveListActions& actions) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    // Nobody could answer an offscreen dialog: it closes at once.
    std::fprintf(stderr, "save list [%s] closed: offscreen\n",
                 Cp932ToUtf8(actions.View().caption).c_str());
    return;
  }
  QDialog dialog(parent_ != nullptr && parent_->isVisible() ? parent_ : nullptr);
  dialog.setWindowTitle(Shown(actions.View().caption));
  dialog.setFixedSize(490, 410);
  auto* heading = new QLabel(Shown(actions.View().caption), &dialog);
  heading->move(8, 8);
  auto* table = new QTableWidget(&dialog);
  table->setGeometry(8, 24, 465, 313);
  table->setColumnCount(kSaveListColumns);
  table->setHorizontalHeaderLabels({QString::fromUtf8("スロット"), QString::fromUtf8("更新日時"),
                                    QString::fromUtf8("詳細"),
                                    QString::fromUtf8("ユーザーコメント")});
  table->setColumnWidth(0, 56);
  table->setColumnWidth(1, 120);
  table->setColumnWidth(2, 150);
  table->setColumnWidth(3, 120);
  table->verticalHeader()->hide();
  table->setShowGrid(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->setSectionsClickable(true);
  table->horizontalHeader()->setSortIndicatorShown(true);
  auto* commentButton = new QPushButton(QString::fromUtf8("コメント登録(最大全角15文字)"), &dialog);
  commentButton->setGeometry(8, 344, 177, 25);
  auto* edit = new QLineEdit(&dialog);
  edit->setGeometry(8, 376, 177, 20);
  auto* deleteButton = new QPushButton(QString::fromUtf8("削除"), &dialog);
  deleteButton->setGeometry(192, 368, 65, 25);
  auto* closeButton = new QPushButton(QString::fromUtf8("閉じる"), &dialog);
  closeButton->setGeometry(288, 352, 75, 41);
  auto* actionButton = new QPushButton(Shown(actions.View().caption), &dialog);
  actionButton->setGeometry(384, 352, 91, 41);
  for (QPushButton* b : {commentButton, deleteButton, closeButton, actionButton}) {
    b->setAutoDefault(false);
  }

  bool filling = false;
  // The comment box and its button follow the selection.
  auto show_selection = [&] {
    const SaveListView& view = actions.View();
    edit->setText(Shown(view.comment));
    commentButton->setEnabled(view.commentEnabled);
  };
  auto fill = [&] {
    const SaveListView& view = actions.View();
    filling = true;
    table->setRowCount(static_cast<int>(view.rows.size()));
    for (int r = 0; r < static_cast<int>(view.rows.size()); ++r) {
      const SaveListRow& row = view.rows[r];
      const std::string* texts[] = {&row.slot, &row.date, &row.title, &row.comment};
      for (int c = 0; c < kSaveListColumns; ++c) {
        table->setItem(r, c, new QTableWidgetItem(Shown(*texts[c])));
      }
    }
    if (view.sortColumn >= 0) {
      table->horizontalHeader()->setSortIndicator(
          view.sortColumn, view.sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    table->selectRow(view.selected);
    if (QTableWidgetItem* item = table->item(view.selected, 0)) table->scrollToItem(item);
    filling = false;
    show_selection();
  };
  auto choose = [&] {
    actions.Choose(Typed(*edit));
    dialog.accept();
  };

  QObject::connect(table, &QTableWidget::currentCellChanged, [&](int row, int, int, int) {
    if (filling || row < 0) return;
    actions.Select(row);
    show_selection();
  });
  QObject::connect(table, &QTableWidget::cellDoubleClicked, [&](int, int) { choose(); });
  table->installEventFilter(new EnterFilter(&dialog, choose));
  QObject::connect(table->horizontalHeader(), &QHeaderView::sectionClicked, [&](int column) {
    actions.SortBy(column);
    fill();
  });
  // The comment box takes no more than the engine stores, counted in CP932 bytes.
  QObject::connect(edit, &QLineEdit::textEdited, [&](const QString&) {
    const std::string typed = Typed(*edit);
    const size_t limit = actions.View().commentMaxBytes;
    const std::string_view kept = TruncateSjis(typed, limit);
    if (kept.size() != typed.size() || Cp932ToUtf8(typed) != edit->text().toStdString()) {
      edit->setText(Shown(std::string(kept)));
    }
  });
  QObject::connect(commentButton, &QPushButton::clicked, [&] {
    actions.StoreComment(Typed(*edit));
    fill();
  });
  QObject::connect(deleteButton, &QPushButton::clicked, [&] {
    actions.DeleteSelected();
    fill();
  });
  QObject::connect(closeButton, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(actionButton, &QPushButton::clicked, choose);

  fill();
  table->setFocus();
  dialog.exec();
}

}  // namespace qe
