// The developer settings file "developer.ini" in the settings folder: the keys the authors'
// windows keep between runs. Section "DBG" holds the tools' own keys, the section named by
// the game's GAME_ID its watch list. The file is UTF-8 INI text (platform/ini_text.h); the
// texts given and taken here are UTF-8 too, so that a path or a search text keeps every
// character the file can hold. Every read takes the file afresh; a write that changes it
// replaces it whole through the engine's file writer (never through a link, never anything
// but a regular file). A file that is absent or cannot be read gives the defaults; a settings
// object without a path (a player's run) reads defaults and writes nothing.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_writer.h"

namespace qe {

inline constexpr char kDeveloperSettingsFileName[] = "developer.ini";
inline constexpr char kDeveloperSection[] = "DBG";
// The search filters of the script editor: DBG_FILTER00 to DBG_FILTER99.
inline constexpr int kDeveloperFilterCount = 100;
inline constexpr int kDefaultEditFontSize = 12;
// The watch list keeps Watch00 to Watch99.
inline constexpr int kMaxStoredWatches = 100;

// The path of the developer settings file in `settingsFolder`; empty for an empty folder.
std::string DeveloperSettingsPath(const std::string& settingsFolder);

class DeveloperSettings {
 public:
  // No file: defaults, and every write fails.
  DeveloperSettings() = default;
  DeveloperSettings(std::string path, FileWriter& writer)
      : path_(std::move(path)), writer_(&writer) {}

  const std::string& path() const { return path_; }

  // Any value of the file: nullopt when absent (or the file unreadable).
  std::optional<std::string> Read(std::string_view section, std::string_view name) const;
  // An integer value; `fallback` when absent or not a whole decimal number.
  int32_t ReadInteger(std::string_view section, std::string_view name, int32_t fallback) const;
  // Stores one value; false when it could not be written (no file, a value INI text cannot
  // hold, an unreadable file that must not be overwritten, a failed replace).
  bool Write(std::string_view section, std::string_view name, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view name, int32_t value);

  // DBG_EDIT_ENA: whether "Script Editor" may be pressed (default off).
  bool EditEnabled() const;
  bool SetEditEnabled(bool enabled);
  // DBG_SCRIPT_PATH: the folder of the script sources (default empty).
  std::string ScriptPath() const;
  bool SetScriptPath(std::string_view folder);
  // WinTop and WinLeft: the script editor's window position; nullopt when either is absent
  // (the editor is then centred on the screen).
  struct WindowPosition {
    int32_t top = 0;
    int32_t left = 0;
    bool operator==(const WindowPosition&) const = default;
  };
  std::optional<WindowPosition> EditorPosition() const;
  bool SetEditorPosition(WindowPosition position);
  // DBG_FILTER%02d, n = 0 to 99: a search filter of the script editor (default empty; any
  // other n reads empty and is not written).
  std::string Filter(int n) const;
  bool SetFilter(int n, std::string_view text);
  // EDIT_FONTSIZE: the script editor's font size (default 12).
  int32_t EditFontSize() const;
  bool SetEditFontSize(int32_t size);

  // WatchCount and Watch00... in the section `gameId` (the game's GAME_ID, UTF-8): the names
  // in list order. A count beyond the stored maximum or below zero reads as that bound; a
  // missing name reads empty.
  std::vector<std::string> Watches(std::string_view gameId) const;
  // Writes WatchCount and every Watch%02d; names past the maximum are not stored.
  bool SetWatches(std::string_view gameId, const std::vector<std::string>& names);

 private:
  // The file's text; empty when the file does not exist; nullopt when it exists but cannot be
  // read (then nothing may replace it).
  std::optional<std::string> Load() const;

  std::string path_;
  FileWriter* writer_ = nullptr;
};

}  // namespace qe
