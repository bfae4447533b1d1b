#include "data/game_config.h"

#include <charconv>
#include <type_traits>
#include <vector>

#include "data/config_error.h"
#include "platform/cp932_text.h"
#include "script/script_store.h"

namespace qe {

namespace {

// Where a key's value goes: one whole-value field, or `count` fields of a value split at
// every "," or ":".
struct FieldRef {
  int32_t* ints = nullptr;
  std::string* texts = nullptr;
  size_t count = 1;
  bool split = false;
};

struct FieldEntry {
  std::string_view key;
  FieldRef (*bind)(GameConfig&);
};

// Binds a key to its field by the field's type: one number or text takes the whole value, an
// array takes the fields of a split value.
template <auto Member>
FieldRef Bind(GameConfig& c) {
  auto& field = c.*Member;
  using T = std::remove_reference_t<decltype(field)>;
  if constexpr (std::is_same_v<T, int32_t>) {
    return {&field, nullptr, 1, false};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {nullptr, &field, 1, false};
  } else if constexpr (std::is_same_v<typename T::value_type, int32_t>) {
    return {field.data(), nullptr, field.size(), true};
  } else {
    return {nullptr, field.data(), field.size(), true};
  }
}

// clang-format off
#define QE_FIELD(key) {#key, Bind<&GameConfig::key>}
const FieldEntry kFields[] = {
    QE_FIELD(TITLE), QE_FIELD(MAKER_REG), QE_FIELD(GAME_ID), QE_FIELD(DEFAULT_NAME), QE_FIELD(DEFAULT_NAME2), QE_FIELD(TXW_OFS_X),
    QE_FIELD(TXW_OFS_Y), QE_FIELD(TXW_SIZE_X), QE_FIELD(TXW_SIZE_Y), QE_FIELD(TXW_COLOR_R),
    QE_FIELD(TXW_COLOR_G), QE_FIELD(TXW_COLOR_B), QE_FIELD(TXW_ALPHA), QE_FIELD(TXW_ALPHA2),
    QE_FIELD(FONT_NAME), QE_FIELD(FONT_SIZE), QE_FIELD(SELECT_Y_POS), QE_FIELD(SELECT_Y_PITCH),
    QE_FIELD(SELECT_EXPAND), QE_FIELD(CLICK_WAIT_OFS_X), QE_FIELD(CLICK_WAIT_OFS_Y),
    QE_FIELD(CLICK_WAIT_SIZE_X), QE_FIELD(CLICK_WAIT_SIZE_Y), QE_FIELD(CLICK_WAIT_PAT),
    QE_FIELD(CLICK_WAIT_TIMING), QE_FIELD(NP_OFS_X), QE_FIELD(NP_OFS_Y), QE_FIELD(NP_SZ_X),
    QE_FIELD(NP_SZ_Y), QE_FIELD(TX_OFS_X), QE_FIELD(TX_OFS_Y), QE_FIELD(TX_PITCH_X),
    QE_FIELD(TX_PITCH_Y), QE_FIELD(MOJI_MAX_X), QE_FIELD(MOJI_MAX_Y), QE_FIELD(TX2_OFS_X),
    QE_FIELD(TX2_OFS_Y), QE_FIELD(TX2_PITCH_X), QE_FIELD(TX2_PITCH_Y), QE_FIELD(MOJI_MAX2_X),
    QE_FIELD(MOJI_MAX2_Y), QE_FIELD(QED_GRA), QE_FIELD(QED_WAV), QE_FIELD(QED_OGG),
    QE_FIELD(QED_SE), QE_FIELD(QED_GJP), QE_FIELD(QED_ANIM), QE_FIELD(VOLUME1), QE_FIELD(VOLUME2),
    QE_FIELD(VOLUME3), QE_FIELD(VOLUME4), QE_FIELD(TACHI_TYPE), QE_FIELD(CFG_GRA),
    QE_FIELD(CFG_VOL_KNOB), QE_FIELD(CFG_AUTO_KNOB), QE_FIELD(CFG_WM_WIN), QE_FIELD(CFG_WM_FULL),
    QE_FIELD(CFG_GM_NORMAL), QE_FIELD(CFG_GM_FAST), QE_FIELD(CFG_TM_NORMAL), QE_FIELD(CFG_TM_FAST),
    QE_FIELD(CFG_MS_STOP), QE_FIELD(CFG_MS_NONE), QE_FIELD(CFG_MW_SCENE), QE_FIELD(CFG_MW_LOG),
    QE_FIELD(CFG_CLOSE), QE_FIELD(CFG_DETAIL), QE_FIELD(CFG_DEFAULT), QE_FIELD(CFG_VOL_CVTEST),
    QE_FIELD(CFG_VOL_DEFAULT), QE_FIELD(CFG_AUTO), QE_FIELD(CFG_VOL_BAR), QE_FIELD(CFG_VOL1),
    QE_FIELD(CFG_VOL2), QE_FIELD(CFG_VOL3), QE_FIELD(CFG_VOL4), QE_FIELD(CFG_RIGHT_CLICK),
    QE_FIELD(CFG_HSE), QE_FIELD(CFG_SOUND), QE_FIELD(CFG_SHASEL_SIZE), QE_FIELD(CFG_SHASEL1),
    QE_FIELD(CFG_SHASEL2), QE_FIELD(CFG_SHASEL3),
};
// clang-format on
#undef QE_FIELD

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The n-th field of a value split at every "," or ":"; empty when there are fewer fields.
std::string_view SplitField(std::string_view value, size_t n) {
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    size_t sep = value.find_first_of(",:", start);
    if (sep == std::string_view::npos) return {};
    start = sep + 1;
  }
  return value.substr(start, value.find_first_of(",:", start) - start);
}

// Parses one line; `lineNumber` and `line` name it in errors.
class LineParser {
 public:
  LineParser(GameConfig& config, int lineNumber, const std::string& line)
      : config_(config), lineNumber_(lineNumber), line_(line) {}

