// What a host hands the engine: one object per machine concern, owned by the host and alive
// for the whole run. Later subsystems add their interfaces here (dialogs, movie player).
#pragma once
#include <string>

#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/developer_tools.h"
#include "platform/document_opener.h"
#include "platform/edit_log_dialog.h"
#include "platform/event_pump.h"
#include "platform/file_writer.h"
#include "platform/game_files.h"
#include "platform/glyph_rasteriser.h"
#include "platform/message_box.h"
#include "platform/save_load_dialog.h"
#include "platform/script_editor_dialog.h"
#include "platform/script_selector_dialog.h"
#include "platform/settings_store.h"
#include "platform/slot_name_dialog.h"
#include "platform/window.h"

namespace qe {

struct Platform {
  Clock& clock;
  Window& window;
  EventPump& pump;
  MessageBoxes& boxes;
  SettingsStore& settings;
  DocumentOpener& documents;
  GameFiles& files;
  AudioDevice& audio;
  // The game folder: every data file is opened relative to it.
  std::string gameDir;
  // Fonts (platform/freetype_fonts.h in both hosts). Without them glyphs and plain text are blank.
  GlyphRasteriser* glyphs = nullptr;
  TextPainter* textPainter = nullptr;
  FontCatalogue* fontCatalogue = nullptr;
  // The files the engine writes (saves, global data).
  FileWriter& writer = SystemFileWriter();
  // The save and load list. Without it the dialog is never shown.
  SaveLoadDialog* saveDialog = nullptr;
  // Where the player's files of this game go (the "save" folder of slots, the global data):
  // empty for the game folder, as in a player's run; a headless run keeps its own.
  std::string playerDir = {};
  // The recollection-slot naming window. Without it a record keeps its name.
  SlotNameDialog* slotNameDialog = nullptr;
  // The developer configuration (platform/developer_tools.h); null in a player's run.
  DeveloperTools* developer = nullptr;
  // The developer's script selector. Without it the selector is never shown.
  ScriptSelectorDialog* scriptSelector = nullptr;
  // The developer's script editor and the edit log its save shows.
  ScriptEditorDialog* scriptEditor = nullptr;
  EditLogDialog* editLog = nullptr;
};

// The folder the player's files of the game are read from and written to.
inline const std::string& PlayerFolder(const Platform& platform) {
  return platform.playerDir.empty() ? platform.gameDir : platform.playerDir;
}

}  // namespace qe
