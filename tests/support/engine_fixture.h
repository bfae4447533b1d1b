// An engine object on a small packed game, driven tick by tick without a host loop: for tests
// of a subsystem's commands and state. The engine runs on a headless rig (virtual clock,
// window, scripted boxes, recording document opener, audio device, fonts) with a settings
// folder of the test's own; a fixture with pieces of its own (a writer, a save list) names
// them in options_ before the engine is made.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/headless/headless_rig.h"
#include "shell/main.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {

class EngineFixture : public ::testing::Test {
 protected:
  // Packs the scripts (name -> source text; "main" is started), creates the engine and runs
  // its start-up. Text prints whole lines per step (the Delay setting on).
  void Start(const std::map<std::string, std::string>& scripts);
  void Start(const std::string& main_script) { Start({{"main", main_script}}); }
  // A new engine on the packed game and the same pieces, started as Start starts it (a later
  // run of the program on the same settings).
  void Boot();
  // Idle ticks until the engine asks to close its window or `ticks` have passed.
  void Run(int ticks);
  // The engine goes before the pieces a derived fixture holds (its writer, its save list).
  void TearDown() override { engine_.reset(); }

  TForm1& engine() { return *engine_; }

  TempDir dir_;
  TempDir settingsDir_;
  std::string game_;
  HeadlessRig rig_{settingsDir_.str()};
  // The engine's game and pieces: game_ is filled in when the engine is made.
  HeadlessRigOptions options_;
  VirtualClock& clock_ = rig_.clock();
  HeadlessWindow& window_ = rig_.window();
  ScriptedBoxes& boxes_ = rig_.boxes();
  IniSettingsStore& settings_ = rig_.settings();
  RecordingDocumentOpener& documents_ = rig_.documents();
  // Plays nothing until a test advances it: audio_.AdvanceTo(clock_.NowMs()).
  HeadlessAudio& audio_ = rig_.audio();
  int closeRequests_ = 0;
  // The virtual time every presented picture costs, and a hook run after it (its number).
  int64_t presentCostMs_ = 0;
  std::function<void(int64_t)> onPicture_;

 private:
  std::unique_ptr<TForm1> engine_;
};

}  // namespace qe::testing
