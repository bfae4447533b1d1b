// An engine object on a small packed game, driven tick by tick without a host loop: for tests
// of a subsystem's commands and state. The platform pieces are the headless host's (virtual
// clock, window, scripted boxes, recording document opener, audio device) with a settings
// folder of the test's own.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/document_opener.h"
#include "platform/freetype_fonts.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/scripted_boxes.h"
#include "platform/headless/virtual_clock.h"
#include "platform/ini_settings_store.h"
#include "shell/main.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {

class EngineFixture : public ::testing::Test {
 protected:
  // Packs the scripts (name -> source text; "main" is started), creates the engine and runs
  // its start-up. Text prints whole lines per step (the Delay setting on).
  void Start(const std::map<std::string, std::string>& scripts);
  void Start(const std::string& main_script) { Start({{"main", main_script}}); }
  // Idle ticks until the engine asks to close its window or `ticks` have passed.
  void Run(int ticks);

  TForm1& engine() { return *engine_; }

  TempDir dir_;
  TempDir settingsDir_;
  std::string game_;
  VirtualClock clock_;
  HeadlessWindow window_;
  ScriptedBoxes boxes_;
  IniSettingsStore settings_{settingsDir_.str()};
  RecordingDocumentOpener documents_;
  // Plays nothing until a test advances it: audio_.AdvanceTo(clock_.NowMs()).
  HeadlessAudio audio_;
  FreeTypeFonts fonts_;
  int closeRequests_ = 0;
  // The virtual time every presented picture costs, and a hook run after it (its number).
  int64_t presentCostMs_ = 0;
  std::function<void(int64_t)> onPicture_;

 private:
  class NoPump : public EventPump {
   public:
    void Pump() override {}
  };
  NoPump pump_;
  std::unique_ptr<TForm1> engine_;
};

}  // namespace qe::testing
