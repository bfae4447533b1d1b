/*
 * Places a dialog over the main window and turns Qt text into CP932 bytes for the engine's side.
 */
#include "platform/qt/qt_dialog_parts.h"

#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

#include "platform/cp932.h"

namespace qe {

void CentreOn(QDialog& dialog, const QWidget& main) {
  const QRect outer = main.frameGeometry();
  const QSize frame = outer.size() - main.geometry().size();
  const QSize whole = dialog.size() + frame;
  int x = outer.x() + (outer.width() - whole.width()) / 2;
  int y = outer.y() + (outer.height() - whole.height()) / 2;
  if (const QScreen* screen = main.screen()) {
    const QRect area = screen->availableGeometry();
    // std::clamp needs its upper bound not below its lower one, so std::max guards a dialog wider
    // than the screen, which then starts at the left edge.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - whole.width()));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - whole.height()));
  }
  dialog.move(x, y);
}

std::string Cp932Of(const QString& text) {
  std::string kept;
  // Converting one code point at a time lets a failed conversion drop just that character.
  for (const uint32_t c : text.toUcs4()) {
    std::string one;
    if (Utf8ToCp932(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1).toStdString(),
                    &one))
      kept += one;
  }
  return kept;
}

std::string TypedCp932(const QLineEdit& box) {
  return Cp932Of(box.text());
}

}  // namespace qe
