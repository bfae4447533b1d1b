// The headless host: runs the engine on a game folder with a virtual clock, input from an
// event script, message boxes answered from the script, and pictures and state written to
// files. The player's settings live in a folder the caller names. It takes no
// single-instance lock, so tests run side by side.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/event_pump.h"
#include "platform/headless/event_script.h"
#include "platform/headless/headless_rig.h"
#include "platform/headless/scripted_input.h"
#include "platform/run_driver.h"

namespace qe {

class TForm1;

class HeadlessHost : public EventPump {
 public:
  // `settings_dir` holds the player's settings files (see IniSettingsStore), `player_dir` the
  // player's save files (empty: the game folder).
  HeadlessHost(std::string game_dir, std::string settings_dir, std::string player_dir = "");
  ~HeadlessHost() override;

  // Creates the engine (its start-up runs here), then runs the commands in order. Returns the
  // process exit code: the engine's, or 2 when a command fails (a file cannot be written).
  int Run(const std::vector<EventCommand>& commands);
  // Before Run: the mix of the whole run is written to a WAV file at `path`.
  void RecordAudioTo(std::string path) { audioOut_ = std::move(path); }

  // Delivers the input that is due and the timer tick, when due, to the engine.
  void Pump() override;

  TForm1& engine() { return *engine_; }
  VirtualClock& clock() { return rig_.clock(); }
  HeadlessWindow& window() { return rig_.window(); }
  HeadlessAudio& audio() { return rig_.audio(); }
  bool closed() const { return driver_ && driver_->closing(); }

 private:
  // One pass of the host's event loop: pending work, then one idle tick.
  void LoopOnce();
  void RunFor(int64_t ms);
  void RunUntilStop(int64_t max_ms);
  bool WaitsForPlayer();

  void PrintNewErrors();
  // Renders the audio of the virtual time passed since the last call.
  void AdvanceAudio() { audio().AdvanceTo(clock().NowMs()); }
  int RunCommands(const std::vector<EventCommand>& commands);
  bool WriteState(const std::string& path);
  bool Execute(const EventCommand& command);
  // shot, frame or state into its file; false (told on standard error) when it cannot be.
  bool WriteOutput(const EventCommand& command);
  // Queues a `dialog` answer; false (with the reason) when its comment has no CP932 form.
  bool QueueDialogAnswer(const EventCommand& command, std::string* error);

  std::string gameDir_;
  std::string playerDir_;
  // Declared before the engine, which releases its sound buffers first.
  HeadlessRig rig_;
  std::string audioOut_;
  std::unique_ptr<TForm1> engine_;
  std::unique_ptr<RunDriver> driver_;
  std::unique_ptr<ScriptedInput> input_;
  uint64_t errorsPrinted_ = 0;
  // An output written at its later moment could not be written.
  bool lateOutputFailed_ = false;
};

}  // namespace qe
