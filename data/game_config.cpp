#include "data/game_config.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <tuple>
#include <type_traits>

#include "data/archives.h"
#include "data/config_error.h"
#include "platform/cp932_text.h"
#include "platform/window.h"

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

template <typename T>
T MemberType(T GameConfig::*);

// How many numbers a field holds: 0 for texts.
template <auto Member>
constexpr size_t NumberCount() {
  using T = decltype(MemberType(Member));
  if constexpr (std::is_same_v<T, int32_t>) {
    return 1;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return 0;
  } else if constexpr (std::is_same_v<typename T::value_type, int32_t>) {
    return std::tuple_size_v<T>;
  } else {
    return 0;
  }
}

struct FieldEntry {
  std::string_view key;
  FieldRef (*bind)(GameConfig&);
  size_t numbers;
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
#define QE_FIELD(key) {#key, Bind<&GameConfig::key>, NumberCount<&GameConfig::key>()}
constexpr FieldEntry kFields[] = {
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

// The range of every number of the block. Positions may lie up to two scene sizes beyond
// each edge of the 800x600 scene (authors park things off screen); sizes and pitches reach
// the scene's size at most. These bounds keep every position the engine computes from them
// (a pitch times at most a page's columns plus offsets) far inside 32 bits.
constexpr ConfigRange kX{-2 * kSceneWidth, 3 * kSceneWidth};
constexpr ConfigRange kY{-2 * kSceneHeight, 3 * kSceneHeight};
constexpr ConfigRange kWidth{0, kSceneWidth};
constexpr ConfigRange kHeight{0, kSceneHeight};
constexpr ConfigRange kLevel{0, 255};   // a colour component or an opacity
constexpr ConfigRange kSwitch{0, 255};  // zero or not
// A font size; a negative one (a character height rather than a cell height) keeps its sign.
constexpr ConfigRange kFontSize{-kSceneHeight, kSceneHeight};
// The message page holds 20 lines of 100 bytes; a row may run 4 bytes past its wrap column.
constexpr ConfigRange kColumns{0, 96};
constexpr ConfigRange kLines{0, 20};
constexpr ConfigRange kFrames{0, 256};     // frames of the click-wait strip
constexpr ConfigRange kShift{0, 16};       // the strip advances every 2^n timer ticks
constexpr ConfigRange kVolume{-10000, 0};  // hundredths of a decibel, 0 full level

// At most as many files of a family as it has numbered slots.
template <typename Slots>
constexpr ConfigRange kSlots{0, static_cast<int32_t>(std::tuple_size_v<Slots>)};

constexpr size_t kMaxNumbers = 12;

struct KeyRanges {
  constexpr KeyRanges(std::string_view k, std::initializer_list<ConfigRange> ranges) : key(k) {
    for (ConfigRange r : ranges) fields[count++] = r;
  }
  std::string_view key;
  std::array<ConfigRange, kMaxNumbers> fields{};
  size_t count = 0;
};

// clang-format off
constexpr KeyRanges kRanges[] = {
    {"TXW_OFS_X", {kX}}, {"TXW_OFS_Y", {kY}}, {"TXW_SIZE_X", {kWidth}}, {"TXW_SIZE_Y", {kHeight}},
    {"TXW_COLOR_R", {kLevel}}, {"TXW_COLOR_G", {kLevel}}, {"TXW_COLOR_B", {kLevel}},
    {"TXW_ALPHA", {kLevel}}, {"TXW_ALPHA2", {kLevel}},
    {"FONT_SIZE", {kFontSize}},
    {"SELECT_Y_POS", {kY}}, {"SELECT_Y_PITCH", {kHeight}}, {"SELECT_EXPAND", {kSwitch}},
    {"CLICK_WAIT_OFS_X", {kX}}, {"CLICK_WAIT_OFS_Y", {kY}},
    {"CLICK_WAIT_SIZE_X", {kWidth}}, {"CLICK_WAIT_SIZE_Y", {kHeight}},
    {"CLICK_WAIT_PAT", {kFrames}}, {"CLICK_WAIT_TIMING", {kShift}},
    {"NP_OFS_X", {kX}}, {"NP_OFS_Y", {kY}}, {"NP_SZ_X", {kWidth}}, {"NP_SZ_Y", {kHeight}},
    {"TX_OFS_X", {kX}}, {"TX_OFS_Y", {kY}}, {"TX_PITCH_X", {kWidth}}, {"TX_PITCH_Y", {kHeight}},
    {"MOJI_MAX_X", {kColumns}}, {"MOJI_MAX_Y", {kLines}},
    {"TX2_OFS_X", {kX}}, {"TX2_OFS_Y", {kY}}, {"TX2_PITCH_X", {kWidth}}, {"TX2_PITCH_Y", {kHeight}},
    {"MOJI_MAX2_X", {kColumns}}, {"MOJI_MAX2_Y", {kLines}},
    {"QED_GRA", {kSlots<decltype(ArchiveState::images)>}},
    {"QED_WAV", {kSlots<decltype(ArchiveState::waves)>}},
    {"QED_OGG", {kSlots<decltype(ArchiveState::voices)>}},
    {"QED_SE", {kSlots<decltype(ArchiveState::effects)>}},
    {"QED_GJP", {kSwitch}},
    {"QED_ANIM", {kSlots<decltype(ArchiveState::anims)>}},
    {"VOLUME1", {kVolume}}, {"VOLUME2", {kVolume}}, {"VOLUME3", {kVolume}}, {"VOLUME4", {kVolume}},
    {"TACHI_TYPE", {kSwitch}},
    // Config screen: rectangles x1, y1, x2, y2; sizes width, height; positions x, y.
    {"CFG_WM_WIN", {kX, kY, kX, kY}}, {"CFG_WM_FULL", {kX, kY, kX, kY}},
    {"CFG_GM_NORMAL", {kX, kY, kX, kY}}, {"CFG_GM_FAST", {kX, kY, kX, kY}},
    {"CFG_TM_NORMAL", {kX, kY, kX, kY}}, {"CFG_TM_FAST", {kX, kY, kX, kY}},
    {"CFG_MS_STOP", {kX, kY, kX, kY}}, {"CFG_MS_NONE", {kX, kY, kX, kY}},
    {"CFG_MW_SCENE", {kX, kY, kX, kY}}, {"CFG_MW_LOG", {kX, kY, kX, kY}},
    {"CFG_CLOSE", {kX, kY, kX, kY}}, {"CFG_DETAIL", {kX, kY, kX, kY}},
    {"CFG_DEFAULT", {kX, kY, kX, kY}}, {"CFG_VOL_CVTEST", {kX, kY, kX, kY}},
    {"CFG_VOL_DEFAULT", {kX, kY, kX, kY}}, {"CFG_AUTO", {kX, kY, kX, kY}},
    {"CFG_VOL_BAR", {kWidth, kHeight}},
    {"CFG_VOL1", {kX, kY}}, {"CFG_VOL2", {kX, kY}}, {"CFG_VOL3", {kX, kY}}, {"CFG_VOL4", {kX, kY}},
    {"CFG_RIGHT_CLICK", {kWidth, kHeight, kX, kY, kX, kY, kX, kY, kX, kY, kX, kY}},
    {"CFG_HSE", {kWidth, kHeight, kX, kY, kX, kY, kX, kY, kX, kY, kX, kY}},
    {"CFG_SOUND", {kWidth, kHeight, kX, kY, kX, kY, kX, kY, kX, kY}},
    {"CFG_SHASEL_SIZE", {kWidth, kHeight}},
    {"CFG_SHASEL1", {kX, kY, kX, kY, kX, kY}}, {"CFG_SHASEL2", {kX, kY, kX, kY, kX, kY}},
    {"CFG_SHASEL3", {kX, kY, kX, kY, kX, kY}},
};
// clang-format on

constexpr const KeyRanges* FindRanges(std::string_view key) {
  for (const KeyRanges& r : kRanges) {
    if (r.key == key) return &r;
  }
  return nullptr;
}

// Every number of the record has its range, and only numbers have one.
constexpr bool RangesMatchFields() {
  for (const FieldEntry& field : kFields) {
    const KeyRanges* ranges = FindRanges(field.key);
    if (field.numbers == 0 ? ranges != nullptr : !ranges || ranges->count != field.numbers) {
      return false;
    }
  }
  for (const KeyRanges& r : kRanges) {
    for (size_t i = 0; i < r.count; ++i) {
      if (r.fields[i].min > r.fields[i].max) return false;
    }
  }
  return std::size(kRanges) ==
         static_cast<size_t>(std::count_if(std::begin(kFields), std::end(kFields),
                                           [](const FieldEntry& f) { return f.numbers > 0; }));
}
static_assert(RangesMatchFields(), "each number key needs exactly one range per field");

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The n-th field (from 0) of a value split at every "," or ":"; nullopt when there are fewer
// fields.
std::optional<std::string_view> SplitField(std::string_view value, size_t n) {
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    size_t sep = value.find_first_of(",:", start);
    if (sep == std::string_view::npos) return std::nullopt;
    start = sep + 1;
  }
  return value.substr(start, value.find_first_of(",:", start) - start);
}

std::string Quoted(std::string_view text) {
  return "\"" + PrintableCp932(text) + "\"";
}

// Parses one line; `lineNumber` and `line` name it in errors.
class LineParser {
 public:
  LineParser(GameConfig& config, int lineNumber, std::string_view line)
      : config_(config), lineNumber_(lineNumber), line_(line) {}

