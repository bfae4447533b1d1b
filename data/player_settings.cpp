/*
 * Reads the player's settings from the store, handing each read the default for an absent value,
 * and writes single values back. The full read derives further fields from values it has just
 * read: charByChar from Delay, S6 from the two names, and SMode partly from the screen width. The
 * clear count takes a path of its own, a fixed key with the game's section as fallback, and one
 * lookup serves both the full read and the increment.
 */
#include "data/player_settings.h"

#include <cstdio>

#include "platform/cp932_text.h"

namespace qe {

namespace {

// Folds any nonzero stored number, so 7 and -1 both become 1.
int32_t ZeroOrOne(int32_t v) {
  return v != 0 ? 1 : 0;
}

// The cut applies to the default as well as to a stored name, so NamesChosenFlag can later compare
// like with like.
std::string PlayerName(SettingsKey& key, const std::string& section, const char* name,
                       const std::string& defaultName) {
  return std::string(TruncateSjis(key.ReadString(section, name, defaultName), kNameMaxBytes));
}

// The finished name must fit in 15 characters and a NUL, or snprintf cuts it short; "SE_LVL%d"
// with 4 gives the seven characters of "SE_LVL4".
std::string IndexedName(const char* pattern, int i) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, pattern, i);
  return buffer;
}

// The setting's name, key path and section are CP932, like the message.
Error NotStored(const std::string& name, const std::string& keyPath, const std::string& section) {
  return Error{"the setting " + name + " could not be stored under " + keyPath + " [" + section +
               "]"};
}

}  // namespace

// One differing name is enough for 1. Without the cut, a default longer than kNameMaxBytes would
// differ from the name read back for it, and the flag would be 1 for a player who chose nothing.
int32_t NamesChosenFlag(std::string_view given, std::string_view surname,
                        const GameConfig& config) {
  // The defaults compare as a name variable would hold them.
  return given != TruncateSjis(config.DEFAULT_NAME, kNameMaxBytes) ||
                 surname != TruncateSjis(config.DEFAULT_NAME2, kNameMaxBytes)
             ? 1
             : 0;
}

PlayerSettings ReadPlayerSettings(SettingsStore& store, const GameConfig& config,
                                  const ScreenGeometry& screen) {
  PlayerSettings s;
  const std::string& sec = config.GAME_ID;
  {
    auto key = store.Open(config.MAKER_REG);
    s.CDDir = key->ReadString(sec, "CDDir", "NULL");
    // Emptiness is tested first because back() on an empty string is undefined. "D:\" becomes
    // "D:".
    if (!s.CDDir.empty() && s.CDDir.back() == '\\') s.CDDir.pop_back();
  }
  auto key = store.Open(config.MAKER_REG);
  SettingsKey& k = *key;
  // A 1920-pixel screen and an 816-pixel window give (1920 - 816) / 2 = 552. A window wider than
  // the screen gives a negative default.
  s.Left = k.ReadInteger(sec, "Left", (screen.screenWidth - screen.windowWidth) / 2);
  s.Top = k.ReadInteger(sec, "Top", (screen.screenHeight - screen.windowHeight) / 2);
  s.BGM_ENA = k.ReadInteger(sec, "BGM_ENA", 1);
  s.SE_ENA = k.ReadInteger(sec, "SE_ENA", 1);
  s.Delay = k.ReadInteger(sec, "Delay", 0);
  s.charByChar = s.Delay == 0;
  s.GMode = k.ReadInteger(sec, "GMode", 0);
  s.SMode = k.ReadInteger(sec, "SMode", 0);
  s.SharpScale = k.ReadInteger(sec, "SharpScale", 0);
  // Goes through the store and not through k, because the count has a key path of its own.
  s.Clear = ReadClearCount(store, config);
  s.Seen = ZeroOrOne(k.ReadInteger(sec, "Seen", 1));
  s.BreakonSelect = ZeroOrOne(k.ReadInteger(sec, "BreakonSelect", 1));
  s.MemorySaveMode = ZeroOrOne(k.ReadInteger(sec, "MemorySaveMode", 0));
  s.FontName = k.ReadString(sec, "FontName", config.FONT_NAME);
  s.DirectSoundGlobal = k.ReadInteger(sec, "DirectSoundGlobal", 0);
  s.AnimQuality = ZeroOrOne(k.ReadInteger(sec, "AnimQuality", 0));
  s.RC_MODE = k.ReadInteger(sec, "RC_MODE", 0);
  s.WHEEL_MODE = k.ReadInteger(sec, "WHEEL_MODE", 0);
  s.CS_SWAP = k.ReadInteger(sec, "CS_SWAP", 0);
  s.EFX_CUT = k.ReadInteger(sec, "EFX_CUT", 1);
  s.CONFIG_MODE = k.ReadInteger(sec, "CONFIG_MODE", 0);
  s.DatePanel = k.ReadInteger(sec, "DatePanel", 1);
  s.TXWStyle = k.ReadInteger(sec, "TXWStyle", 1);
  s.CV_THROUGH = ZeroOrOne(k.ReadInteger(sec, "CV_THROUGH", 0));
  s.CV1 = k.ReadInteger(sec, "CV1", 1);
  s.CV2 = k.ReadInteger(sec, "CV2", 1);
  for (int i = 0; i < 5; ++i) s.SE[i] = k.ReadInteger(sec, IndexedName("SE%d", i), 1);
  for (int i = 0; i < 5; ++i) s.SE_LVL[i] = k.ReadInteger(sec, IndexedName("SE_LVL%d", i), 0);
  const int32_t volumeDefaults[4] = {config.VOLUME1, config.VOLUME2, config.VOLUME3,
                                     config.VOLUME4};
  // The array counts from 0 and the stored names from 1: Vol[0] is "Vol1" and defaults to VOLUME1.
  for (int i = 0; i < 4; ++i) {
    s.Vol[i] = k.ReadInteger(sec, IndexedName("Vol%d", i + 1), volumeDefaults[i]);
  }
  s.FONTAA = k.ReadInteger(sec, "FONTAA", 0);
  s.FONTSIZE = k.ReadInteger(sec, "FONTSIZE", 19);
  s.FONTBold = k.ReadInteger(sec, "FONTBold", 0);
  s.PlayerName = PlayerName(k, sec, "PlayerName", config.DEFAULT_NAME);
  s.PlayerName2 = PlayerName(k, sec, "PlayerName2", config.DEFAULT_NAME2);
  // A screen this narrow cannot hold the 800-pixel scene in a window.
  if (s.SMode == 0 && screen.screenWidth <= 600) s.SMode = 2;
  // Must follow the reading of both names, which it compares with the configured defaults.
  s.S6 = NamesChosenFlag(s.PlayerName, s.PlayerName2, config);
  s.LastSaveSlot = k.ReadInteger(sec, "LastSaveSlot", 0);
  for (int i = 0; i < 10; ++i) s.GV[i] = k.ReadInteger(sec, IndexedName("GV%02d", i), 0);
  s.TXBG_R = k.ReadInteger(sec, "TXBG_R", config.TXW_COLOR_R);
  s.TXBG_G = k.ReadInteger(sec, "TXBG_G", config.TXW_COLOR_G);
  s.TXBG_B = k.ReadInteger(sec, "TXBG_B", config.TXW_COLOR_B);
  s.TXBG_A = k.ReadInteger(sec, "TXBG_A", config.TXW_ALPHA);
  s.TXBG_A2 = k.ReadInteger(sec, "TXBG_A2", config.TXW_ALPHA2);
  return s;
}

