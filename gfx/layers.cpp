/*
 * Keeps the names of the sprite layout and of the cached sprite pictures; no picture is loaded or
 * drawn here. ParseSpriteLayout edits the layout in place, because a "-" field depends on the name
 * left by the previous layout. The count it sets then selects the drawing order and the position
 * variables.
 */
#include "gfx/layers.h"

#include "platform/cp932_text.h"

namespace qe {

void SpriteLayout::Clear() {
  count = 0;
  names[0].clear();
  names[1].clear();
  text.clear();
}

void SpriteLayout::JoinFirstTwo() {
  text = std::string(TruncateSjis(names[0] + "," + names[1], kLayoutTextMaxBytes));
}

int SpriteCache::Find(std::string_view name) const {
  for (int i = 0; i < kSpriteSlots; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

// Does not look whether the name is already cached, so call Find first or it will occupy two
// slots. The slot's former name is lost, and layout slots that pointed to it now mean the new
// picture.
int SpriteCache::Take(std::string_view name) {
  const int slot = next;
  names[slot] = std::string(name);
  next = (next + 1) % kSpriteSlots;
  return slot;
}

int ParseSpriteLayout(SpriteLayout& layout, std::string_view text) {
  const std::string upper = UpperSjis(text);
  // 1. Fields 0 to 4; a field past the last comma is empty, fields past the fifth are ignored.
  size_t start = 0;
  for (int k = 0; k < kLayoutPositions; ++k) {
    std::string field;
    if (start <= upper.size()) {
      size_t comma = upper.find(',', start);
      if (comma == std::string::npos) comma = upper.size();
      field = upper.substr(start, comma - start);
      // After the last field this lies past the end of the text, so the remaining positions get an
      // empty field.
      start = comma + 1;
    }
    if (field != "-") layout.names[k] = field;
  }
  // 2.
  int last = -1;
  for (int k = kLayoutPositions - 1; k >= 0; --k) {
    if (!layout.names[k].empty()) {
      last = k;
      break;
    }
  }
  if (upper.empty() || last < 0) {
    layout.count = 0;
    layout.text.clear();
    return 0;
  }
  // 3. A digit in the last field is the transition, not a sprite.
  int result = 1;
  // "a,b,3" leaves A, B and 3 in the positions, with last 2: the result is 3, the count 2 and the
  // text "A,B".
  int count = last + 1;
  const char first = layout.names[last][0];
  if (first >= '0' && first <= '9') {
    result = 0;
    for (char c : layout.names[last]) {
      // The bound stops the number near a million, well before int could overflow; "12x" reads as
      // 12.
      if (c < '0' || c > '9' || result > 100000) break;
      result = result * 10 + (c - '0');
    }
    count = last;
  }
  // A trailing comma counts the empty position after it: "a," is a two-position layout with the
  // second one empty.
  if (upper.back() == ',') ++count;
  // Five positions at most, whatever the commas say.
  if (count > kLayoutPositions) count = kLayoutPositions;
  layout.count = count;
  // 4.
  if (count == 1 && layout.names[0].empty()) {
    // Reached by text such as ",3": no sprite is left, but the transition 3 is still returned.
    layout.count = 0;
    layout.text.clear();
    return result;
  }
  // 5.
  std::string joined;
  for (int k = 0; k < count; ++k) {
    if (k > 0) joined += ',';
    joined += layout.names[k];
  }
  layout.text = std::string(TruncateSjis(joined, kLayoutTextMaxBytes));
  return result;
}

std::string JoinedLayoutNames(const SpriteLayout& layout) {
  std::string joined;
  for (int k = 0; k < std::min(layout.count, kLayoutPositions); ++k) {
    if (k > 0) joined += ',';
    joined += layout.names[k];
  }
  return joined;
}

std::vector<int> SpriteDrawOrder(int count, bool swap) {
  switch (count) {
    case 1:
      return {0};
    case 2:
      return swap ? std::vector<int>{1, 0} : std::vector<int>{0, 1};
    case 3:
      return {0, 2, 1};
    case 4:
      return swap ? std::vector<int>{3, 2, 0, 1} : std::vector<int>{0, 1, 3, 2};
    default:
      return {};
  }
}

// Each layout's variables follow those of the smaller ones, so the offsets are 0, 0+1, 1+2 and
// 3+3. Position 2 of layout 3 uses S85 and S95.
int LayoutVariableOffset(int count) {
  switch (count) {
    case 2:
      return 1;
    case 3:
      return 3;
    case 4:
      return 6;
    default:
      return 0;
  }
}

}  // namespace qe
