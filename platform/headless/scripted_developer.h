// The developer windows of a headless run (`qe run` is a developer configuration): the panel
// and the flag editor keep the last content the engine gave them, and the event script's
// `panel` and `flags` commands become their controls' actions. A control the window would not
// take (a disabled "Script Editor", a flag editor not shown, a disabled value field) refuses
// the command with the reason, as a desktop ignores a click on it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/developer_input.h"
#include "platform/developer_views.h"
#include "platform/result.h"

namespace qe {

class ScriptedDebugPanel : public DebugPanelView {
 public:
  void ShowPanel(const DebugPanelModel& model) override { last_ = model; }
  // The content last shown; nullopt before the panel is shown.
  const std::optional<DebugPanelModel>& last() const { return last_; }

 private:
  std::optional<DebugPanelModel> last_;
};

class ScriptedFlagEditor : public FlagEditorView {
 public:
  void ShowEditor(const FlagEditorModel& model) override {
    last_ = model;
    shown_ = true;
    ++showings_;
  }
  void UpdateEditor(const FlagEditorModel& model) override { last_ = model; }
  // The window's close button.
  void Close() { shown_ = false; }

  bool shown() const { return shown_; }
  int showings() const { return showings_; }
  const std::optional<FlagEditorModel>& last() const { return last_; }

 private:
  std::optional<FlagEditorModel> last_;
  bool shown_ = false;
  int showings_ = 0;
};

// The words from `from` on, joined by single spaces: the rest of an event line as its text.
std::string RestOf(const std::vector<std::string>& words, size_t from);

// The actions of one `panel ...` or `flags ...` line: its words (the first is the command).
// Errors say what the line should be.
Result<std::vector<DeveloperInput>> ParseDeveloperCommand(const std::vector<std::string>& words);

// Why the windows do not take these actions now; empty when they do.
std::string DeveloperRefusal(const std::vector<DeveloperInput>& actions,
                             const ScriptedDebugPanel& panel, const ScriptedFlagEditor& editor);

}  // namespace qe
