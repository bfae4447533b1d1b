/*
 * Carries out the commands of an event script against one engine on virtual time. Run puts the
 * audio recording around RunCommands, which builds the engine, its driver and the input queue and
 * passes the commands to Execute one by one. Execute queues input, writes output now or at a later
 * clock time, queues answers for dialogs, or repeats LoopOnce to let time pass. The engine gets
 * the host as its event pump, so Pump can also be entered from inside engine code.
 */
#include "platform/headless/headless_host.h"

#include <cstdio>
#include <fstream>

#include "platform/cp932.h"
#include "platform/headless/name_entry_events.h"
#include "platform/headless/png_writer.h"
#include "platform/headless/settings_dialog_events.h"
#include "shell/main.h"
#include "shell/state_dump.h"

namespace qe {

namespace {

// The open pop-up menu as the state dump shows it, or null.
nlohmann::json MenuState(const HeadlessWindow& window) {
  const std::optional<PopupMenuId> open = window.openMenu();
  if (!open) return nullptr;
  nlohmann::json entries = nlohmann::json::array();
  for (const MenuEntry& entry : *window.menu(*open)) {
    // An empty caption stands for a separator, which has no id or state in the dump.
    if (entry.caption.empty()) {
      entries.push_back({{"separator", true}});
    } else {
      entries.push_back({{"id", entry.id},
                         {"caption", Cp932ToUtf8(entry.caption)},
                         {"enabled", entry.enabled},
                         {"visible", entry.visible}});
    }
  }
  return {{"number", static_cast<int>(*open)},
          {"x", window.menuAt().x},
          {"y", window.menuAt().y},
          {"entries", entries}};
}

}  // namespace

// The engine, driver and input are made in Run; until then closed() is false and engine() must not
// be called.
HeadlessHost::HeadlessHost(std::string game_dir, std::string settings_dir, std::string player_dir)
    : gameDir_(std::move(game_dir)),
      playerDir_(std::move(player_dir)),
      rig_(std::move(settings_dir)) {}

// Defined here because the header only declares TForm1, and destroying the engine needs its full
// type.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::PrintNewErrors() {
  // The developer error log goes to standard error as it grows.
  const DeveloperErrorLog& log = engine_->errorLog;
  uint64_t fresh = log.errorsAdded - errorsPrinted_;
  // The list may hold fewer entries than were added. With 5 printed, 9 added and 3 held, fresh
  // drops from 4 to 3 and the whole list is printed.
  if (fresh > log.errors.size()) fresh = log.errors.size();
  for (size_t i = log.errors.size() - fresh; i < log.errors.size(); ++i) {
    std::fprintf(stderr, "error: %s\n", Cp932ToUtf8(log.errors[i]).c_str());
  }
  errorsPrinted_ = log.errorsAdded;
}

// Audio comes first, so play positions match the clock when input and the timer reach the engine.
void HeadlessHost::Pump() {
  AdvanceAudio();
  if (closed()) return;
  input_->DeliverDue(clock().NowMs());
  driver_->PollTimer();
}

void HeadlessHost::LoopOnce() {
  Pump();
  // The input just delivered may have closed the run, and then no idle tick may follow.
  if (closed()) return;
  int64_t before = clock().NowMs();
  driver_->Idle();
  // An idle tick always sleeps; should one ever return at once, time still moves.
  if (clock().NowMs() == before) clock().AdvanceTo(before + 1);
  // Renders the time the idle tick used, so the next command finds the audio level with the clock.
  AdvanceAudio();
}

// The end is tested between passes, so the last tick may run past it; 0 ms makes no pass at all.
void HeadlessHost::RunFor(int64_t ms) {
  const int64_t end = clock().NowMs() + ms;
  while (!closed() && clock().NowMs() < end) LoopOnce();
}

bool HeadlessHost::WaitsForPlayer() {
  const RunState& r = engine_->run;
  // The map screen (idle mode 4) waits for the player's answers too.
  return r.waitKind != 0 || r.choiceMode != 0 || r.sleepTicks == -1 || r.idleMode == 4;
}

void HeadlessHost::RunUntilStop(int64_t max_ms) {
  const int64_t end = clock().NowMs() + max_ms;
  // At least one pass is made even when the game already waits. A click queued before `until-stop`
  // is delivered in that pass and can end the present stop; testing first would return at once.
  do {
    LoopOnce();
  } while (!closed() && !WaitsForPlayer() && clock().NowMs() < end);
  if (!closed() && !WaitsForPlayer()) {
    // Reaching the limit is only reported; the script goes on with its next command.
    std::fprintf(stderr, "until-stop: no stop within %lld ms\n", static_cast<long long>(max_ms));
  }
}

