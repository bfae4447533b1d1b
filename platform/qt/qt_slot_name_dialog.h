// The recollection-slot naming window of the Qt host (TForm6): a fixed dialog with its label,
// one edit field of at most 36 characters and OK and Cancel, shown modally and centred over the
// main window.
#pragma once
#include "platform/slot_name_dialog.h"

class QWidget;

namespace qe {

class TForm6 : public SlotNameDialog {
 public:
  explicit TForm6(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> AskName(const std::string& name) override;

 private:
  QWidget* parent_;
};

}  // namespace qe
