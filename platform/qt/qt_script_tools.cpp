/*
 * Builds three modal tools for working on scripts: a file selector, an edit log and the script
 * editor with its picture search and command composer. Each one lays out its widgets, hands the
 * user's input to its actions object as CP932 and then copies the actions' view back into the
 * widgets, so the state lives in the actions and not in the dialog. Handlers that change something
 * call the action first and the matching refresh afterwards. Signals that only the user can cause,
 * such as textEdited and clicked, keep those refreshes from being taken for input.
 */
#include "platform/qt/qt_script_tools.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "platform/cp932.h"
#include "platform/qt/qt_dialog_parts.h"

namespace qe {

namespace {

QString Text(const std::string& cp932) {
  return QString::fromStdString(Cp932ToUtf8(cp932));
}

// A true result means the caller has to return without exec(), which would otherwise wait for
// input that cannot come.
bool Offscreen(const char* what) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) return false;
  // Nobody could answer an offscreen dialog: it closes at once.
  std::fprintf(stderr, "%s closed: offscreen\n", what);
  return true;
}

QWidget* ShownParent(QWidget* parent) {
  return parent != nullptr && parent->isVisible() ? parent : nullptr;
}

QPixmap PixmapOf(const RgbPicture& picture) {
  // A picture without pixels gives a null pixmap, which leaves the label empty.
  if (picture.width <= 0 || picture.height <= 0) return {};
  // Rows are packed at three bytes a pixel, so a 100-pixel row takes 300 bytes. The stride is
  // given because QImage otherwise expects rows padded to four bytes. The image only refers to the
  // picture's bytes; the copy below has its own.
  QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
               QImage::Format_RGB888);
  return QPixmap::fromImage(image.copy());
}

// A picture label that reports the pointer over it.
class PictureLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Each hook may stay empty, and the event is then dropped. Positions are relative to the label's
  // top left corner.
  std::function<void(int, int)> moved;
  std::function<void(bool, int, int)> pressed;
  std::function<void()> released;

 protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    if (moved) moved(e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (pressed)
      pressed(e->button() == Qt::LeftButton, e->position().toPoint().x(),
              e->position().toPoint().y());
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    if (released) released();
  }
};

}  // namespace

// Tells the actions through CloseButton when the selector ends without a script having been
// chosen, including offscreen. An accepted dialog has already settled this in one of its handlers.
void TForm5::ShowModal(ScriptSelectorActions& actions) {
  if (Offscreen("script selector")) {
    actions.CloseButton();
    return;
  }
  QDialog dialog(ShownParent(parent_));
  dialog.setWindowTitle(QStringLiteral("ScriptSelector"));
  dialog.setFixedSize(260, 420);
  auto* label = new QLabel(QStringLiteral("FileMask"), &dialog);
  label->setGeometry(10, 10, 70, 22);
  auto* Edit1 = new QLineEdit(Text(actions.View().mask), &dialog);
  Edit1->setGeometry(80, 10, 170, 22);
  auto* ListBox1 = new QListWidget(&dialog);
  ListBox1->setGeometry(10, 40, 240, 330);
  auto* Button1 = new QPushButton(QStringLiteral("Executre"), &dialog);
  Button1->setGeometry(10, 380, 110, 28);
  auto* BitBtn1 = new QPushButton(QString::fromUtf8("閉じる"), &dialog);
  BitBtn1->setGeometry(140, 380, 110, 28);
  auto refresh = [&] {
    ListBox1->clear();
    for (const std::string& name : actions.View().names) ListBox1->addItem(Text(name));
  };
  refresh();
  QTimer Timer1;
  Timer1.setInterval(100);
  QObject::connect(&Timer1, &QTimer::timeout, [&] {
    const size_t before = actions.View().names.size();
    actions.TimerTick();
    // Rebuilding the list clears its current row, so a tick rebuilds it only when the number of
    // names has changed.
    if (actions.View().names.size() != before) refresh();
  });
  QObject::connect(Edit1, &QLineEdit::textEdited, [&](const QString& text) {
    actions.MaskChanged(Cp932Of(text));
    refresh();
  });
  auto choose = [&] {
    QListWidgetItem* item = ListBox1->currentItem();
    // With no current row there is nothing to choose, and a refused name leaves the dialog open.
    if (item != nullptr && actions.Choose(Cp932Of(item->text()))) dialog.accept();
  };
  QObject::connect(ListBox1, &QListWidget::itemDoubleClicked, [&] { choose(); });
  QObject::connect(Button1, &QPushButton::clicked, [&] { choose(); });
  QObject::connect(BitBtn1, &QPushButton::clicked, [&] {
    actions.CloseButton();
    // Accepting after CloseButton keeps the check behind exec() from calling it a second time.
    dialog.accept();
  });
  Timer1.start();
  // Escape and the window's own close button end up here, as neither runs a handler above.
  if (dialog.exec() != QDialog::Accepted) actions.CloseButton();
}

