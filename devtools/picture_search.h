// The editor's picture search: which archive names a match word and a second word select, the
// browser's cell layout for a number of hits, and the bust-up trim rectangle.
#pragma once
#include <string>
#include <vector>

namespace qe {

enum class SearchMode : int { kAnd = 0, kOr = 1, kNot = 2 };

// Whether `name` is a hit for the upper-cased `word` and `second` (second may be empty).
bool IsSearchHit(const std::string& name, const std::string& word, const std::string& second,
                 SearchMode mode);

// Each source in order contributes its hits until more than kSearchCollectLimit were collected.
constexpr size_t kSearchCollectLimit = 60;
std::vector<std::string> CollectSearchHits(const std::vector<std::vector<std::string>>& sources,
                                           const std::string& word, const std::string& second,
                                           SearchMode mode);

struct BrowserLayout {
  int columns = 5;
  int cellWidth = 192;
  int cellHeight = 150;
  size_t shown = 0;  // how many hits are drawn
};
BrowserLayout BrowserLayoutFor(size_t hits);

// The browser cell under (x, y), or -1 outside the grid.
int BrowserCellAt(const BrowserLayout& layout, int x, int y);

struct TrimRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
// The bust-up trim of a picture `imageWidth` wide: height `size`, width 1.333 x size, centred,
// from `start` down (truncated toward zero).
TrimRect BustUpTrim(int imageWidth, int start, int size);

}  // namespace qe
