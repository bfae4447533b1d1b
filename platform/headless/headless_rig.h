// The machine of every headless engine: the host's pieces (virtual clock, window in memory,
// scripted boxes, settings files in a folder of the caller's, recording document opener,
// audio rendered by virtual time, FreeType fonts, scripted save and load list) owned in one
// place, and the `Platform` record an engine is made from. The headless host, the tests'
// engine fixtures, the engine fuzz targets and the benchmarks all run their engines on one.
// A new platform interface adds its headless piece here, and every headless engine has it.
//
// Several engines may be made on one rig, one after another (a later run of the program on the
// same settings) or side by side; the rig outlives each of them, which release their sound
// buffers and fonts first.
#pragma once
#include <memory>
#include <string>

#include "platform/document_opener.h"
#include "platform/event_pump.h"
#include "platform/freetype_fonts.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_movie_player.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/scripted_boxes.h"
#include "platform/headless/scripted_developer.h"
#include "platform/headless/scripted_name_entry_dialog.h"
#include "platform/headless/scripted_save_dialog.h"
#include "platform/headless/scripted_script_tools.h"
#include "platform/headless/scripted_settings_dialog.h"
#include "platform/headless/scripted_slot_name_dialog.h"
#include "platform/headless/virtual_clock.h"
#include "platform/ini_settings_store.h"
#include "platform/null_audio.h"
#include "platform/platform.h"

namespace qe {

class TForm1;

// One engine on the rig: its game, and where it differs from the rig's usual pieces. A piece
// of the caller's own must outlive the engine.
struct HeadlessRigOptions {
  // The game folder (Platform::gameDir) and the player's files (empty: the game folder).
  std::string gameDir;
  std::string playerDir = {};
  // The rig's audio device; without it sound is unavailable (a device with no output).
  bool audio = true;
  // The rig's fonts; without them glyphs and plain text are blank. `sharedFonts` stands in for
  // the rig's when fonts are kept beyond one rig (a fuzz run opens its faces once).
  bool fonts = true;
  FreeTypeFonts* sharedFonts = nullptr;
  // Pieces of the caller's own; null: the rig's pump (nothing to pump), scripted boxes and
  // recording document opener, the system's files and writer, and no save and load list (the
  // rig's scripted one is saveDialog()).
  EventPump* pump = nullptr;
  MessageBoxes* boxes = nullptr;
  DocumentOpener* documents = nullptr;
  GameFiles* files = nullptr;
  FileWriter* writer = nullptr;
  SaveLoadDialog* saveDialog = nullptr;
  // Headless runs are developer configurations (`qe run`): "developer.ini" in the rig's
  // settings folder. False plays as a player's run.
  bool developer = true;
  // A settings dialog of the caller's; null: the rig's scripted one (settingsDialog()).
  SettingsDialog* settingsDialog = nullptr;
};

class HeadlessRig {
 public:
  // `settings_dir` holds the player's settings files (IniSettingsStore); an empty folder makes
  // every key unusable (defaults are read, nothing is written).
  explicit HeadlessRig(std::string settings_dir);
  ~HeadlessRig();
  HeadlessRig(const HeadlessRig&) = delete;
  HeadlessRig& operator=(const HeadlessRig&) = delete;

  // The record of an engine on the rig's pieces.
  Platform PlatformFor(const HeadlessRigOptions& options);
  // An engine on that record; its start-up (FormCreate) is the caller's.
  std::unique_ptr<TForm1> NewEngine(const HeadlessRigOptions& options);

  VirtualClock& clock() { return clock_; }
  HeadlessWindow& window() { return window_; }
  ScriptedBoxes& boxes() { return boxes_; }
  IniSettingsStore& settings() { return settings_; }
  RecordingDocumentOpener& documents() { return documents_; }
  // Plays nothing until its owner advances it: audio().AdvanceTo(clock().NowMs()).
  HeadlessAudio& audio() { return audio_; }
  // Opened on first use: finding the installed fonts takes a while.
  FreeTypeFonts& fonts();
  ScriptedSaveDialog& saveDialog() { return saveDialog_; }
  // The recollection-slot naming window every engine on the rig uses.
  ScriptedSlotNameDialog& slotNameDialog() { return slotNameDialog_; }
  // The video player every engine on the rig uses: movies play on the virtual clock.
  HeadlessMoviePlayer& moviePlayer() { return moviePlayer_; }
  // The developer panel and the flag editor of developer engines on the rig.
  ScriptedDebugPanel& debugPanel() { return debugPanel_; }
  ScriptedFlagEditor& flagEditor() { return flagEditor_; }
  // The settings dialog every engine on the rig uses.
  ScriptedSettingsDialog& settingsDialog() { return settingsDialog_; }
  // The name dialog of "setname" every engine on the rig uses.
  ScriptedNameEntryDialog& nameEntryDialog() { return nameEntryDialog_; }
  // The developer's script selector, script editor and edit log.
  ScriptedScriptSelector& scriptSelector() { return scriptSelector_; }
  ScriptedScriptEditor& scriptEditor() { return scriptEditor_; }
  ScriptedEditLog& editLog() { return editLog_; }

 private:
  class IdlePump : public EventPump {
   public:
    void Pump() override {}
  };

  VirtualClock clock_;
  HeadlessWindow window_;
  IdlePump pump_;
  ScriptedBoxes boxes_;
  IniSettingsStore settings_;
  RecordingDocumentOpener documents_;
  HeadlessAudio audio_;
  NullAudioDevice noAudio_;
  std::unique_ptr<FreeTypeFonts> fonts_;
  ScriptedSaveDialog saveDialog_;
  ScriptedSlotNameDialog slotNameDialog_;
  HeadlessMoviePlayer moviePlayer_{clock_};
  ScriptedDebugPanel debugPanel_;
  ScriptedFlagEditor flagEditor_;
  ScriptedScriptSelector scriptSelector_;
  ScriptedScriptEditor scriptEditor_;
  ScriptedEditLog editLog_;
  DeveloperTools developer_;
  ScriptedSettingsDialog settingsDialog_;
  ScriptedNameEntryDialog nameEntryDialog_;
};

}  // namespace qe
