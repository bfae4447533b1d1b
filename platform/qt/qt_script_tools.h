// The Qt host's developer script tools: the script selector (TForm5, "ScriptSelector"), the
// script editor (TForm3) and the edit log (TForm7, "保存"), each a modal dialog over the main
// window that shows the engine's view and hands it the author's actions.
#pragma once
#include "platform/edit_log_dialog.h"
#include "platform/script_editor_dialog.h"
#include "platform/script_selector_dialog.h"

class QWidget;

namespace qe {

class TForm5 : public ScriptSelectorDialog {
 public:
  explicit TForm5(QWidget* parent) : parent_(parent) {}
  void ShowModal(ScriptSelectorActions& actions) override;

 private:
  QWidget* parent_;
};

class TForm3 : public ScriptEditorDialog {
 public:
  explicit TForm3(QWidget* parent) : parent_(parent) {}
  void ShowModal(ScriptEditorActions& actions) override;

 private:
  QWidget* parent_;
};

class TForm7 : public EditLogDialog {
 public:
  explicit TForm7(QWidget* parent) : parent_(parent) {}
  void ShowModal(EditLogActions& actions) override;

 private:
  QWidget* parent_;
};

}  // namespace qe
