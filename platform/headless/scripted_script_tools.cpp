/*
 * Three modal loops that drive the script selector, the script editor and the edit log from queued
 * answers. Each loop copies the front answer, removes it, turns it into calls on the dialog's
 * actions and returns once an answer closes the dialog. An answer that fails is reported through
 * Say and the loop goes on with the next, so an empty queue is what finally ends a showing that
 * nothing closed.
 */
#include "platform/headless/scripted_script_tools.h"

#include <cstdio>

#include "platform/cp932.h"

namespace qe {

namespace {

// Ticks of the selector's timer that let a typed mask filter the list.
constexpr int kTypingPauseTicks = 7;

void Say(const char* dialog, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", dialog, Cp932ToPrintableUtf8(what).c_str());
}

}  // namespace

void ScriptedScriptSelector::ShowModal(ScriptSelectorActions& actions) {
  // The timer runs while the author looks at the list: a kept mask filters it at once.
  for (int i = 0; i < kTypingPauseTicks; ++i) actions.TimerTick();
  while (true) {
    if (answers_.empty()) {
      Say("script selector", "no answer left, closed as by its close button");
      actions.CloseButton();
      return;
    }
    const ScriptToolAnswer answer = answers_.front();
    answers_.pop_front();
    if (answer.action == "mask") {
      Say("script selector", "mask " + answer.text);
      actions.MaskChanged(answer.text);
      // Every mask gets its own full pause, so the list is filtered before a following choose is
      // tried against it.
      for (int i = 0; i < kTypingPauseTicks; ++i) actions.TimerTick();
    } else if (answer.action == "choose") {
      // A false result means the text was not chosen; the selector stays open and the next answer
      // is taken.
      if (actions.Choose(answer.text)) {
        Say("script selector", "choose " + answer.text);
        return;
      }
      Say("script selector", "the list does not show " + answer.text);
    } else {
      // Any action other than mask and choose ends up here and closes the selector.
      Say("script selector", "close");
      actions.CloseButton();
      return;
    }
  }
}

void ScriptedScriptEditor::ShowModal(ScriptEditorActions& actions) {
  if (!actions.View().problem.empty()) Say("script editor", actions.View().problem);
  while (true) {
    if (answers_.empty()) {
      Say("script editor", Sjis("no answer left, closed as by 閉じる"));
      actions.Close(-1, -1);
      return;
    }
    const ScriptToolAnswer answer = answers_.front();
    answers_.pop_front();
    if (answer.action == "line") {
      // A copy of the whole text, because Typed takes all lines together with the number of the
      // changed one.
      std::vector<std::string> lines = actions.View().lines;
      // Lines count from 1: with three lines, 1 to 3 pass while 0 and 4 are reported. The test for
      // less than 1 comes first, so a negative number never reaches the cast to size_t.
      if (answer.line < 1 || static_cast<size_t>(answer.line) > lines.size()) {
        Say("script editor", "the editor holds no line " + std::to_string(answer.line));
        continue;
      }
      Say("script editor", "line " + std::to_string(answer.line) + " " + answer.text);
      lines[static_cast<size_t>(answer.line) - 1] = answer.text;
      actions.Typed(lines, answer.line);
    } else if (answer.action == "save") {
      Say("script editor", "save");
      if (actions.Save()) return;
      // Read after the failed save: the modified flag tells a save that did not go through from
      // one that had nothing to do.
      Say("script editor", actions.View().modified ? "not saved" : "nothing changed to save");
    } else {
      Say("script editor", "restart");
      if (actions.Restart()) return;
    }
  }
}

void ScriptedEditLog::ShowModal(EditLogActions& actions) {
  while (true) {
    // Unlike the other two dialogs, running out makes no call on the actions, so a note set before
    // is left without a Save.
    if (answers_.empty()) {
      Say("edit log", "no answer left, closed as by cancel");
      return;
    }
    const ScriptToolAnswer answer = answers_.front();
    answers_.pop_front();
    if (answer.action == "note") {
      Say("edit log", "note " + answer.text);
      actions.SetNote(answer.text);
    } else {
      Say("edit log", "save");
      if (actions.Save()) return;
      Say("edit log", "not saved: " + actions.View().problem);
    }
  }
}

}  // namespace qe
