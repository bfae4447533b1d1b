// The melt (15), the edge entry (18), the push (19) and the zoom and slides that fade while
// they move (20 to 22).
#include <algorithm>
#include <cstring>

#include "gfx/transition_kinds.h"
#include "platform/window.h"

namespace qe {

namespace {

constexpr size_t kRowGroups = static_cast<size_t>(kSceneStride) / kBlendGroupBytes;
constexpr int kSlideLead = 256;  // pixels of black ahead of the picture that slides in

}  // namespace

void MeltBand(const Bitmap& display, Bitmap& previous, int b) {
  constexpr int kBand = 128;
  constexpr int kMove = 16;
  for (int y = std::max(b, 0); y < std::min(b + kBand, kSceneHeight); ++y) {
    const uint8_t* target = display.Row(y);
    uint8_t* row = previous.Row(y);
    for (int i = 0; i < kSceneStride; ++i) {
      const int v = row[i];
      const int t = target[i];
      row[i] = static_cast<uint8_t>(v < t ? std::min(v + kMove, t) : std::max(v - kMove, t));
    }
  }
}

void EdgeEntryFrame(const Bitmap& display, uint8_t* surface, int w) {
  const int centre = kSceneWidth / 2;
  CopyRectTo(display, surface, centre - w, 0, w, kSceneHeight, 0, 0);
  CopyRectTo(display, surface, centre, 0, w, kSceneHeight, kSceneWidth - w, 0);
}

void PushFrame(const Bitmap& previous, const Bitmap& display, uint8_t* surface, int x) {
  CopyRectTo(display, surface, kSceneWidth - x, 0, x + 1, kSceneHeight, 0, 0);
  CopyRectTo(previous, surface, 0, 0, kSceneWidth - x, kSceneHeight, x, 0);
}

void ZoomFadePicture(BlendWeight& weight, const Bitmap& previous, const Bitmap& display,
                     Bitmap& work, TransitionScratch& scratch, int s) {
  SetBlendWeight(weight, s);
  const int64_t scale = s + 300;
  // The source column of every zoomed pixel is the same on each row.
  for (int x = 0; x < kSceneWidth; ++x) {
    const int64_t column = 400 + ((int64_t{x} * 76800 - 30720000) / scale) / 256;
    scratch.zoomColumns[static_cast<size_t>(x)] =
        static_cast<int16_t>(std::clamp<int64_t>(column, 0, kSceneWidth - 1));
  }
  uint8_t* zoomed = scratch.rowA.data();
  for (int y = 0; y < kSceneHeight; ++y) {
    const int64_t sy = 300 + ((int64_t{y} * 76800 - 23040000) / scale) / 256;
    const uint8_t* source = previous.Row(static_cast<int>(std::clamp<int64_t>(sy, 0, 599)));
    for (int x = 0; x < kSceneWidth; ++x) {
      std::memcpy(zoomed + x * 3, source + scratch.zoomColumns[static_cast<size_t>(x)] * 3, 3);
    }
    BlendSpan(weight, zoomed, display.Row(y), work.Row(y), kRowGroups);
  }
}

void ClearSlideRows(TransitionScratch& scratch) {
  std::fill(scratch.rowA.begin(), scratch.rowA.end(), uint8_t{0});
  std::fill(scratch.rowB.begin(), scratch.rowB.end(), uint8_t{0});
}

void SlideFadePicture(BlendWeight& weight, const Bitmap& previous, const Bitmap& display,
                      Bitmap& work, TransitionScratch& scratch, int s, bool to_right) {
  // The slide to the right reads the new picture 11 pixels further left than the old one;
  // its row sits 11 pixels into buffer B so the read never starts before the buffer (the
  // pixels ahead of it are black either way).
  constexpr int kRightShift = 11;
  s = std::clamp(s, 0, kSlideLead);
  SetBlendWeight(weight, s);
  const int old_at = to_right ? kSlideLead : 0;
  const int new_at = to_right ? kRightShift : kSlideLead;
  const int old_read = to_right ? kSlideLead - s : s;
  const int new_read = to_right ? kSlideLead - s : s;
  uint8_t* a = scratch.rowA.data();
  uint8_t* b = scratch.rowB.data();
  for (int y = 0; y < kSceneHeight; ++y) {
    std::memcpy(a + old_at * 3, previous.Row(y), kSceneStride);
    std::memcpy(b + new_at * 3, display.Row(y), kSceneStride);
    BlendSpan(weight, a + old_read * 3, b + new_read * 3, work.Row(y), kRowGroups);
  }
}

}  // namespace qe
