// The edit log (caption "保存"), shown by the script editor's save: six category boxes under
// "今回の編集内容", the hand-over note, the history preview, "保存" and "キャンセル". The engine
// (EditLogActions) builds the entries and writes the files; the host shows View() after each
// action. Texts are CP932.
#pragma once
#include <string>
#include <vector>

namespace qe {

struct EditLogView {
  int categories = 0;                // the checked boxes, bit i for box i
  std::string note;                  // the hand-over note
  std::vector<std::string> preview;  // the history preview, newest first
  std::string problem;               // why the last save failed, empty when none
};

class EditLogActions {
 public:
  virtual ~EditLogActions() = default;
  virtual const EditLogView& View() const = 0;
  virtual void SetCategory(int index, bool checked) = 0;
  virtual void SetNote(const std::string& note) = 0;
  // "保存": true when the source was written and the dialog closes; false leaves it open with
  // the reason in View().problem (the old source and its backups stay).
  virtual bool Save() = 0;
};

class EditLogDialog {
 public:
  virtual ~EditLogDialog() = default;
  // Shows the dialog until Save closes it or "キャンセル" or the window's close ends it.
  virtual void ShowModal(EditLogActions& actions) = 0;
};

}  // namespace qe
