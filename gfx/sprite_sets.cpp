/*
 * Keeps composite definitions as one flat list of upper-cased lines and parses them only on
 * lookup. AddSpriteSetLine filters and stores lines in order; FindCompositeParts scans for a
 * header and reads the part lines below it.
 */
#include "gfx/sprite_sets.h"

#include <charconv>

#include "platform/cp932_text.h"

namespace qe {

namespace {

// A decimal integer with leading spaces and a sign; 0 when there is none, held to +-100000.
int OffsetNumber(std::string_view text) {
  size_t p = text.find_first_not_of(' ');
  if (p == std::string_view::npos) return 0;
  // from_chars accepts a minus sign but not a plus, so the plus is stepped over.
  if (text[p] == '+') ++p;
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data() + p, text.data() + text.size(), value);
  static_cast<void>(end);
  // Out of range leaves value unset by the parse, so the sign character picks the limit.
  if (ec == std::errc::result_out_of_range) return text[p] == '-' ? -100000 : 100000;
  if (ec != std::errc()) return 0;
  if (value > 100000) return 100000;
  if (value < -100000) return -100000;
  return static_cast<int>(value);
}

}  // namespace

bool AddSpriteSetLine(std::vector<std::string>& list, std::string_view line) {
  if (line.empty() || line[0] == ';') return true;
  list.push_back(UpperSjis(line));
  // The end marker is stored too, and its colon closes the last set.
  return list.back() != ":END";
}

std::vector<CompositePart> FindCompositeParts(const std::vector<std::string>& list,
                                              std::string_view name) {
  const std::string header = ":" + UpperSjis(name);
  std::vector<CompositePart> parts;
  for (size_t i = 0; i < list.size(); ++i) {
    // The first matching header wins, as the function returns after reading its parts.
    if (list[i] != header) continue;
    for (size_t j = i + 1; j < list.size() && parts.size() < kCompositeMaxParts; ++j) {
      const std::string_view line = list[j];
      if (line[0] == ':') break;
      CompositePart part;
      const size_t first = line.find(',');
      if (first == std::string_view::npos) {
        part.name = std::string(line);
      } else {
        part.name = std::string(line.substr(0, first));
        const std::string_view rest = line.substr(first + 1);
        const size_t second = rest.find(',');
        part.offset = true;
        // "CLOUD,10,-5" gives dx 10 and dy -5. Without a second comma, substr takes the whole rest
        // as dx and dy is 0.
        part.dx = OffsetNumber(rest.substr(0, second));
        part.dy = second == std::string_view::npos ? 0 : OffsetNumber(rest.substr(second + 1));
      }
      parts.push_back(std::move(part));
    }
    return parts;
  }
  return parts;
}

}  // namespace qe
