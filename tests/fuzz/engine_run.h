// The engine-level fuzz targets' host: the engine object on a headless rig (virtual clock,
// memory window) with quiet boxes, under the hosts' run driver, on the game of
// fuzz_game.h, driven for a fixed budget of idle ticks, timer ticks and player input. A fresh
// engine runs each input; the fonts and the media stay for the whole run. What takes real
// time in a game costs virtual time here (a presented picture, a box's answer, a file read),
// so the engine's time bounds work as they do in a game.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "data/memory_byte_source.h"
#include "data/memory_game_files.h"
#include "platform/document_opener.h"
#include "platform/freetype_fonts.h"
#include "platform/headless/headless_rig.h"
#include "platform/input.h"
#include "platform/run_driver.h"
#include "shell/main.h"
#include "shell/state_dump.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/player_files.h"

namespace qe::fuzz {

// The virtual time every presented picture costs: a transition then shows a few of its frames
// instead of one every frame period, which keeps blocking effects quick to fuzz while their
// steps, the skipped frames included, still run.
constexpr int64_t kPresentCostMs = 200;

// The virtual time a player takes to answer a message box. A script that fails on every line
// then shows a few boxes a step, as with a real player, instead of thousands.
constexpr int64_t kBoxAnswerMs = 500;

// Boxes answered OK and Cancel in turn, each after kBoxAnswerMs.
class QuietBoxes : public MessageBoxes {
 public:
  explicit QuietBoxes(VirtualClock& clock) : clock_(clock) {}
  BoxAnswer Show(const std::string&, const std::string&, BoxIcon, BoxButtons) override {
    ++shown;
    clock_.AdvanceTo(clock_.NowMs() + kBoxAnswerMs);
    return shown % 2 ? BoxAnswer::kOk : BoxAnswer::kCancel;
  }
  int shown = 0;

 private:
  VirtualClock& clock_;
};

class NoDocuments : public DocumentOpener {
 public:
  bool Open(const std::string&) override { return true; }
};

// The virtual time opening a game file costs, the read and decode that follow included: a
// script loading pictures or sounds in a loop then meets the step's time bound as it does in
// a game, where that work takes real time.
constexpr int64_t kFileOpenMs = 10;

// The game's files and the player's, each open charged to the run's clock.
class TimedFiles : public GameFiles {
 public:
  TimedFiles(const GameFiles& files, const MemoryPlayerFiles& player, VirtualClock& clock)
      : files_(files), player_(player), clock_(clock) {}
  Result<std::unique_ptr<ByteSource>> Open(const std::string& path) const override {
    clock_.AdvanceTo(clock_.NowMs() + kFileOpenMs);
    if (const std::string* saved = player_.Find(path)) {
      return std::unique_ptr<ByteSource>(std::make_unique<MemoryByteSource>(*saved));
    }
    return files_.Open(path);
  }
  bool IsFile(const std::string& path) const override {
    return player_.Find(path) != nullptr || files_.IsFile(path);
  }
  bool IsOnOpticalDisc(const std::string& path) const override {
    return files_.IsOnOpticalDisc(path);
  }

 private:
  const GameFiles& files_;
  const MemoryPlayerFiles& player_;
  VirtualClock& clock_;
};

// The real time a run may take before its remaining ticks are skipped. Lines that cost work
// without costing virtual time (the sanitizers make that work slow) then cannot hold a run for
// minutes; a tick that never returns is still the fuzzer's timeout.
constexpr auto kRunTimeLimit = std::chrono::seconds(15);

// The virtual time a player sits through one blocking command (a picture shown by `direct`
// holds the script as long as the script asks, up to 24 days) before closing the window; a
// granted close ends the wait, so such a run ends as it would with a real player.
constexpr int64_t kPlayerPatienceMs = 10 * 60 * 1000;

// The pump of the commands that block: past the player's patience, the player's close.
class PatientPlayerPump : public EventPump {
 public:
  explicit PatientPlayerPump(VirtualClock& clock) : clock_(clock) {}
  void Pump() override {
    if (driver != nullptr && !driver->closing() && clock_.NowMs() - since > kPlayerPatienceMs) {
      driver->PlayerClose();
    }
  }
  RunDriver* driver = nullptr;
  int64_t since = 0;  // when the player last saw the game go on

 private:
  VirtualClock& clock_;
};

struct SharedGame {
  MemoryGameFiles files;
  FreeTypeFonts fonts;
  SharedGame() { AddMedia(files); }
};

// The game, made once per process.
inline SharedGame& Game() {
  static SharedGame* game = new SharedGame;
  return *game;
}

// The per-input pieces: a fresh rig (the clock starts at zero and the window is blank), so a
// run depends on its input alone, with the settings keys unusable (defaults read, writes
// refused) and the pieces above in place of the rig's boxes, documents, files, writer and
// save list. An exception from a handler is the standard error display (a box) and closing is
// settled as the hosts settle it.
struct EngineRun {
  HeadlessRig rig{""};
  VirtualClock& clock = rig.clock();
  HeadlessAudio& audio = rig.audio();
  QuietBoxes boxes{clock};
  NoDocuments documents;
  MemoryPlayerFiles playerFiles;
  QuickSaveList saveList;
  PatientPlayerPump pump{clock};
  TimedFiles files{Game().files, playerFiles, clock};
  std::unique_ptr<TForm1> engine;
  std::unique_ptr<RunDriver> driver;

