/*
 * Converts between points of the flag editor's picture, cell numbers and text, and holds no state
 * of its own. A point goes through FlagCellAt to a cell number, which FlagBitAccepted can check
 * and FlagCellName can label. BitGridLines and NumberTableLines go the other way: they ask a
 * callback for the values and place their rows with the same constants the hit test divides by.
 */
#include "devtools/flag_grid.h"

#include <cstdio>
#include <string_view>

#include "platform/cp932.h"

namespace qe {

bool IsFlagView(char view) {
  return view != 0 && std::string_view(kFlagViews).find(view) != std::string_view::npos;
}

bool IsBitGridView(char view) {
  return view == 'F' || view == 'E' || view == 'G' || view == 'R';
}

std::optional<int> FlagCellAt(char view, int page, int x, int y) {
  if (!IsFlagView(view) || x < kGridLeft || x > kGridRight) return std::nullopt;
  if (IsBitGridView(view)) {
    if (y < kBitGridTop || y > kBitGridBottom) return std::nullopt;
    // Integer division drops the offset inside a cell: (50, 60) gives column 1 and row 1, so bit 1
    // + 50 * 1 = 51.
    return (x - kGridLeft) / kCellPitch + kBitsPerRow * ((y - kBitGridTop) / kCellPitch);
  }
  if (y < kNumberTableTop || y > kNumberTableBottom) return std::nullopt;
  // With page 500, (80, 40) gives column 1 and row 1, so index 500 + 1 + 20 * 1 = 521.
  return page + (x - kGridLeft) / kValueWidth +
         kValuesPerRow * ((y - kNumberTableTop) / kCellPitch);
}

bool FlagBitAccepted(char view, int bit) {
  switch (view) {
    case 'F':
    case 'E':
    case 'G':
      return bit >= 0 && bit <= 1023;
    case 'R':
      return bit >= 0 && bit <= 1999;
    default:
      return false;
  }
}

std::string FlagCellName(char view, int cell, const std::vector<std::string>& cgNames,
                         const std::vector<std::string>& sceneScripts) {
  if (view == 'G' || view == 'R') {
    const std::vector<std::string>& names = view == 'G' ? cgNames : sceneScripts;
    if (cell < 0 || static_cast<size_t>(cell) >= names.size()) return Sjis("未登録");
    return names[cell];
  }
  char name[16];
  std::snprintf(name, sizeof name, "%c%03d", view, cell);
  return name;
}

std::vector<FlagGridLine> BitGridLines(const std::function<bool(int)>& bitSet) {
  std::vector<FlagGridLine> lines;
  lines.push_back({0,
                   "    +00                  +10                 +20                 +30       "
                   "          +40"});
  std::string digits = "    ";
  // A column head takes two bytes, as does one CP932 mark, so digits and marks line up.
  for (int c = 0; c < kBitsPerRow; ++c) digits += " " + std::to_string(c % 10);
  lines.push_back({20, digits});
  const std::string set = Sjis("■"), clear = Sjis("□");
  for (int r = 0; r < kBitRows; ++r) {
    char head[16];
    std::snprintf(head, sizeof head, "%3d:", r * kBitsPerRow);
    std::string text = head;
    for (int c = 0; c < kBitsPerRow; ++c) text += bitSet(r * kBitsPerRow + c) ? set : clear;
    lines.push_back({kBitGridTop + kCellPitch * r, std::move(text)});
  }
  return lines;
}

std::vector<FlagGridLine> NumberTableLines(char view, int page,
                                           const std::function<int32_t(int)>& value) {
  std::string header = view == 'V' ? "VAL " : view == 'S' ? "SYS " : " ";
  for (int c = 0; c < kValuesPerRow; ++c) {
    char head[16];
    std::snprintf(head, sizeof head, "%5s", ("+" + std::to_string(c)).c_str());
    header += head;
  }
  std::vector<FlagGridLine> lines{{0, header}};
  // T stops here, before `value` is called, so its callback may be empty.
  if (view == 'T') return lines;
  for (int r = 0; r < kValueRows; ++r) {
    const int first = page + kValuesPerRow * r;
    char head[16];
    std::snprintf(head, sizeof head, "%03d ", first);
    std::string text = head;
    for (int c = 0; c < kValuesPerRow; ++c) {
      char cell[24];
      // Five characters, as wide as a "%5s" column head; a value of five digits widens its cell
      // and shifts the rest of the row.
      std::snprintf(cell, sizeof cell, " %4d", value(first + c));
      text += cell;
    }
    lines.push_back({kNumberTableTop + kCellPitch * r, std::move(text)});
  }
  return lines;
}

}  // namespace qe