  // False for a line whose key is not one of the configuration's (it is ignored).
  bool Parse() {
    size_t colon = line_.find(':');
    if (colon == std::string_view::npos) return true;
    key_ = UpperSjis(line_.substr(0, colon));
    std::string_view value = line_.substr(colon + 1);
    if (key_ == "NAME") {
      ParseName(value);
      return true;
    }
    for (const FieldEntry& entry : kFields) {
      if (entry.key == key_) {
        Store(entry.bind(config_), value);
        return true;
      }
    }
    return false;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) {
    throw ConfigError(key_, lineNumber_, line_, reason);
  }

  // "field 2 of 4: " for a key of several fields, nothing for a key of one.
  static std::string FieldName(const FieldRef& field, size_t i) {
    if (!field.split) return {};
    return "field " + std::to_string(i + 1) + " of " + std::to_string(field.count) + ": ";
  }

  int32_t Integer(std::string_view text, const std::string& fieldName) {
    std::optional<int32_t> v = ParseConfigInteger(text);
    if (!v) Fail(fieldName + Quoted(text) + " is not an integer");
    return *v;
  }

  void Store(const FieldRef& field, std::string_view value) {
    std::span<const ConfigRange> ranges = ConfigKeyRanges(key_);
    for (size_t i = 0; i < field.count; ++i) {
      std::optional<std::string_view> part = field.split ? SplitField(value, i) : value;
      if (field.texts) {
        field.texts[i] = std::string(part.value_or(""));  // a missing text is empty
        continue;
      }
      const std::string fieldName = FieldName(field, i);
      if (!part) Fail(fieldName + "missing");
      int32_t n = Integer(*part, fieldName);
      const ConfigRange& range = ranges[i];
      if (n < range.min || n > range.max) {
        Fail(fieldName + std::to_string(n) + " is outside " + std::to_string(range.min) + " to " +
             std::to_string(range.max));
      }
      field.ints[i] = n;
    }
  }

