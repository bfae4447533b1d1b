// The wipes: the rule wipe (5), the strips (6, 16), the rows and columns (9, 10) and the
// soft-edged wipe (13).
#include <algorithm>
#include <cstring>

#include "gfx/transition_kinds.h"
#include "platform/window.h"

namespace qe {

// work is used twice: it first takes the rule shifted by v, then MaskBlendFrames gets it as both
// its third and fourth argument, so nothing in it survives from the step before.
void RuleWipePicture(const Bitmap& previous, const Bitmap& display, const Bitmap& rule,
                     Bitmap& work, int v, bool raised) {
  const auto c = static_cast<uint8_t>(std::clamp(v, 0, 255));
  if (raised) {
    AddConstant(rule, work, c);
  } else {
    SubtractConstant(rule, work, c);
  }
  MaskBlendFrames(previous, display, work, work);
}

// Each 16-pixel strip opens from its left edge, one column wider per step and one step behind its
// left neighbour. At l = 20 strip 20 shows 1 column (j = 15) and strip 5 all 16 (j = 0).
void StripFrame(const Bitmap& display, uint8_t* surface, int l) {
  constexpr int kStrip = 16;
  for (int j = 0; j < kStrip; ++j) {
    const int h = l + j - (kStrip - 1);
    if (h >= 0 && h < kSceneWidth / kStrip) {
      CopyRect(display, surface, kStrip * h, 0, kStrip - j, kSceneHeight);
    }
  }
}

void RowPairFrame(const Bitmap& display, uint8_t* surface, int y) {
  CopyRect(display, surface, 0, y, kSceneWidth, 1);
  CopyRect(display, surface, 0, kSceneHeight - 1 - y, kSceneWidth, 1);
}

void ColumnPairFrame(const Bitmap& display, uint8_t* surface, int x) {
  CopyRect(display, surface, x, 0, 1, kSceneHeight);
  CopyRect(display, surface, kSceneWidth - 1 - x, 0, 1, kSceneHeight);
}

void SoftWipePicture(const Bitmap& previous, const Bitmap& display, Bitmap& work,
                     const TransitionScratch& scratch, int p) {
  constexpr int kMask = TransitionScratch::kSoftEdgePixels;
  // The columns blended and the mask pixel the first of them takes.
  int first = p;
  int mask_first = 0;
  // With p = -40 the band starts 40 pixels off the left side, so column 0 takes mask pixel 40.
  if (p < 0) {
    first = 0;
    mask_first = -p;
  }
  const int end = std::min(p + kMask, kSceneWidth);
  if (end <= first) return;
  const size_t groups = static_cast<size_t>(end - first) * 3 / kBlendGroupBytes;
  const uint8_t* mask = scratch.softEdge.data() + mask_first * 3;
  for (int y = 0; y < kSceneHeight; ++y) {
    const size_t at = static_cast<size_t>(first) * 3;
    MaskBlendSpan(display.Row(y) + at, previous.Row(y) + at, work.Row(y) + at, mask, groups);
  }
}

// Strips that open as in StripFrame, but 20 wide and moved one pixel left per row, which slants
// them. The new pixels go into previous itself, so the old frame is used up and each call builds
// on the ones before.
void SlantFrame(const Bitmap& display, Bitmap& previous, int f) {
  constexpr int kStrip = 20;
  for (int j = 0; j < kStrip; ++j) {
    const int h = f + j - (kStrip - 1);
    const int w = kStrip - j;
    for (int y = 0; y < kSceneHeight; ++y) {
      const int from = std::max(kStrip * h - y, 0);
      const int to = std::min(kStrip * h - y + w, kSceneWidth);
      if (to <= from) continue;
      std::memcpy(previous.Row(y) + from * 3, display.Row(y) + from * 3,
                  static_cast<size_t>(to - from) * 3);
    }
  }
}

}  // namespace qe
