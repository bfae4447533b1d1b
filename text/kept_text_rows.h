// Rows of plain text kept rendered: a view that shows the same texts again and again (the
// backlog) renders each once and paints it from then on. The rows are the painter's coverage
// only, so the colour and the place are the caller's at each paint.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/glyph_rasteriser.h"

namespace qe {

class KeptTextRows {
 public:
  // The rendered form of `text` in `style` (its colour aside), rendered through `painter` the
  // first time it is asked for. Valid until the next call.
  const TextStamp& Row(TextPainter& painter, std::string_view text, const PlainTextStyle& style);
  // Forgets every row: the next paint renders afresh (after a change to the fonts).
  void Clear() { rows_.clear(); }
  size_t size() const { return rows_.size(); }

 private:
  // More rows than a view shows many times over; past it the rows start afresh.
  static constexpr size_t kCapacity = 512;
  std::string face_;
  int cellHeight_ = 0;
  bool bold_ = false;
  std::unordered_map<std::string, TextStamp> rows_;
};

}  // namespace qe
