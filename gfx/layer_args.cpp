/*
 * Turns the argument text of the layer commands into small structs without reporting errors: a
 * missing field keeps its default or reads as 0, and an unusable token is skipped. ParseLayerArgs
 * walks tokens parted by commas or spaces and sorts them by their look, while the overlay and
 * direct parsers take the fields of CommaFields by position, so an empty field still counts. The
 * structs own copies of the names and may outlive the argument.
 */
#include "gfx/layer_args.h"

#include <limits>

namespace qe {

namespace {

int32_t NumberOrZero(std::string_view text) {
  return LeadingNumber(text).value_or(0);
}

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The result has at least one field, even for empty text, so callers read fields[0] unchecked. The
// views point into the text behind `argument` and must not outlive it.
std::vector<std::string_view> CommaFields(std::string_view argument) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = argument.find(',', start);
    // After the last comma `comma - start` is a huge count, which substr cuts to the rest of the
    // text.
    fields.push_back(TrimSpaces(argument.substr(start, comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

std::optional<int32_t> LeadingNumber(std::string_view text) {
  size_t p = 0;
  while (p < text.size() && text[p] == ' ') ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '-' || text[p] == '+')) negative = text[p++] == '-';
  if (p >= text.size() || text[p] < '0' || text[p] > '9') return std::nullopt;
  int64_t value = 0;
  for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
    value = value * 10 + (text[p] - '0');
    // Pinned at 2^31 after each digit, so a long run of digits cannot overflow int64_t. Negated,
    // that is exactly the smallest int32_t; a positive one is cut to the largest below.
    if (value > std::numeric_limits<int32_t>::max()) value = int64_t{1} << 31;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

LayerArgs ParseLayerArgs(std::string_view argument) {
  LayerArgs args;
  bool first = true;
  size_t p = 0;
  while (p < argument.size()) {
    if (argument[p] == ',' || argument[p] == ' ') {
      ++p;
      continue;
    }
    size_t end = argument.find_first_of(", ", p);
    if (end == std::string_view::npos) end = argument.size();
    const std::string_view token = argument.substr(p, end - p);
    p = end;
    // The first token is the name whatever it looks like, so a picture called "L" or "12" is not
    // taken for a side or a number.
    if (first) {
      args.name = std::string(token);
      first = false;
    } else if (token.size() == 1 && (UpperAscii(token[0]) == 'L' || UpperAscii(token[0]) == 'R')) {
      args.side = UpperAscii(token[0]);
    } else if (std::optional<int32_t> n = LeadingNumber(token)) {
      // A later side or number replaces an earlier one: "a,R,3,l,5" gives side 'L' and transition
      // 5.
      args.transition = *n;
    }
  }
  return args;
}

SolidColour ColourFromCode(std::string_view code) {
  auto level = [&](size_t i) -> uint8_t {
    if (i >= code.size()) return 0;
    const char c = code[i];
    if (c >= '0' && c <= '9') return static_cast<uint8_t>((c - '0') * 16);
    if (c >= 'a' && c <= 'f') return static_cast<uint8_t>((c - 'a' + 10) * 16);
    if (c >= 'A' && c <= 'F') return static_cast<uint8_t>((c - 'A' + 10) * 16);
    if (c == 'g' || c == 'G') return 255;
    return 0;
  };
  // Character 0 is skipped as the prefix: "Sf80" gives red 240, green 128 and blue 0. Only "g"
  // reaches 255.
  return {.blue = level(3), .green = level(2), .red = level(1)};
}

OverlayArgs ParseOverlayArgs(std::string_view argument) {
  const std::vector<std::string_view> fields = CommaFields(argument);
  OverlayArgs args;
  args.name = std::string(fields[0]);
  if (fields.size() > 1) args.transition = NumberOrZero(fields[1]);
  // Unset differs from a written 0: "ov,,0" gives transition 0, x 0 and no y.
  if (fields.size() > 2) args.x = LeadingNumber(fields[2]);
  if (fields.size() > 3) args.y = LeadingNumber(fields[3]);
  return args;
}

ClearSide ClearSideOf(std::string_view argument) {
  const std::string_view trimmed = TrimSpaces(argument);
  if (trimmed.empty()) return ClearSide::kBoth;
  switch (UpperAscii(trimmed.back())) {
    case 'L':
      return ClearSide::kLeft;
    case 'R':
      return ClearSide::kRight;
    default:
      return ClearSide::kBoth;
  }
}

DirectSpec ParseDirectSpec(std::string_view argument) {
  const std::vector<std::string_view> fields = CommaFields(argument);
  DirectSpec args;
  args.name = std::string(fields[0]);
  if (fields.size() > 1) args.wait = NumberOrZero(fields[1]);
  if (fields.size() > 2) args.x = NumberOrZero(fields[2]);
  if (fields.size() > 3) args.y = NumberOrZero(fields[3]);
  return args;
}

}  // namespace qe
