// The event script's input on its way to the engine: each command waits for the virtual time
// it is due and then reaches the engine through the run driver, the way a desktop hands over
// the window's input, including the window's own controls (the toolbar strip and the open
// pop-up menu).
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/headless/event_script.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/scripted_developer.h"
#include "platform/run_driver.h"

namespace qe {

class ScriptedInput {
 public:
  ScriptedInput(HeadlessWindow& window, RunDriver& driver) : window_(window), driver_(driver) {}

  // Queues an input command (EventCommand::IsInput) to be delivered at virtual time `at`.
  void Queue(int64_t at, const EventCommand& input) { queue_.push_back({at, input}); }
  // The engine moved the pointer: a desktop reports that as a pointer move, so one is queued
  // at `now`, after the input already due and before input scheduled for later.
  void QueueWarp(int64_t now, Point at);
  // Delivers the queued input in order up to the first entry not yet due at `now`.
  void DeliverDue(int64_t now);

  // Input that did not reach the engine (a disabled button, no such menu entry, a click or a
  // key the open menu took): the command and why.
  std::function<void(const EventCommand&, const std::string&)> onRefused;

  // The developer windows the `panel` and `flags` commands act on; without them those
  // commands are refused.
  void SetDeveloperWindows(ScriptedDebugPanel* panel, ScriptedFlagEditor* flagEditor) {
    panel_ = panel;
    flagEditor_ = flagEditor;
  }

 private:
  struct Pending {
    int64_t at;
    EventCommand command;
  };
  void Deliver(const EventCommand& input);
  void ClickToolbar(const EventCommand& input);
  void ChooseMenuEntry(const EventCommand& input);
  // The player closed the open pop-up menu without a choice; the engine is told.
  void CloseOpenMenu();
  void Refuse(const EventCommand& input, const std::string& why);
  void DeliverDeveloper(const EventCommand& input);

  HeadlessWindow& window_;
  RunDriver& driver_;
  std::deque<Pending> queue_;
  ScriptedDebugPanel* panel_ = nullptr;
  ScriptedFlagEditor* flagEditor_ = nullptr;
};

// The name of a toolbar button in the event script and the state dump.
const char* ToolbarButtonName(ToolbarButton button);

}  // namespace qe
