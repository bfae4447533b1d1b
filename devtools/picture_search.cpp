/*
 * Filters archive names by one or two words and does the arithmetic for showing the hits, without
 * any shared state. The number of hits picks a layout, and the same layout then maps a point back
 * to a hit.
 */
#include "devtools/picture_search.h"

namespace qe {

bool IsSearchHit(const std::string& name, const std::string& word, const std::string& second,
                 SearchMode mode) {
  const bool hasWord = name.find(word) != std::string::npos;
  // An empty string is found in any name, so an empty second word has to be ruled out first.
  const bool hasSecond = !second.empty() && name.find(second) != std::string::npos;
  if (hasWord) {
    if (second.empty()) return true;
    switch (mode) {
      case SearchMode::kAnd:
        return hasSecond;
      case SearchMode::kOr:
        return true;
      case SearchMode::kNot:
        return !hasSecond;
    }
  }
  return mode == SearchMode::kOr && hasSecond;
}

std::vector<std::string> CollectSearchHits(const std::vector<std::vector<std::string>>& sources,
                                           const std::string& word, const std::string& second,
                                           SearchMode mode) {
  std::vector<std::string> hits;
  for (const std::vector<std::string>& names : sources) {
    for (const std::string& name : names) {
      // This leaves the inner loop only; later sources stop at their first name. Up to 61 hits can
      // be returned.
      if (hits.size() > kSearchCollectLimit) break;
      if (IsSearchHit(name, word, second, mode)) hits.push_back(name);
    }
  }
  return hits;
}

// Each full layout fills 960 x 300: 5 x 192 by 2 x 150, or 12 x 80 by 5 x 60.
BrowserLayout BrowserLayoutFor(size_t hits) {
  if (hits <= 8) return {5, 192, 150, hits};
  if (hits <= 24) return {8, 120, 100, hits};
  if (hits <= 40) return {10, 96, 75, hits};
  return {12, 80, 60, hits < 60 ? hits : 60};
}

int BrowserCellAt(const BrowserLayout& layout, int x, int y) {
  // There is no lower bound here, so callers compare the cell with `shown`.
  if (x < 0 || y < 0 || x >= layout.columns * layout.cellWidth) return -1;
  return x / layout.cellWidth + layout.columns * (y / layout.cellHeight);
}

TrimRect BustUpTrim(int imageWidth, int start, int size) {
  const double width = 1.333 * size;
  TrimRect r;
  r.height = size;
  r.width = static_cast<int>(width);
  r.x = static_cast<int>(imageWidth / 2.0 - width / 2.0);
  r.y = start;
  return r;
}

}  // namespace qe
