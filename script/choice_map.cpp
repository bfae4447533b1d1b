/*
 * Turns the text of a map definition into choice entries. CountLine finds the line that holds the
 * hotspot count, and the lines after it pass one by one through ReadHotspot, which splits them
 * with Fields and fills an entry. Nothing is kept between calls; only a read position moves
 * through the definition. A short or malformed line still yields an entry, so later hotspots keep
 * their numbers.
 */
#include "script/choice_map.h"

#include <algorithm>
#include <optional>

#include "platform/cp932_text.h"
#include "script/choice_entries.h"
#include "script/script_number.h"

namespace qe {

namespace {

constexpr int kRectFields = 4;
constexpr int kSourceFields = 4;

// The comma-separated fields of a hotspot line.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  // Gives at least one field, even for an empty line, so ReadHotspot can use f[0] unchecked.
  // "a,,b" gives three fields, the middle one empty.
  for (;;) {
    const size_t comma = line.find(',');
    out.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return out;
    line.remove_prefix(comma + 1);
  }
}

int32_t Number(const std::vector<std::string_view>& fields, size_t i) {
  return i < fields.size() ? ParseLeadingNumber(fields[i]).value : 0;
}

ChoiceRect Ordered(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

std::optional<uint8_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  return std::nullopt;
}

// "$rgb": three hexadecimal digits after the dollar sign.
std::optional<KeyColour> KeyColourOf(std::string_view name) {
  if (name.size() < 4 || name[0] != '$') return std::nullopt;
  const auto r = HexDigit(name[1]), g = HexDigit(name[2]), b = HexDigit(name[3]);
  if (!r || !g || !b) return std::nullopt;
  // Each digit fills the high four bits, the form KeyCovers compares: "$F80" gives 240, 128, 0.
  return KeyColour{static_cast<uint8_t>(*r * 16), static_cast<uint8_t>(*g * 16),
                   static_cast<uint8_t>(*b * 16)};
}

ChoiceEntry ReadHotspot(std::string_view line) {
  const std::vector<std::string_view> f = Fields(line);
  ChoiceEntry e;
  e.text = std::string(TruncateSjis(f[0], kChoiceTextMaxBytes));
  if (const auto key = KeyColourOf(f[0])) {
    e.cursorKey = true;
    e.keyColour = *key;
    e.cursor = Number(f, 1);
    // The rectangle stays all zero, and Contains, being strict, finds no point in it.
    return e;
  }
  // The corners may be written in either order; unsorted ones could leave a rectangle that
  // contains no point.
  e.rect = Ordered(Number(f, 1), Number(f, 2), Number(f, 3), Number(f, 4));
  if (!f[0].empty() && f[0][0] == '#') {
    const size_t s = 1 + kRectFields;
    e.source = {Number(f, s), Number(f, s + 1), Number(f, s + 2), Number(f, s + 3)};
    const size_t d = s + kSourceFields;
    // The source fills fields 5 to 8 and the destination 9 and 10. Both must be present, so eleven
    // fields are needed; otherwise the picture part is shown at its own source position.
    const bool has_dest = f.size() > d + 1;
    e.destX = has_dest ? Number(f, d) : e.source.left;
    e.destY = has_dest ? Number(f, d + 1) : e.source.top;
  }
  return e;
}

// Where the count line of `map_name` starts: the line after the first colon followed by the
// name, or the definition's start.
int32_t CountLine(std::string_view definition, std::string_view map_name) {
  for (size_t p = 0; p < definition.size(); ++p) {
    if (definition[p] == ':' && StartsWithIgnoreCaseSjis(definition.substr(p + 1), map_name)) {
      return NextLineStart(definition, static_cast<int32_t>(p));
    }
  }
  return 0;
}

}  // namespace

std::vector<ChoiceEntry> ReadMapDefinition(std::string_view definition, std::string_view map_name) {
  std::vector<ChoiceEntry> out;
  int32_t p = CountLine(definition, map_name);
  if (static_cast<size_t>(p) >= definition.size()) return out;
  // A negative count becomes 0 and a large one is capped; the loop also stops early when the
  // definition runs out of lines.
  const int32_t count = std::clamp(ArgumentNumber(LineAt(definition, p)), 0, kChoiceEntriesMax);
  p = NextLineStart(definition, p);
  for (int i = 0; i < count && static_cast<size_t>(p) < definition.size(); ++i) {
    out.push_back(ReadHotspot(LineAt(definition, p)));
    p = NextLineStart(definition, p);
  }
  return out;
}

}  // namespace qe