void TForm7::ShowModal(EditLogActions& actions) {
  if (Offscreen("edit log")) return;
  // An open modal dialog becomes the parent, because a window beneath it would be blocked and this
  // dialog has to stand above both.
  QDialog dialog(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                   : ShownParent(parent_));
  dialog.setWindowTitle(QString::fromUtf8("保存"));
  dialog.setFixedSize(640, 330);
  auto* group = new QGroupBox(QString::fromUtf8("今回の編集内容"), &dialog);
  group->setGeometry(10, 10, 620, 50);
  const char* names[] = {"絵", "コマンド", "変数", "文章", "分岐等", "その他"};
  QCheckBox* boxes[6];
  for (int i = 0; i < 6; ++i) {
    boxes[i] = new QCheckBox(QString::fromUtf8(names[i]), group);
    boxes[i]->setGeometry(10 + i * 100, 20, 95, 22);
    // Bit i stands for box i: categories 5 is 1 + 4 and checks the first box and the third. The
    // boxes are set before their signals are connected, so this does not call SetCategory.
    boxes[i]->setChecked((actions.View().categories & (1 << i)) != 0);
  }
  auto* Edit1 = new QLineEdit(Text(actions.View().note), &dialog);
  Edit1->setGeometry(10, 70, 620, 24);
  auto* Memo1 = new QPlainTextEdit(&dialog);
  Memo1->setGeometry(10, 100, 620, 180);
  Memo1->setReadOnly(true);
  auto* Button1 = new QPushButton(QString::fromUtf8("保存"), &dialog);
  Button1->setGeometry(430, 290, 95, 28);
  auto* Button2 = new QPushButton(QString::fromUtf8("キャンセル"), &dialog);
  Button2->setGeometry(535, 290, 95, 28);
  // Shows the preview as the actions compose it; each change of a category or the note asks for it
  // again.
  auto refresh = [&] {
    QString text;
    for (const std::string& line : actions.View().preview) text += Text(line) + "\n";
    Memo1->setPlainText(text);
  };
  refresh();
  for (int i = 0; i < 6; ++i) {
    // The index is captured by value because the loop variable is gone by the time a box is
    // clicked.
    QObject::connect(boxes[i], &QCheckBox::toggled, [&, i](bool on) {
      actions.SetCategory(i, on);
      refresh();
    });
  }
  QObject::connect(Edit1, &QLineEdit::textEdited, [&] {
    actions.SetNote(TypedCp932(*Edit1));
    refresh();
  });
  QObject::connect(Button1, &QPushButton::clicked, [&] {
    // A failed save keeps the dialog open with its input and shows the reason the actions give.
    if (actions.Save()) {
      dialog.accept();
    } else {
      QMessageBox::warning(&dialog, QString::fromUtf8("保存"), Text(actions.View().problem));
    }
  });
  QObject::connect(Button2, &QPushButton::clicked, &dialog, &QDialog::reject);
  dialog.exec();
}

