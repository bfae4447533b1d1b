// Copies of choice rectangles between the frames and onto the window: plates, hotspots and
// highlights. Rectangles come from scripts and the map definition, so every copy is clipped to
// both pictures.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

#include "gfx/bitmap.h"
#include "gfx/window_blit.h"
#include "platform/window.h"
#include "script/choice_table.h"

namespace qe {

namespace choice_detail {

inline int Extent(int32_t from, int32_t to) {
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{to} - from, 0, std::numeric_limits<int>::max()));
}

}  // namespace choice_detail

// The rectangle `r` of `from` onto the window at the same place, presented.
inline void ShowChoiceRect(Window& window, const Bitmap& from, const ChoiceRect& r) {
  const BlitRect drawn =
      BlitToSurface(window.Surface(), from, r.left, r.top, choice_detail::Extent(r.left, r.right),
                    choice_detail::Extent(r.top, r.bottom), r.left, r.top, false);
  if (drawn.width > 0) window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
}

// The rectangle `r` of `from` into the 800x600 frame `to` with its top-left at (dx, dy).
inline void CopyChoiceRect(Bitmap& to, const Bitmap& from, const ChoiceRect& r, int32_t dx,
                           int32_t dy) {
  if (to.width() != kSceneWidth || to.height() != kSceneHeight) return;
  // An 800x600 frame has the window surface's layout: rows of kSceneStride bytes.
  BlitToSurface(to.data(), from, r.left, r.top, choice_detail::Extent(r.left, r.right),
                choice_detail::Extent(r.top, r.bottom), dx, dy, false);
}

}  // namespace qe
