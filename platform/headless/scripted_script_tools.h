// The developer's script selector, script editor and edit log of the headless host: the event
// script queues answers for each (`selector ...`, `editor ...`, `editlog ...`); a showing takes
// the answers meant for it in order until one closes it, and with none left it closes as by
// its close button, "閉じる" or "キャンセル". Each answer is printed to standard error, and one
// the dialog cannot carry out is noted there while the dialog stays open.
#pragma once
#include <deque>
#include <string>

#include "platform/edit_log_dialog.h"
#include "platform/script_editor_dialog.h"
#include "platform/script_selector_dialog.h"

namespace qe {

struct ScriptToolAnswer {
  std::string action;  // selector: mask, choose, close; editor: line, save, restart; editlog:
                       // note, save
  int line = 0;        // editor line
  std::string text;    // CP932
};

class ScriptedScriptSelector : public ScriptSelectorDialog {
 public:
  void ShowModal(ScriptSelectorActions& actions) override;
  void QueueAnswer(ScriptToolAnswer answer) { answers_.push_back(std::move(answer)); }

 private:
  std::deque<ScriptToolAnswer> answers_;
};

class ScriptedScriptEditor : public ScriptEditorDialog {
 public:
  void ShowModal(ScriptEditorActions& actions) override;
  void QueueAnswer(ScriptToolAnswer answer) { answers_.push_back(std::move(answer)); }

 private:
  std::deque<ScriptToolAnswer> answers_;
};

class ScriptedEditLog : public EditLogDialog {
 public:
  void ShowModal(EditLogActions& actions) override;
  void QueueAnswer(ScriptToolAnswer answer) { answers_.push_back(std::move(answer)); }

 private:
  std::deque<ScriptToolAnswer> answers_;
};

}  // namespace qe
