// The developer's script selector (caption "ScriptSelector"): a mask field "FileMask", the
// sorted list of script names, "Executre" and a close button, shown modally. What the list shows
// and what each control does is the engine's (ScriptSelectorActions); the host shows View()
// after each action and runs a 100 ms timer while the dialog is up. Texts are CP932.
#pragma once
#include <string>
#include <vector>

namespace qe {

struct ScriptSelectorView {
  std::string mask;
  std::vector<std::string> names;  // the visible list, in order
};

class ScriptSelectorActions {
 public:
  virtual ~ScriptSelectorActions() = default;
  virtual const ScriptSelectorView& View() const = 0;
  // The mask field's text changed.
  virtual void MaskChanged(const std::string& mask) = 0;
  // The dialog's 100 ms timer.
  virtual void TimerTick() = 0;
  // A double click on a name, or "Executre" with that name selected: true when the dialog
  // closes (a name the list does not show changes nothing).
  virtual bool Choose(const std::string& name) = 0;
  // The close button.
  virtual void CloseButton() = 0;
};

class ScriptSelectorDialog {
 public:
  virtual ~ScriptSelectorDialog() = default;
  // Shows the selector until Choose closes it, the close button is pressed or the window is
  // closed.
  virtual void ShowModal(ScriptSelectorActions& actions) = 0;
};

}  // namespace qe
