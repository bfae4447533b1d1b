#include "text/kept_text_rows.h"

namespace qe {

const TextStamp& KeptTextRows::Row(TextPainter& painter, std::string_view text,
                                   const PlainTextStyle& style) {
  // Rows of another face, size or weight are of no use to this one.
  if (style.face != face_ || style.cellHeight != cellHeight_ || style.bold != bold_) {
    rows_.clear();
    face_ = style.face;
    cellHeight_ = style.cellHeight;
    bold_ = style.bold;
  }
  const std::string key(text);
  if (auto it = rows_.find(key); it != rows_.end()) return it->second;
  if (rows_.size() >= kCapacity) rows_.clear();
  TextStamp& stamp = rows_[key];
  painter.RenderText(text, style, stamp);
  return stamp;
}

}  // namespace qe
