// What the Qt host's companion dialogs share: placing a dialog over the main window and reading
// an edit box as CP932.
#pragma once
#include <string>

class QDialog;
class QLineEdit;
class QString;
class QWidget;

namespace qe {

// Puts the dialog's centre on the main window's centre, within the screen. The dialog's frame is
// taken to be as thick as the main window's, which is none where the window system draws none.
void CentreOn(QDialog& dialog, const QWidget& main);

// The text in CP932; characters without a CP932 code are left out.
std::string Cp932Of(const QString& text);
// The box's text in CP932, as Cp932Of.
std::string TypedCp932(const QLineEdit& box);

}  // namespace qe
