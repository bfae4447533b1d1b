/*
 * Asks for a slot's name in a small modal window and returns the typed text, or nullopt when it is
 * cancelled or the platform is offscreen. The name arrives in CP932, is edited as Unicode and is
 * converted back on OK.
 */
#include "platform/qt/qt_slot_name_dialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "platform/cp932.h"
#include "platform/qt/qt_dialog_parts.h"

namespace qe {

std::optional<std::string> TForm6::AskName(const std::string& name) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    // Nobody could answer an offscreen dialog: it closes as by Cancel.
    std::fprintf(stderr, "slot name dialog closed: offscreen\n");
    return std::nullopt;
  }
  // Only a visible main window becomes the parent, and the dialog is centred only when it has one.
  QDialog dialog(parent_ != nullptr && parent_->isVisible() ? parent_ : nullptr);
  dialog.setWindowTitle(QString::fromUtf8("回想スロット"));
  dialog.setFixedSize(320, 112);
  if (dialog.parentWidget() != nullptr) CentreOn(dialog, *dialog.parentWidget());
  auto* Label1 =
      new QLabel(QString::fromUtf8("回想スロットに名前を付けます（全角12文字まで）"), &dialog);
  Label1->setGeometry(12, 10, 296, 20);
  auto* Edit1 = new QLineEdit(&dialog);
  Edit1->setGeometry(12, 36, 296, 24);
  // Set before the text, so a longer name is cut to the limit when it is filled in.
  Edit1->setMaxLength(kSlotNameFieldChars);
  Edit1->setText(QString::fromStdString(Cp932ToUtf8(name)));
  auto* Button1 = new QPushButton(QString::fromUtf8("OK"), &dialog);
  Button1->setGeometry(132, 74, 84, 26);
  Button1->setDefault(true);
  auto* Button2 = new QPushButton(QString::fromUtf8("Cancel"), &dialog);
  Button2->setGeometry(224, 74, 84, 26);
  QObject::connect(Button1, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(Button2, &QPushButton::clicked, &dialog, &QDialog::reject);
  // Escape and the window's close button also reject, so they count as Cancel.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TypedCp932(*Edit1);
}

}  // namespace qe
