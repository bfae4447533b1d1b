// The save and load list of the Qt host (TForm9): a fixed 490 x 410 dialog with the slot list (four
// sortable columns, whole-row selection, grid lines), the comment box and its button, delete,
// close and the action button, shown modally over the main window.
#pragma once
#include "platform/save_load_dialog.h"

class QWidget;

namespace qe {

class TForm9 : public SaveLoadDialog {
 public:
  explicit TForm9(QWidget* parent) : parent_(parent) {}
  void ShowModal(SaveListActions& actions) override;

 private:
  QWidget* parent_;
};

}  // namespace qe
