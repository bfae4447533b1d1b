// The name dialog "名前の変更" (TForm2): a surname box (苗字) and a given-name box (名前),
// "デフォルト" and "ＯＫ", shown modally, centred on the main window, always on top and without
// title-bar buttons. What the buttons do is the engine's (NameEntryActions); the host shows the
// boxes it is given and reports the presses. Texts are CP932.
#pragma once
#include <string>

namespace qe {

// The two boxes as the dialog shows them.
struct NameEntryView {
  std::string given;    // 名前
  std::string surname;  // 苗字
};

class NameEntryActions {
 public:
  virtual ~NameEntryActions() = default;
  // What the boxes show now; the dialog shows it again after each press.
  virtual const NameEntryView& View() const = 0;
  // "デフォルト": the game's default names into the boxes.
  virtual void Default() = 0;
  // "ＯＫ" with the boxes' texts: true when the names are taken and the dialog closes.
  virtual bool Ok(const std::string& given, const std::string& surname) = 0;
};

class NameEntryDialog {
 public:
  virtual ~NameEntryDialog() = default;
  // Shows the dialog modally until an Ok closes it.
  virtual void ShowModal(NameEntryActions& actions) = 0;
};

}  // namespace qe
