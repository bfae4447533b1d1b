/*
 * Asks the player for a surname and a given name in a modal dialog built by hand at fixed
 * positions. The boxes are filled from the actions' view, and what is typed goes back to the
 * actions as CP932 only when "ＯＫ" is pressed. The actions decide whether the names are accepted;
 * the dialog keeps no names of its own and reads the view again after each button that leaves it
 * open.
 */
#include "platform/qt/qt_name_entry_dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/cp932.h"
#include "platform/qt/qt_dialog_parts.h"

namespace qe {

namespace {

// A dialog without a close button: Escape and the window system's close do nothing, only
// "ＯＫ" closes it.
class NameDialog : public QDialog {
 public:
  using QDialog::QDialog;
  // QDialog sends Escape here, so the empty body keeps the dialog open. done() does not pass
  // through reject(), which is how "ＯＫ" can still close it.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

QString Text(const std::string& cp932) {
  return QString::fromStdString(Cp932ToUtf8(cp932));
}

}  // namespace

void TForm2::ShowModal(NameEntryActions& actions) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    // Nobody could answer an offscreen dialog: it closes as it stands, storing nothing.
    std::fprintf(stderr, "name dialog closed: offscreen\n");
    return;
  }
  // A hidden main window is not used as parent; the dialog then stands on its own and is not
  // centred.
  NameDialog dialog(parent_ != nullptr && parent_->isVisible() ? parent_ : nullptr);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowStaysOnTopHint);
  dialog.setWindowTitle(QString::fromUtf8("名前の変更"));
  dialog.setModal(true);

  const QString heading = QString::fromUtf8("主人公の名前を入力してください。");
  // The layout is drawn for a font whose heading fits 176 pixels; a larger font widens it all.
  const double scale =
      std::max(1.0, QFontMetrics(dialog.font()).horizontalAdvance(heading) / 176.0);
  // Scales and rounds each number: a heading 220 pixels wide gives 220 / 176 = 1.25, so a 75 x 25
  // button becomes 94 x 31 and the 275 x 96 dialog 344 x 120.
  auto at = [scale](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(static_cast<int>(std::lround(x * scale)),
                   static_cast<int>(std::lround(y * scale)),
                   static_cast<int>(std::lround(width * scale)),
                   static_cast<int>(std::lround(height * scale)));
  };
  auto* StaticText1 = new QLabel(heading, &dialog);
  at(StaticText1, 8, 8, 184, 16);
  auto* StaticText2 = new QLabel(QString::fromUtf8("（全角４文字以内）"), &dialog);
  at(StaticText2, 8, 24, 184, 16);
  auto* Label2 = new QLabel(QString::fromUtf8("苗字"), &dialog);
  at(Label2, 8, 48, 81, 16);
  auto* Edit2 = new QLineEdit(&dialog);
  at(Edit2, 8, 64, 81, 20);
  auto* Label1 = new QLabel(QString::fromUtf8("名前"), &dialog);
  at(Label1, 104, 48, 81, 16);
  auto* Edit1 = new QLineEdit(&dialog);
  at(Edit1, 104, 64, 81, 20);
  auto* Button2 = new QPushButton(QString::fromUtf8("デフォルト"), &dialog);
  at(Button2, 192, 16, 75, 25);
  auto* Button1 = new QPushButton(QString::fromUtf8("ＯＫ"), &dialog);
  at(Button1, 192, 56, 75, 33);
  Button1->setDefault(true);
  Label2->setBuddy(Edit2);
  Label1->setBuddy(Edit1);
  for (QLineEdit* box : {Edit2, Edit1}) {
    box->setAttribute(Qt::WA_InputMethodEnabled, true);
    box->setInputMethodHints(Qt::ImhNone);
  }
  QWidget::setTabOrder(Edit2, Edit1);
  QWidget::setTabOrder(Edit1, Button2);
  QWidget::setTabOrder(Button2, Button1);
  dialog.setFixedSize(static_cast<int>(std::lround(275 * scale)),
                      static_cast<int>(std::lround(96 * scale)));

  auto show = [&] {
    Edit1->setText(Text(actions.View().given));
    Edit2->setText(Text(actions.View().surname));
  };
  show();
  // The actions change the names first; show() then copies the result into both boxes.
  QObject::connect(Button2, &QPushButton::clicked, &dialog, [&] {
    actions.Default();
    show();
  });
  QObject::connect(Button1, &QPushButton::clicked, &dialog, [&] {
    // The given name comes first here although its box stands on the right. When Ok returns false
    // the dialog stays open, and show() replaces the typed text with what the actions hold.
    if (actions.Ok(TypedCp932(*Edit1), TypedCp932(*Edit2))) {
      dialog.done(QDialog::Accepted);
      return;
    }
    show();
  });
  if (dialog.parentWidget() != nullptr) CentreOn(dialog, *dialog.parentWidget());
  Edit2->setFocus();
  dialog.exec();
}

}  // namespace qe