  EngineRun() {
    rig.window().onPresent = [this](int64_t) { clock.AdvanceTo(clock.NowMs() + kPresentCostMs); };
    engine = rig.NewEngine({.gameDir = kGameDir,
                            .playerDir = kPlayerDir,
                            .sharedFonts = &Game().fonts,
                            .pump = &pump,
                            .boxes = &boxes,
                            .documents = &documents,
                            .files = &files,
                            .writer = &playerFiles,
                            .saveDialog = &saveList});
    driver = std::make_unique<RunDriver>(*engine, boxes, clock);
    pump.driver = driver.get();
    rig.window().onCloseRequest = [this] { driver->RequestClose(); };
  }
};

// The player's part of tick `t`: clicks to pass the waits, now and then another input.
inline void PlayerInput(RunDriver& driver, int t) {
  if (t % 7 == 6) {
    driver.Input([](EngineEvents& e) {
      e.PBMouseDown(MouseButton::kLeft, 400, 300);
      e.PBMouseUp(MouseButton::kLeft, 400, 300);
    });
  }
  if (t % 53 == 52) {
    driver.Input([](EngineEvents& e) {
      e.PBMouseDown(MouseButton::kRight, 400, 300);
      e.PBMouseUp(MouseButton::kRight, 400, 300);
    });
  }
  if (t % 31 == 30) {
    driver.Input([t](EngineEvents& e) { e.FormMouseWheel(t % 2 ? 120 : -120, 400, 300); });
  }
  if (t % 89 == 88) driver.Input([](EngineEvents& e) { e.FormKeyPress('\r'); });
  // Quick save, then the load list (which loads the quick save), then the save list.
  if (t % 67 == 33) driver.Input([](EngineEvents& e) { e.FormKeyPress('q'); });
  if (t % 67 == 50) driver.Input([](EngineEvents& e) { e.FormKeyPress('l'); });
  if (t % 131 == 99) driver.Input([](EngineEvents& e) { e.FormKeyPress('s'); });
  if (t % 97 == 40) driver.Input([](EngineEvents& e) { e.FormKeyDown(key::kControl); });
  if (t % 97 == 60) driver.Input([](EngineEvents& e) { e.FormKeyUp(key::kControl); });
}

// The read positions stay inside their scripts.
inline void CheckScriptPositions(const TForm1& engine) {
  const ScriptBuffer& main = engine.scripts.main;
  QE_FUZZ_CHECK(main.size >= 0 && main.size <= static_cast<int32_t>(kScriptBufferBytes));
  // A block or line search that finds nothing leaves the position past any script's end.
  QE_FUZZ_CHECK(main.pos >= 0 && (main.pos <= main.size || main.pos == kSearchNotFound));
  // lineStart names the line that ran last, in whichever script: after a call it is the
  // caller's line until the next line is read, so it is not bounded by the new script.
  const ScriptBuffer& aux = engine.scripts.aux;
  QE_FUZZ_CHECK(aux.pos >= 0 && aux.pos <= aux.size);
}

// Starts the engine and runs `ticks` idle ticks (the timer every third one, 55 ms against
// 20 ms ticks) with the player's input; then one more tick of each kind, a state that dumps
// as JSON, and the player's close.
inline void Play(EngineRun& run, int ticks) {
  TForm1& engine = *run.engine;
  RunDriver& driver = *run.driver;
  if (!driver.Start()) return;
  engine.interp.charByChar = false;
  const auto deadline = std::chrono::steady_clock::now() + kRunTimeLimit;
  for (int t = 0; t < ticks && !driver.closing() && std::chrono::steady_clock::now() < deadline;
       ++t) {
    run.pump.since = run.clock.NowMs();
    driver.Idle();
    // Sound plays on at 20 ms a tick, whatever virtual time the pictures cost.
    run.audio.AdvanceTo(int64_t{t + 1} * 20);
    if (t % 3 == 2) driver.Input([](EngineEvents& e) { e.Timer1Timer(); });
    PlayerInput(driver, t);
    CheckScriptPositions(engine);
  }
  QE_FUZZ_CHECK(engine.errorLog.errors.size() <= DeveloperErrorLog::kMaxEntries);
  if (!driver.closing()) {
    driver.Idle();
    driver.Input([](EngineEvents& e) { e.Timer1Timer(); });
    CheckScriptPositions(engine);
  }
  const std::string dumped = DumpEngineState(engine).dump();
  QE_FUZZ_CHECK(!dumped.empty());
  driver.PlayerClose();
  driver.Finish();
}

}  // namespace qe::fuzz