// Adds what the host and the rig's dialogs hold to the engine's own dump. The game's texts are
// CP932 and are converted, since JSON text has to be UTF-8.
bool HeadlessHost::WriteState(const std::string& path) {
  nlohmann::json state = DumpEngineState(*engine_);
  state["clockMs"] = clock().NowMs();
  state["presented"] = window().presented();
  state["toolbar"] = {{"quit", window().toolbarEnabled(ToolbarButton::kQuit)},
                      {"save", window().toolbarEnabled(ToolbarButton::kSave)},
                      {"load", window().toolbarEnabled(ToolbarButton::kLoad)},
                      {"settings", window().toolbarEnabled(ToolbarButton::kSettings)}};
  state["toolbarVisible"] = window().toolbarVisible();
  state["window"] = {{"left", window().Position().x},
                     {"top", window().Position().y},
                     {"border", window().bordered()},
                     {"fullScreen", engine_->screenMode.fullScreen}};
  state["closed"] = closed();
  nlohmann::json boxes = nlohmann::json::array();
  for (const RecordedBox& box : rig_.boxes().shown()) {
    boxes.push_back({{"caption", Cp932ToUtf8(box.caption)}, {"text", Cp932ToUtf8(box.text)}});
  }
  state["messageBoxes"] = boxes;
  nlohmann::json rows = nlohmann::json::array();
  for (const SaveListRow& row : rig_.saveDialog().lastRows()) {
    rows.push_back({{"slot", Cp932ToUtf8(row.slot)},
                    {"date", Cp932ToUtf8(row.date)},
                    {"title", Cp932ToUtf8(row.title)},
                    {"comment", Cp932ToUtf8(row.comment)}});
  }
  state["dialog"] = rows;
  state["slotNameDialog"] = {{"shown", rig_.slotNameDialog().showings()},
                             {"text", Cp932ToUtf8(rig_.slotNameDialog().lastText())}};
  state["settingsDialog"] = SettingsDialogJson(rig_.settingsDialog());
  state["nameEntry"] = NameEntryJson(rig_.nameEntryDialog());
  state["menu"] = MenuState(window());
  state["pointer"] = {
      {"x", window().pointer().x}, {"y", window().pointer().y}, {"cursor", window().cursor()}};
  std::ofstream out(path, std::ios::binary);
  out << state.dump(2) << "\n";
  // Closing flushes, so the test after it catches a full disk as well as a file that could not be
  // opened.
  out.close();
  return static_cast<bool>(out);
}

bool HeadlessHost::QueueDialogAnswer(const EventCommand& command, std::string* error) {
  using A = SaveListAnswer::Kind;
  SaveListAnswer answer;
  // An action other than save, load or delete counts as close.
  answer.kind = command.action == "save"     ? A::kSave
                : command.action == "load"   ? A::kLoad
                : command.action == "delete" ? A::kDelete
                                             : A::kClose;
  answer.slot = command.slot;
  if (command.hasText) {
    std::string comment;
    // A comment that cannot be converted returns before the answer is queued, so the dialog never
    // gets half of it.
    if (!Utf8ToCp932(command.text, &comment)) {
      *error = "the comment has a character without a CP932 code";
      return false;
    }
    answer.comment = comment;
  }
  rig_.saveDialog().QueueAnswer(std::move(answer));
  return true;
}

bool HeadlessHost::WriteOutput(const EventCommand& command) {
  using K = EventCommand::Kind;
  std::string error;
  switch (command.kind) {
    case K::kShot: {
      // `shot` takes the window's surface at the fixed scene size, while `frame` takes the
      // engine's display bitmap at whatever size it has.
      Status written = WritePngFromBgr(command.path, window().surface(), kSceneWidth, kSceneHeight,
                                       kSceneStride);
      if (written) return true;
      error = written.error();
      break;
    }
    case K::kFrame: {
      const Bitmap& display = engine_->frames.display;
      Status written = WritePngFromBgr(command.path, display.data(), display.width(),
                                       display.height(), display.stride());
      if (written) return true;
      error = written.error();
      break;
    }
    // This is `state`. Callers test IsOutput first, because any other kind would end up here too.
    default:
      if (WriteState(command.path)) return true;
      error = command.path + ": cannot be written";
      break;
  }
  std::fprintf(stderr, "event script line %d: %s\n", command.line, error.c_str());
  return false;
}

