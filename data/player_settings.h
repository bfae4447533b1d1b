// The player's settings: read once at start-up from the settings store, under the key path
// MAKER_REG and the section GAME_ID of the configuration block, each value falling back to
// its default when absent. Fields are named after the stored values.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_config.h"
#include "data/limits.h"
#include "platform/result.h"
#include "platform/settings_store.h"

namespace qe {

// The fixed location of the clear count kept by the `gameclr` command.
inline constexpr char kGameClearKeyPath[] = "Software\\Velmoore";
inline constexpr char kGameClearSection[] = "lumo";
inline constexpr char kGameClearValue[] = "Clear";

// What start-up knows about the screen when the settings are read.
struct ScreenGeometry {
  int screenWidth = 0;
  int screenHeight = 0;
  int windowWidth = 0;  // outer size of the main window
  int windowHeight = 0;
};

struct PlayerSettings {
  std::string CDDir = "NULL";  // one trailing backslash removed
  int32_t Left = 0, Top = 0;   // window position; centred by default
  int32_t BGM_ENA = 1, SE_ENA = 1;
  int32_t Delay = 0;
  bool charByChar = true;  // Delay = 0: story text appears character by character
  int32_t GMode = 0;
  int32_t SMode = 0;  // 2 on a screen at most 600 pixels wide when the stored value is 0
  // Whole-number scale factors only (square, sharp pixels) where the picture is shown bigger.
  int32_t SharpScale = 0;
  int32_t Clear = 0;
  int32_t Seen = 1, BreakonSelect = 1, MemorySaveMode = 0;  // 0 or 1
  std::string FontName;                                     // default FONT_NAME
  int32_t DirectSoundGlobal = 0;
  int32_t AnimQuality = 0;  // 0 or 1
  int32_t RC_MODE = 0, WHEEL_MODE = 0, CS_SWAP = 0, EFX_CUT = 1, CONFIG_MODE = 0;
  int32_t DatePanel = 1, TXWStyle = 1;
  int32_t CV_THROUGH = 0;  // 0 or 1
  int32_t CV1 = 1, CV2 = 1;
  std::array<int32_t, 5> SE{1, 1, 1, 1, 1};  // SE0 ... SE4
  std::array<int32_t, 5> SE_LVL{};           // SE_LVL0 ... SE_LVL4
  std::array<int32_t, 4> Vol{};              // Vol1 ... Vol4; defaults VOLUME1 ... VOLUME4
  int32_t FONTAA = 0, FONTSIZE = 19, FONTBold = 0;
  std::string PlayerName, PlayerName2;  // defaults DEFAULT_NAME, DEFAULT_NAME2; at most 63 bytes
  int32_t S6 = 0;                       // 1 when either name differs from its default
  int32_t LastSaveSlot = 0;
  std::array<int32_t, 10> GV{};  // GV00 ... GV09, the global variables G0 ... G9
  int32_t TXBG_R = 0, TXBG_G = 0, TXBG_B = 0, TXBG_A = 0, TXBG_A2 = 0;
};

// S6: 1 while either name differs from the game's default as a name variable holds it, else 0.
int32_t NamesChosenFlag(std::string_view given, std::string_view surname, const GameConfig& config);

// Reads every setting in the stored order. Never writes.
PlayerSettings ReadPlayerSettings(SettingsStore& store, const GameConfig& config,
                                  const ScreenGeometry& screen);

// The system variables the settings give at start-up: S6, S50 (DatePanel), S51 (TXWStyle) and
// S100 (Clear). `number` is n of Sn.
struct SystemVariableValue {
  int number;
  int32_t value;
};
std::vector<SystemVariableValue> SystemVariablesFromSettings(const PlayerSettings& settings);

// The settings that take effect again after the settings dialog closes.
struct LiveSettings {
  int32_t Delay = 0;
  bool charByChar = true;
  int32_t GMode = 0;
  int32_t SMode = 0;
  int32_t SharpScale = 0;
};
LiveSettings ReadLiveSettings(SettingsStore& store, const GameConfig& config);

// Writes one setting of the player at once; an error naming the setting when the store
// refused it (a read-only folder, a damaged file, a key path it cannot use).
Status WritePlayerInteger(SettingsStore& store, const GameConfig& config, const std::string& name,
                          int32_t value);
Status WritePlayerString(SettingsStore& store, const GameConfig& config, const std::string& name,
                         const std::string& value);

// The clear count. It lives at the fixed `gameclr` location; until a play-through has been
// counted there, the game's own Clear value (as an installer may set it) stands in, so the
// count `gameclr` keeps is the one start-up reads.
int32_t ReadClearCount(SettingsStore& store, const GameConfig& config);
// Counting a completed play-through (the `gameclr` command): the new count, which the play
// goes on with either way, and whether it was stored for the next start.
struct [[nodiscard]] ClearCountUpdate {
  int32_t count = 0;
  Status stored = Ok{};
};
ClearCountUpdate AddClearCount(SettingsStore& store, const GameConfig& config);

}  // namespace qe