// Runs the editor until Save, Restart or Close agrees to end it. The view is read once to fill the
// widgets; after that the text, search, composer and folder go to the actions as they change or
// when a button needs them.
void TForm3::ShowModal(ScriptEditorActions& actions) {
  if (Offscreen("script editor")) {
    // Negative coordinates are no window position: the dialog is moved below only when both are 0
    // or more.
    actions.Close(-1, -1);
    return;
  }
  const ScriptEditorView& v = actions.View();
  QDialog dialog(ShownParent(parent_));
  dialog.setWindowTitle(Text(v.title));
  dialog.setFixedSize(1390, 760);
  if (v.left >= 0 && v.top >= 0) dialog.move(v.left, v.top);

  auto* Memo1 = new QPlainTextEdit(&dialog);
  Memo1->setGeometry(10, 10, 400, 640);
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; background: #000080; }"));
  QFont font(QStringLiteral("MS UI Gothic"));
  font.setPointSize(v.fontSize);
  Memo1->setFont(font);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QString source;
  // The newline goes between lines and not after the last, so text block n is line n of the view.
  for (size_t i = 0; i < v.lines.size(); ++i) source += (i ? "\n" : "") + Text(v.lines[i]);
  Memo1->setPlainText(source);
  // The line the script stands at, four lines from the top: from the end up to the top line, so
  // that it comes to stand first.
  QTimer::singleShot(0, Memo1, [Memo1, top = v.topLine] {
    // ensureCursorVisible scrolls no further than it must, so a line reached from below stops at
    // the top edge. The zero timer delays this until exec() runs the event loop, when the text box
    // is on the screen.
    Memo1->moveCursor(QTextCursor::End);
    Memo1->ensureCursorVisible();
    QTextCursor at(Memo1->document()->findBlockByNumber(top));
    Memo1->setTextCursor(at);
    Memo1->ensureCursorVisible();
  });
  auto linesOf = [Memo1] {
    std::vector<std::string> lines;
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next())
      lines.push_back(Cp932Of(b.text()));
    return lines;
  };
  // Connected after the first setPlainText, so loading the script does not count as typing. Each
  // change sends the whole text along with the cursor's line counted from 1, while block numbers
  // start at 0.
  QObject::connect(Memo1, &QPlainTextEdit::textChanged,
                   [&] { actions.Typed(linesOf(), Memo1->textCursor().blockNumber() + 1); });

  // The search.
  auto* words = new QGroupBox(
      QString::fromUtf8("一致ワード(頭に # をつけるとバストアップ・トリミング）"), &dialog);
  words->setGeometry(420, 10, 610, 90);
  QLineEdit* Edit[kEditorWords];
  QRadioButton* Radio[kEditorWords];
  for (int i = 0; i < kEditorWords; ++i) {
    // Radio buttons with the same parent exclude one another, so the group box keeps this choice
    // separate from the AND/OR/NOT buttons. Four fit in a row: index 5 lands in the second column
    // of the second row, at x 160 and y 52.
    Radio[i] = new QRadioButton(words);
    Radio[i]->setGeometry(10 + (i % 4) * 150, 22 + (i / 4) * 30, 20, 22);
    Edit[i] = new QLineEdit(Text(v.words[static_cast<size_t>(i)]), words);
    Edit[i]->setGeometry(30 + (i % 4) * 150, 22 + (i / 4) * 30, 120, 22);
  }
  // A checked word outside the boxes leaves them all unchecked.
  if (v.checkedWord >= 0 && v.checkedWord < kEditorWords) Radio[v.checkedWord]->setChecked(true);
  auto* Edit18 = new QLineEdit(Text(v.secondWord), &dialog);
  Edit18->setGeometry(420, 108, 120, 24);
  auto* modes = new QButtonGroup(&dialog);
  const char* modeNames[] = {"AND", "OR", "NOT"};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(modeNames[i]), &dialog);
    r->setGeometry(550 + i * 60, 108, 60, 24);
    modes->addButton(r, i);
  }
  // The button ids are 0 to 2 in the order of the names, and mode has to be one of them, because
  // button() returns null for an id it does not hold.
  modes->button(v.mode)->setChecked(true);
  auto* trimLabel = new QLabel(QString::fromUtf8("トリム開始位置"), &dialog);
  trimLabel->setGeometry(740, 108, 90, 24);
  auto* CSpinEdit1 = new QSpinBox(&dialog);
  CSpinEdit1->setGeometry(830, 108, 60, 24);
  // The range comes before the value, as a new spin box stops at 99 and would cut a larger number
  // down to that.
  CSpinEdit1->setRange(0, 300);
  CSpinEdit1->setValue(v.trimStart);
  auto* sizeLabel = new QLabel(QString::fromUtf8("トリムサイズ"), &dialog);
  sizeLabel->setGeometry(895, 108, 75, 24);
  auto* CSpinEdit2 = new QSpinBox(&dialog);
  CSpinEdit2->setGeometry(970, 108, 60, 24);
  CSpinEdit2->setRange(100, 600);
  CSpinEdit2->setValue(v.trimSize);
  auto* Button6 = new QPushButton(QString::fromUtf8("検索"), &dialog);
  Button6->setGeometry(420, 138, 80, 26);
  auto* Edit9 = new QLineEdit(Text(v.filterName), &dialog);
  Edit9->setGeometry(510, 138, 120, 26);
  auto* Button1 = new QPushButton(QString::fromUtf8("→"), &dialog);
  Button1->setGeometry(635, 138, 40, 26);
  auto* Button7 = new QPushButton(QStringLiteral("Del"), &dialog);
  Button7->setGeometry(680, 138, 50, 26);
  auto* ListBox1 = new QListWidget(&dialog);
  ListBox1->setGeometry(740, 138, 290, 60);

  auto* Image1 = new PictureLabel(&dialog);
  // Without tracking, Qt reports movement only while a button is held down.
  Image1->setMouseTracking(true);
  Image1->setGeometry(420, 205, kEditorBrowserWidth, kEditorBrowserHeight);
  auto* Image2 = new PictureLabel(&dialog);
  Image2->setGeometry(420, 515, kEditorPreviewWidth, kEditorPreviewHeight);

  // The composer.
  auto* place = new QGroupBox(QString::fromUtf8("立ち指定(BGを指定するときは注意）"), &dialog);
  place->setGeometry(715, 510, 315, 170);
  const char* placeNames[kEditorPositions] = {"BG", "１体", "左", "右", "", "", ""};
  QRadioButton* Place[kEditorPositions];
  QLineEdit* Field[kEditorPositions];
  auto* places = new QButtonGroup(&dialog);
  for (int i = 0; i < kEditorPositions; ++i) {
    Place[i] = new QRadioButton(QString::fromUtf8(placeNames[i]), place);
    Place[i]->setGeometry(8 + (i % 2) * 155, 20 + (i / 2) * 28, 55, 22);
    // The id is the number of the EditorPosition, and the handlers below cast it back, so the
    // names and fields have to follow the order of that enum.
    places->addButton(Place[i], i);
    Field[i] = new QLineEdit(Text(v.fields[static_cast<size_t>(i)]), place);
    Field[i]->setGeometry(63 + (i % 2) * 155, 20 + (i / 2) * 28, 90, 22);
  }
  // kNone has no button of its own, so none is checked.
  if (v.position != EditorPosition::kNone) Place[static_cast<int>(v.position)]->setChecked(true);
  auto* Edit17 = new QLineEdit(Text(v.command), place);
  Edit17->setGeometry(163, 104, 145, 22);
  Edit17->setReadOnly(true);
  auto* Button5 = new QPushButton(QString::fromUtf8("埋め込み"), place);
  Button5->setGeometry(163, 134, 145, 26);

  auto* Edit10 = new QLineEdit(Text(v.folder), &dialog);
  Edit10->setGeometry(10, 660, 400, 24);
  auto* fontLabel = new QLabel(QStringLiteral("FontSize"), &dialog);
  fontLabel->setGeometry(10, 695, 60, 26);
  auto* CSpinEdit3 = new QSpinBox(&dialog);
  CSpinEdit3->setGeometry(70, 695, 60, 26);
  CSpinEdit3->setRange(8, 36);
  CSpinEdit3->setValue(v.fontSize);
  auto* Button2 = new QPushButton(QString::fromUtf8("保存"), &dialog);
  Button2->setGeometry(1040, 680, 160, 30);
  auto* Button3 = new QPushButton(QString::fromUtf8("10行前からスタート"), &dialog);
  Button3->setGeometry(1040, 720, 160, 30);
  auto* Button4 = new QPushButton(QString::fromUtf8("閉じる"), &dialog);
  Button4->setGeometry(1260, 720, 120, 30);
  auto* problem = new QLabel(Text(v.problem), &dialog);
  problem->setGeometry(140, 695, 270, 26);
  problem->setStyleSheet(QStringLiteral("color: #c00000;"));

  // Copies both pictures, the composed command, the position fields and the problem text from the
  // view. setText does not emit textEdited, so refreshing the fields does not send them back
  // through SetField.
  auto showPictures = [&] {
    Image1->setPixmap(PixmapOf(actions.View().browser));
    Image2->setPixmap(PixmapOf(actions.View().preview));
    Edit17->setText(Text(actions.View().command));
    for (int i = 0; i < kEditorPositions; ++i)
      Field[i]->setText(Text(actions.View().fields[static_cast<size_t>(i)]));
    problem->setText(Text(actions.View().problem));
  };
  auto showFilters = [&] {
    ListBox1->clear();
    for (const std::string& name : actions.View().filters) ListBox1->addItem(Text(name));
  };
  // The search boxes have no handlers for typing, so their contents reach the actions only here.
  // It has to run before a search or before a filter is stored, or the actions would work with
  // older values.
  auto pushSearch = [&] {
    std::array<std::string, kEditorWords> w;
    for (int i = 0; i < kEditorWords; ++i) w[static_cast<size_t>(i)] = TypedCp932(*Edit[i]);
    actions.SetSearchFields(w, TypedCp932(*Edit18), modes->checkedId(), CSpinEdit1->value(),
                            CSpinEdit2->value());
    actions.SetFilterName(TypedCp932(*Edit9));
  };
  // The reverse of pushSearch, for when loading a filter has changed the search on the actions'
  // side.
  auto pullSearch = [&] {
    const ScriptEditorView& now = actions.View();
    for (int i = 0; i < kEditorWords; ++i)
      Edit[i]->setText(Text(now.words[static_cast<size_t>(i)]));
    Edit18->setText(Text(now.secondWord));
    modes->button(now.mode)->setChecked(true);
    CSpinEdit1->setValue(now.trimStart);
    CSpinEdit2->setValue(now.trimSize);
    Edit9->setText(Text(now.filterName));
  };
  showPictures();
  showFilters();
  for (int i = 0; i < kEditorWords; ++i) {
    // clicked comes once for each click, also on a button that is already checked; toggled would
    // fire for the button losing its check as well.
    QObject::connect(Radio[i], &QRadioButton::clicked, [&, i] {
      pushSearch();
      actions.Search(i);
      showPictures();
    });
  }
  QObject::connect(Button6, &QPushButton::clicked, [&] {
    pushSearch();
    // -1 is the index of no word box; the radio buttons pass their own index instead.
    actions.Search(-1);
    showPictures();
  });
  QObject::connect(Button1, &QPushButton::clicked, [&] {
    pushSearch();
    actions.StoreFilter();
    showFilters();
  });
  QObject::connect(Button7, &QPushButton::clicked, [&] {
    actions.DeleteFilter(ListBox1->currentRow());
    showFilters();
  });
  QObject::connect(ListBox1, &QListWidget::itemDoubleClicked, [&] {
    // The loaded filter first replaces the search boxes, so that a later pushSearch sends the
    // filter's values and not the ones shown before.
    actions.LoadFilter(ListBox1->currentRow());
    pullSearch();
    showPictures();
  });
  // Movement is only reported; the pictures are drawn again on press and release.
  Image1->moved = [&](int x, int y) { actions.BrowserMove(x, y); };
  Image1->pressed = [&](bool left, int x, int y) {
    actions.BrowserDown(left, x, y);
    showPictures();
  };
  Image1->released = [&] {
    actions.BrowserUp();
    showPictures();
  };
  for (int i = 0; i < kEditorPositions; ++i) {
    QObject::connect(Field[i], &QLineEdit::textEdited, [&, i] {
      actions.SetField(static_cast<EditorPosition>(i), TypedCp932(*Field[i]));
    });
  }
  QObject::connect(places, &QButtonGroup::idClicked, [&](int id) {
    actions.ChoosePosition(static_cast<EditorPosition>(id));
    showPictures();
  });
  auto reloadText = [&] {
    // Without the blocker, setPlainText would report the actions' own text back to them as typing.
    const QSignalBlocker block(Memo1);
    QString text;
    for (size_t i = 0; i < actions.View().lines.size(); ++i)
      text += (i ? "\n" : "") + Text(actions.View().lines[i]);
    // setPlainText scrolls back to the top, so the position is kept and put back afterwards.
    const int scroll = Memo1->verticalScrollBar()->value();
    Memo1->setPlainText(text);
    Memo1->verticalScrollBar()->setValue(scroll);
  };
  QObject::connect(Button5, &QPushButton::clicked, [&] {
    // Embed takes the cursor's line counted from 1, as Typed does. It changes the lines in the
    // view, and the text box is then loaded from there.
    actions.Embed(Memo1->textCursor().blockNumber() + 1);
    reloadText();
  });
  QObject::connect(CSpinEdit3, &QSpinBox::valueChanged, [&](int size) {
    actions.SetFontSize(size);
    QFont f = Memo1->font();
    f.setPointSize(size);
    Memo1->setFont(f);
  });
  QObject::connect(Edit10, &QLineEdit::textEdited, [&] { actions.SetFolder(TypedCp932(*Edit10)); });
  QObject::connect(Button2, &QPushButton::clicked, [&] {
    // When the save fails the dialog stays open, and the refresh brings up the problem text.
    if (actions.Save()) dialog.accept();
    showPictures();
  });
  QObject::connect(Button3, &QPushButton::clicked, [&] {
    if (actions.Restart()) dialog.accept();
  });
  QObject::connect(Button4, &QPushButton::clicked, [&] {
    // The window's position goes along with the request, and a false answer leaves the editor
    // open.
    if (actions.Close(dialog.x(), dialog.y())) dialog.accept();
  });
  // Reached by Escape or the window's close button. The dialog is already closed by then, so the
  // answer from Close no longer matters.
  if (dialog.exec() != QDialog::Accepted) actions.Close(dialog.x(), dialog.y());
}

}  // namespace qe