bool HeadlessHost::Execute(const EventCommand& command) {
  using K = EventCommand::Kind;
  std::string error;
  if (command.IsInput()) {
    // The input waits for a later Pump, so a `run` or `until-stop` has to follow. At clock 500 a
    // delay of 200 makes it due at 700; the default of -1 makes it due at 500.
    input_->Queue(clock().NowMs() + (command.delayMs > 0 ? command.delayMs : 0), command);
    return true;
  }
  // A delay of 0 still goes through the clock; only -1, no delay given, is written at once below.
  // The command is captured by value because the callback runs after this call has returned.
  if (command.IsOutput() && command.delayMs >= 0) {
    // Written when its moment comes, wherever the run is then; a failure ends the run's
    // success once the script is through.
    clock().At(clock().NowMs() + command.delayMs, [this, command] {
      if (!WriteOutput(command)) lateOutputFailed_ = true;
    });
    return true;
  }
  if (command.IsOutput()) return WriteOutput(command);
  switch (command.kind) {
    case K::kRun:
      RunFor(command.ms);
      return true;
    case K::kUntilStop:
      RunUntilStop(command.ms);
      return true;
    case K::kAnswer:
      // Answers are queued ahead, so this command has to stand before the run in which the box
      // opens.
      rig_.boxes().QueueAnswer(command.ok ? BoxAnswer::kOk : BoxAnswer::kCancel);
      return true;
    case K::kDialog:
      if (QueueDialogAnswer(command, &error)) return true;
      break;
    case K::kSlotName: {
      // nullopt says that the script gave no text, which is not the same as an empty name.
      SlotNameAnswer answer{command.ok, std::nullopt};
      if (command.hasText) {
        std::string text;
        if (Utf8ToCp932(command.text, &text)) {
          answer.text = text;
        } else {
          error = "the name has a character without a CP932 code";
          break;
        }
      }
      rig_.slotNameDialog().QueueAnswer(std::move(answer));
      return true;
    }
    case K::kSettings:
      if (QueueSettingsAnswer(rig_.settingsDialog(), command, &error)) return true;
      break;
    case K::kNameEntry:
      if (QueueNameEntryAnswer(rig_.nameEntryDialog(), command, &error)) return true;
      break;
    case K::kSelector:
    case K::kEditor:
    case K::kEditLog: {
      // The three script tools share one answer type; the command's kind only picks the queue.
      ScriptToolAnswer answer{command.action, command.scriptLine, {}};
      Utf8ToCp932(command.text, &answer.text);  // checked when the script was read
      if (command.kind == K::kSelector) {
        rig_.scriptSelector().QueueAnswer(std::move(answer));
      } else if (command.kind == K::kEditor) {
        rig_.scriptEditor().QueueAnswer(std::move(answer));
      } else {
        rig_.editLog().QueueAnswer(std::move(answer));
      }
      return true;
    }
    case K::kSet:
      if (SetRunStateField(*engine_, command.field, command.value)) return true;
      error = "unknown field '" + command.field + "'";
      break;
    // A kind without a case fails with an empty message, so a new host command needs its own case
    // above.
    default:
      break;
  }
  std::fprintf(stderr, "event script line %d: %s\n", command.line, error.c_str());
  return false;
}

int HeadlessHost::Run(const std::vector<EventCommand>& commands) {
  if (!audioOut_.empty()) {
    // Recording starts before the engine exists, so sound from its start-up is in the file as
    // well.
    Status recording = audio().StartRecording(audioOut_);
    if (!recording) {
      std::fprintf(stderr, "audio out: %s\n", recording.error().c_str());
      return 2;
    }
  }
  int code = RunCommands(commands);
  // The mix ends at the run's last virtual millisecond.
  AdvanceAudio();
  // Runs after a failed command too, so the WAV header is still completed. Without a recording it
  // does nothing.
  Status finished = audio().FinishRecording();
  if (!finished) {
    std::fprintf(stderr, "audio out: %s\n", finished.error().c_str());
    return 2;
  }
  return code;
}

int HeadlessHost::RunCommands(const std::vector<EventCommand>& commands) {
  // The save list has to be passed explicitly, since the rig's default is none.
  engine_ = rig_.NewEngine({.gameDir = gameDir_,
                            .playerDir = playerDir_,
                            .pump = this,
                            .saveDialog = &rig_.saveDialog()});
  driver_ = std::make_unique<RunDriver>(*engine_, rig_.boxes(), clock());
  // The callbacks are set before Start, so that they already serve the engine's start-up.
  driver_->afterHandler = [this] { PrintNewErrors(); };
  window().onCloseRequest = [this] { driver_->RequestClose(); };
  input_ = std::make_unique<ScriptedInput>(window(), *driver_);
  input_->SetMoviePanel(&rig_.moviePlayer());
  input_->SetDeveloperWindows(&rig_.debugPanel(), &rig_.flagEditor());
  input_->onRefused = [](const EventCommand& input, const std::string& why) {
    std::fprintf(stderr, "event script line %d: %s\n", input.line, why.c_str());
  };
  // A pointer warp joins the input queue at the current time instead of being handled inside the
  // call that caused it.
  window().onWarp = [this](Point at) { input_->QueueWarp(clock().NowMs(), at); };
  driver_->Start();
  for (const EventCommand& command : commands) {
    // A delayed output is written while some later command moves the clock, so the flag is tested
    // after each command.
    if (!Execute(command) || lateOutputFailed_) return 2;
  }
  return driver_->ExitCode();
}

}  // namespace qe
