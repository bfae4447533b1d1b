// The game configuration record, read from the `_config` entry of the script archive: KEY:value
// lines written by the game's authors. Field names are the keys. Numbers are 0 and texts empty
// unless the block sets them; a number the block sets lies in its key's range.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

constexpr int kSpeakerNameCount = 60;
constexpr int32_t kWhite = 0xFFFFFF;

// One entry of the speaker-name colour table.
struct SpeakerName {
  std::string name;
  int32_t colour = 0;  // 0x00BBGGRR
  bool defined = false;
};

using ConfigRect = std::array<int32_t, 4>;
using ConfigPoint = std::array<int32_t, 2>;

struct GameConfig {
  std::string TITLE;      // window caption and application title
  std::string MAKER_REG;  // key path of the player's settings
  std::string GAME_ID;    // section of the player's settings
  std::string DEFAULT_NAME, DEFAULT_NAME2;
  // Message window.
  int32_t TXW_OFS_X = 0, TXW_OFS_Y = 0, TXW_SIZE_X = 0, TXW_SIZE_Y = 0;
  int32_t TXW_COLOR_R = 0, TXW_COLOR_G = 0, TXW_COLOR_B = 0;
  int32_t TXW_ALPHA = 0, TXW_ALPHA2 = 0;
  std::string FONT_NAME;
  int32_t FONT_SIZE = 0;
  // Choices.
  int32_t SELECT_Y_POS = 0, SELECT_Y_PITCH = 0, SELECT_EXPAND = 0;
  // Click-wait mark.
  int32_t CLICK_WAIT_OFS_X = 0, CLICK_WAIT_OFS_Y = 0;
  int32_t CLICK_WAIT_SIZE_X = 0, CLICK_WAIT_SIZE_Y = 0;
  int32_t CLICK_WAIT_PAT = 0, CLICK_WAIT_TIMING = 0;
  // Name plate.
  int32_t NP_OFS_X = 0, NP_OFS_Y = 0, NP_SZ_X = 0, NP_SZ_Y = 0;
  // Text layout, normal and novel mode.
  int32_t TX_OFS_X = 0, TX_OFS_Y = 0, TX_PITCH_X = 0, TX_PITCH_Y = 0;
  int32_t MOJI_MAX_X = 0, MOJI_MAX_Y = 0;
  int32_t TX2_OFS_X = 0, TX2_OFS_Y = 0, TX2_PITCH_X = 0, TX2_PITCH_Y = 0;
  int32_t MOJI_MAX2_X = 0, MOJI_MAX2_Y = 0;
  // Archives that may come from the disc directory.
  int32_t QED_GRA = 0, QED_WAV = 0, QED_OGG = 0, QED_SE = 0, QED_GJP = 0, QED_ANIM = 0;
  int32_t VOLUME1 = 0, VOLUME2 = 0, VOLUME3 = 0, VOLUME4 = 0;
  int32_t TACHI_TYPE = 0;
  std::array<SpeakerName, kSpeakerNameCount> NAME;
  // In-game config screen.
  std::array<std::string, 2> CFG_GRA;
  std::string CFG_VOL_KNOB, CFG_AUTO_KNOB;
  ConfigRect CFG_WM_WIN{}, CFG_WM_FULL{}, CFG_GM_NORMAL{}, CFG_GM_FAST{}, CFG_TM_NORMAL{},
      CFG_TM_FAST{}, CFG_MS_STOP{}, CFG_MS_NONE{}, CFG_MW_SCENE{}, CFG_MW_LOG{}, CFG_CLOSE{},
      CFG_DETAIL{}, CFG_DEFAULT{}, CFG_VOL_CVTEST{}, CFG_VOL_DEFAULT{}, CFG_AUTO{};
  ConfigPoint CFG_VOL_BAR{}, CFG_VOL1{}, CFG_VOL2{}, CFG_VOL3{}, CFG_VOL4{};
  std::array<int32_t, 12> CFG_RIGHT_CLICK{}, CFG_HSE{};
  std::array<int32_t, 10> CFG_SOUND{};
  ConfigPoint CFG_SHASEL_SIZE{};
  std::array<int32_t, 6> CFG_SHASEL1{}, CFG_SHASEL2{}, CFG_SHASEL3{};
};

// Parses a configuration block: CP932 lines each ended by a NUL byte (a last line may lack it),
// up to the block's end or a line "END". Throws ConfigError for a number that is not an
// integer or lies outside its key's range, a missing field of a key of several numbers, and a
// NAME entry number outside 0-59 or a colour code that is not one.
// A line whose key is not a configuration key: its line number in the block and the key as
// written (before the ":").
struct UnknownConfigKey {
  int line = 0;
  std::string key;
};
// `unknownKeys`, when given, gets each line the reading ignored for its key.
GameConfig ReadGameConfig(std::string_view block,
                          std::vector<UnknownConfigKey>* unknownKeys = nullptr);

// The one-line reason for an unknown key, `writtenKey` as it stands before the ":" (a key
// followed by blanks is told as such).
std::string UnknownConfigKeyFault(std::string_view writtenKey);

// The range of each number of a key: one for a key of one number, one per field for a key of
// several. Empty for a key that is not a number key.
struct ConfigRange {
  int32_t min = 0;
  int32_t max = 0;
};
std::span<const ConfigRange> ConfigKeyRanges(std::string_view key);

// Calls `visit` with each number key of the record and the numbers `config` holds for it (one,
// or one per field), in the record's order: with ConfigKeyRanges, what a check that every
// number lies in its key's range needs.
void ForEachConfigNumber(
    const GameConfig& config,
    const std::function<void(std::string_view key, std::span<const int32_t> values)>& visit);

// Whether `upperKey` (upper-cased) is a key of the record or NAME; any other key is ignored.
bool IsConfigKey(std::string_view upperKey);

// A speaker-name colour code: three characters for red, green and blue, each a hexadecimal
// digit d giving 16*d, or G giving 255; an empty code is white. nullopt when malformed.
std::optional<int32_t> ParseNameColour(std::string_view code);

// A decimal integer with optional sign and surrounding blanks that fits 32 bits.
std::optional<int32_t> ParseConfigInteger(std::string_view text);

}  // namespace qe
