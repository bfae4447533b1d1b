// The settings dialog of the Qt host (TForm11): "設定" with its tab pages and the "閉じる"
// button, laid out for its contents at any scale, shown modally and centred over the main
// window. Every control reports its change to the engine at once and shows the engine's view
// again afterwards.
#pragma once
#include "platform/settings_dialog.h"

class QWidget;

namespace qe {

class TForm11 : public SettingsDialog {
 public:
  explicit TForm11(QWidget* parent) : parent_(parent) {}
  void ShowModal(SettingsDialogActions& actions) override;

 private:
  QWidget* parent_;
};

// The credits of the "著作権表示" page: the audio libraries the engine plays through, with
// their notices (UTF-8).
extern const char* const kLibraryCredits;

}  // namespace qe
