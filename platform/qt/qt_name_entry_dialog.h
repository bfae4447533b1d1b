// The name dialog of the Qt host (TForm2, "名前の変更"): the surname and given-name boxes,
// "デフォルト" and "ＯＫ", shown modally, centred over the main window, always on top and
// without title-bar buttons. Both boxes take input methods, so a player can type Japanese
// through fcitx or ibus; Tab moves between the controls and Enter presses "ＯＫ".
#pragma once
#include "platform/name_entry_dialog.h"

class QWidget;

namespace qe {

class TForm2 : public NameEntryDialog {
 public:
  explicit TForm2(QWidget* parent) : parent_(parent) {}
  void ShowModal(NameEntryActions& actions) override;

 private:
  QWidget* parent_;
};

}  // namespace qe