  void Parse() {
    size_t colon = line_.find(':');
    if (colon == std::string::npos) return;
    key_ = UpperSjis(std::string_view(line_).substr(0, colon));
    std::string_view value = std::string_view(line_).substr(colon + 1);
    if (key_ == "NAME") return ParseName(value);
    for (const FieldEntry& entry : kFields) {
      if (entry.key == key_) return Store(entry.bind(config_), value);
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) {
    throw ConfigError(key_, lineNumber_, line_, reason);
  }

  int32_t Integer(std::string_view text) {
    std::optional<int32_t> v = ParseConfigInteger(text);
    if (!v) Fail("\"" + std::string(text) + "\" is not an integer");
    return *v;
  }

  void Store(const FieldRef& field, std::string_view value) {
    for (size_t i = 0; i < field.count; ++i) {
      std::string_view part = field.split ? SplitField(value, i) : value;
      if (field.ints) {
        field.ints[i] = Integer(part);
      } else {
        field.texts[i] = std::string(part);
      }
    }
  }

  void ParseName(std::string_view value) {
    int32_t n = Integer(SplitField(value, 0));
    if (n < 0 || n >= kSpeakerNameCount) {
      Fail("entry number " + std::to_string(n) + " is outside 0-59");
    }
    std::string_view code = SplitField(value, 2);
    std::optional<int32_t> colour = ParseNameColour(code);
    if (!colour) Fail("\"" + std::string(code) + "\" is not a colour code");
    SpeakerName& entry = config_.NAME[n];
    entry.name = std::string(SplitField(value, 1));
    entry.colour = *colour;
    entry.defined = true;
  }

  GameConfig& config_;
  int lineNumber_;
  const std::string& line_;
  std::string key_;
};

}  // namespace

std::optional<int32_t> ParseConfigInteger(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars takes "-" but not "+"; a "+" must be followed by a digit.
  if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseNameColour(std::string_view code) {
  std::string upper = UpperSjis(TrimBlanks(code));
  if (upper.empty()) return kWhite;
  if (upper.size() < 3) return std::nullopt;
  int32_t colour = 0;
  for (int i = 0; i < 3; ++i) {
    char c = upper[i];
    int32_t level;
    if (c >= '0' && c <= '9') {
      level = 16 * (c - '0');
    } else if (c >= 'A' && c <= 'F') {
      level = 16 * (c - 'A' + 10);
    } else if (c == 'G') {
      level = 255;
    } else {
      return std::nullopt;
    }
    colour |= level << (8 * i);  // red, green, blue from the low byte up
  }
  return colour;
}

GameConfig ReadGameConfig(ScriptStore& store) {
  GameConfig config;
  int lineNumber = 0;
  while (AuxLinesLeft(store)) {
    std::string line = ReadAuxLine(store);
    ++lineNumber;
    if (line == "END") break;
    if (line.empty() || line[0] == ';' || line[0] == '*') continue;
    LineParser(config, lineNumber, line).Parse();
  }
  return config;
}

}  // namespace qe