  // Field 1 the entry number, field 2 the name, field 3 the colour code; a missing name is
  // empty and a missing colour code white.
  void ParseName(std::string_view value) {
    int32_t n = Integer(*SplitField(value, 0), "field 1 of 3: ");
    if (n < 0 || n >= kSpeakerNameCount) {
      Fail("field 1 of 3: entry number " + std::to_string(n) + " is outside 0-59");
    }
    std::string_view code = SplitField(value, 2).value_or("");
    std::optional<int32_t> colour = ParseNameColour(code);
    if (!colour) Fail("field 3 of 3: " + Quoted(code) + " is not a colour code");
    SpeakerName& entry = config_.NAME[n];
    entry.name = std::string(SplitField(value, 1).value_or(""));
    entry.colour = *colour;
    entry.defined = true;
  }

  GameConfig& config_;
  int lineNumber_;
  std::string_view line_;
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

bool IsConfigKey(std::string_view upperKey) {
  if (upperKey == "NAME") return true;
  return std::any_of(std::begin(kFields), std::end(kFields),
                     [&](const FieldEntry& f) { return f.key == upperKey; });
}

std::span<const ConfigRange> ConfigKeyRanges(std::string_view key) {
  const KeyRanges* ranges = FindRanges(key);
  if (!ranges) return {};
  return std::span<const ConfigRange>(ranges->fields.data(), ranges->count);
}

void ForEachConfigNumber(
    const GameConfig& config,
    const std::function<void(std::string_view key, std::span<const int32_t> values)>& visit) {
  for (const FieldEntry& field : kFields) {
    if (field.numbers == 0) continue;
    // Binding only takes the field's address; nothing is written through it here.
    const FieldRef ref = field.bind(const_cast<GameConfig&>(config));
    visit(field.key, std::span<const int32_t>(ref.ints, ref.count));
  }
}

std::string UnknownConfigKeyFault(std::string_view writtenKey) {
  const std::string key = UpperSjis(writtenKey);
  std::string reason = "unknown _config key \"" + key + "\" is ignored";
  const std::string trimmed =
      UpperSjis(writtenKey.substr(0, writtenKey.find_last_not_of(" \t") + 1));
  if (trimmed != key && IsConfigKey(trimmed)) reason += " (no blank before \":\")";
  return reason;
}

GameConfig ReadGameConfig(std::string_view block, std::vector<UnknownConfigKey>* unknownKeys) {
  GameConfig config;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < block.size()) {
    size_t end = std::min(block.find('\0', pos), block.size());
    std::string_view line = block.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (line == "END") break;
    if (line.empty() || line[0] == ';' || line[0] == '*') continue;
    if (!LineParser(config, lineNumber, line).Parse() && unknownKeys) {
      unknownKeys->push_back({lineNumber, std::string(line.substr(0, line.find(':')))});
    }
  }
  return config;
}

}  // namespace qe
