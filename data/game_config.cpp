#include "data/game_config.h"

#include <charconv>
#include <vector>

#include "data/config_error.h"
#include "platform/sjis_case.h"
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

#define QE_TEXT(k) {#k, [](GameConfig& c) { return FieldRef{nullptr, &c.k, 1, false}; }}
#define QE_INT(k) {#k, [](GameConfig& c) { return FieldRef{&c.k, nullptr, 1, false}; }}
#define QE_INTS(k) \
  {#k, [](GameConfig& c) { return FieldRef{c.k.data(), nullptr, c.k.size(), true}; }}
#define QE_TEXTS(k) \
  {#k, [](GameConfig& c) { return FieldRef{nullptr, c.k.data(), c.k.size(), true}; }}

const FieldEntry kFields[] = {
    QE_TEXT(TITLE), QE_TEXT(MAKER_REG), QE_TEXT(GAME_ID), QE_TEXT(DEFAULT_NAME),
    QE_TEXT(DEFAULT_NAME2), QE_INT(TXW_OFS_X), QE_INT(TXW_OFS_Y), QE_INT(TXW_SIZE_X),
    QE_INT(TXW_SIZE_Y), QE_INT(TXW_COLOR_R), QE_INT(TXW_COLOR_G), QE_INT(TXW_COLOR_B),
    QE_INT(TXW_ALPHA), QE_INT(TXW_ALPHA2), QE_TEXT(FONT_NAME), QE_INT(FONT_SIZE),
    QE_INT(SELECT_Y_POS), QE_INT(SELECT_Y_PITCH), QE_INT(SELECT_EXPAND),
    QE_INT(CLICK_WAIT_OFS_X), QE_INT(CLICK_WAIT_OFS_Y), QE_INT(CLICK_WAIT_SIZE_X),
    QE_INT(CLICK_WAIT_SIZE_Y), QE_INT(CLICK_WAIT_PAT), QE_INT(CLICK_WAIT_TIMING),
    QE_INT(NP_OFS_X), QE_INT(NP_OFS_Y), QE_INT(NP_SZ_X), QE_INT(NP_SZ_Y), QE_INT(TX_OFS_X),
    QE_INT(TX_OFS_Y), QE_INT(TX_PITCH_X), QE_INT(TX_PITCH_Y), QE_INT(MOJI_MAX_X),
    QE_INT(MOJI_MAX_Y), QE_INT(TX2_OFS_X), QE_INT(TX2_OFS_Y), QE_INT(TX2_PITCH_X),
    QE_INT(TX2_PITCH_Y), QE_INT(MOJI_MAX2_X), QE_INT(MOJI_MAX2_Y), QE_INT(QED_GRA),
    QE_INT(QED_WAV), QE_INT(QED_OGG), QE_INT(QED_SE), QE_INT(QED_GJP), QE_INT(QED_ANIM),
    QE_INT(VOLUME1), QE_INT(VOLUME2), QE_INT(VOLUME3), QE_INT(VOLUME4), QE_INT(TACHI_TYPE),
    QE_TEXTS(CFG_GRA), QE_TEXT(CFG_VOL_KNOB), QE_TEXT(CFG_AUTO_KNOB), QE_INTS(CFG_WM_WIN),
    QE_INTS(CFG_WM_FULL), QE_INTS(CFG_GM_NORMAL), QE_INTS(CFG_GM_FAST), QE_INTS(CFG_TM_NORMAL),
    QE_INTS(CFG_TM_FAST), QE_INTS(CFG_MS_STOP), QE_INTS(CFG_MS_NONE), QE_INTS(CFG_MW_SCENE),
    QE_INTS(CFG_MW_LOG), QE_INTS(CFG_CLOSE), QE_INTS(CFG_DETAIL), QE_INTS(CFG_DEFAULT),
    QE_INTS(CFG_VOL_CVTEST), QE_INTS(CFG_VOL_DEFAULT), QE_INTS(CFG_AUTO), QE_INTS(CFG_VOL_BAR),
    QE_INTS(CFG_VOL1), QE_INTS(CFG_VOL2), QE_INTS(CFG_VOL3), QE_INTS(CFG_VOL4),
    QE_INTS(CFG_RIGHT_CLICK), QE_INTS(CFG_HSE), QE_INTS(CFG_SOUND), QE_INTS(CFG_SHASEL_SIZE),
    QE_INTS(CFG_SHASEL1), QE_INTS(CFG_SHASEL2), QE_INTS(CFG_SHASEL3),
};

#undef QE_TEXT
#undef QE_INT
#undef QE_INTS
#undef QE_TEXTS

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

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
