// The flag editor's grid arithmetic: which cell a point of the grid picture lies in, which bit
// numbers a view accepts, the name of a cell and the text lines the grid is drawn from. The
// views are the letters of the "View" group: the bit grids F and E (story flags), G (CG seen)
// and R (recollection); the number tables V (variables), S (system variables) and T (no
// content). Texts are CP932.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/developer_views.h"

namespace qe {

bool IsFlagView(char view);
// F, E, G and R draw bits; V, S and T draw numbers.
bool IsBitGridView(char view);

// Bit grids: 20 rows of 50 marks, each 16 pixels wide and high, from (32, 40).
inline constexpr int kGridLeft = 32;
inline constexpr int kGridRight = 832;
inline constexpr int kBitGridTop = 40;
inline constexpr int kBitGridBottom = 440;
inline constexpr int kBitsPerRow = 50;
inline constexpr int kBitRows = 20;
inline constexpr int kCellPitch = 16;
// Number tables: 25 rows of 20 values 40 pixels wide, from (32, 20).
inline constexpr int kNumberTableTop = 20;
inline constexpr int kNumberTableBottom = 420;
inline constexpr int kValuesPerRow = 20;
inline constexpr int kValueRows = 25;
inline constexpr int kValueWidth = 40;

// The cell at (x, y) of the grid picture: a bit number in a bit grid, a store index (page
// included) in a number table; nullopt outside the click area. The click area reaches below
// the drawn bit grid, so bits 1000 to 1299 have cells there.
std::optional<int> FlagCellAt(char view, int page, int x, int y);
// Whether a view's bit may be set or cleared: F, E and G take 0 to 1023, R 0 to 1999.
bool FlagBitAccepted(char view, int bit);
// The status label's text for a cell: "F%03d" and the like; for G the CG's name in
// `cgNames`, for R the scene script of that recollection-list line in `sceneScripts`, or
// "未登録" beyond the list.
std::string FlagCellName(char view, int cell, const std::vector<std::string>& cgNames,
                         const std::vector<std::string>& sceneScripts);

struct FlagGridLine {
  int y = 0;
  std::string text;
  bool operator==(const FlagGridLine&) const = default;
};
// A bit grid: the two header lines, then 20 rows of "%3d:" and 50 marks ("■" set, "□" clear)
// for bits 0 to 999.
std::vector<FlagGridLine> BitGridLines(const std::function<bool(int)>& bitSet);
// A number table: the header ("VAL" for V, "SYS" for S, nothing for T) and the column heads;
// then, except for T, 25 rows of "%03d " (the row's first index) and 20 values " %4d".
std::vector<FlagGridLine> NumberTableLines(char view, int page,
                                           const std::function<int32_t(int)>& value);

}  // namespace qe