std::vector<SystemVariableValue> SystemVariablesFromSettings(const PlayerSettings& settings) {
  return {
      {6, settings.S6}, {50, settings.DatePanel}, {51, settings.TXWStyle}, {100, settings.Clear}};
}

// The value names and defaults repeat those in ReadPlayerSettings. A default changed in one place
// has to change in the other, or an absent value would mean two different things.
LiveSettings ReadLiveSettings(SettingsStore& store, const GameConfig& config) {
  auto key = store.Open(config.MAKER_REG);
  LiveSettings live;
  live.Delay = key->ReadInteger(config.GAME_ID, "Delay", 0);
  live.charByChar = live.Delay == 0;
  live.GMode = key->ReadInteger(config.GAME_ID, "GMode", 0);
  live.SMode = key->ReadInteger(config.GAME_ID, "SMode", 0);
  live.SharpScale = key->ReadInteger(config.GAME_ID, "SharpScale", 0);
  return live;
}

// Changes the store alone; a PlayerSettings read earlier keeps its old value.
Status WritePlayerInteger(SettingsStore& store, const GameConfig& config, const std::string& name,
                          int32_t value) {
  if (store.Open(config.MAKER_REG)->WriteInteger(config.GAME_ID, name, value)) return Ok{};
  return NotStored(name, config.MAKER_REG, config.GAME_ID);
}

Status WritePlayerString(SettingsStore& store, const GameConfig& config, const std::string& name,
                         const std::string& value) {
  if (store.Open(config.MAKER_REG)->WriteString(config.GAME_ID, name, value)) return Ok{};
  return NotStored(name, config.MAKER_REG, config.GAME_ID);
}

// The game's own value is read first so that it can be the default of the second read. With 3 in
// the game's section, an absent fixed value gives 3, while a 0 stored at the fixed location gives
// 0.
int32_t ReadClearCount(SettingsStore& store, const GameConfig& config) {
  int32_t own = store.Open(config.MAKER_REG)->ReadInteger(config.GAME_ID, kGameClearValue, 0);
  return store.Open(kGameClearKeyPath)->ReadInteger(kGameClearSection, kGameClearValue, own);
}

ClearCountUpdate AddClearCount(SettingsStore& store, const GameConfig& config) {
  ClearCountUpdate update;
  update.count = ReadClearCount(store, config);
  // At INT32_MAX the count stays put, since one more would overflow a signed integer.
  if (update.count < INT32_MAX) ++update.count;
  // The write goes to the fixed location only. If the game's section holds 3 and nothing is stored
  // here yet, 4 is written, and later reads no longer depend on the 3.
  if (!store.Open(kGameClearKeyPath)
           ->WriteInteger(kGameClearSection, kGameClearValue, update.count)) {
    // The raised count is still returned when the write fails; only the status tells the caller.
    update.stored = NotStored(kGameClearValue, kGameClearKeyPath, kGameClearSection);
  }
  return update;
}

}  // namespace qe
