/*
 * Turns a view definition and the unlock banks into item statuses, and maps between mouse points,
 * hit codes and rectangles. The statuses are computed for the whole view when it opens; page
 * drawing and ViewHitTest then read them. HitRect has to agree with ViewHitTest on the code
 * ranges, because a code found by one is lit through the other, with OnScene clipping the result
 * before pixels are touched.
 */
#include "modes/cg_viewer/view_pages.h"

#include <algorithm>
#include <cstdint>

#include "platform/window.h"

namespace qe {

namespace {

// `entry` is the running CG number, moved on for each name that is not empty. Three names starting
// at entry 10 test bits 10 to 12 and leave 13 for the next item. If only bit 11 is set, the item
// is partly unlocked, or with unlockWhole all three bits are set and it counts as 3 of 3.
uint8_t GalleryStatus(const ViewItem& item, bool unlockWhole, UnlockBank& cgSeen, int& entry,
                      ViewStatuses& totals) {
  int n = 0;
  int s = 0;
  const int first = entry;
  for (const std::string& name : item.cgs) {
    if (name.empty()) continue;
    if (cgSeen.Test(entry)) ++s;
    ++entry;
    ++n;
  }
  if (unlockWhole && s > 0) {
    for (int e = first; e < first + n; ++e) cgSeen.Set(e);
    s = n;
  }
  totals.entries += n;
  totals.seen += s;
  // Tested before s == n, so an item whose names are all empty (0 of 0) is locked, not unlocked.
  if (s == 0) return kLocked;
  return s == n ? kUnlocked : kPartly;
}

}  // namespace

ViewStatuses ComputeViewStatuses(const ViewDefinition& view, UnlockBank& cgSeen,
                                 const FlagBank& flagsE, int firstEntry) {
  ViewStatuses out;
  int entry = firstEntry;
  const bool unlockWhole = view.plate2.empty();
  for (int p = 0; p < view.pageCount; ++p) {
    const ViewPage& page = view.pages[p];
    PageStatuses& status = out.pages[p];
    // Starts at 0 although drawing and hit tests start at 1: a gallery's item 0 still uses up
    // entry numbers and counts in the totals.
    for (int k = 0; k < kViewItemCount; ++k) {
      if (!page.present[k]) continue;
      const ViewItem& item = page.items[k];
      switch (view.kind) {
        case ViewKind::kGallery:
          status[k] = GalleryStatus(item, unlockWhole, cgSeen, entry, out);
          break;
        case ViewKind::kSceneList:
          ++out.entries;
          status[k] = kLocked;
          if (flagsE.Test(item.flag)) {
            status[k] = kUnlocked;
            ++out.seen;
          }
          break;
        case ViewKind::kMusicList:
          status[k] = kPartly;
          break;
        case ViewKind::kMusicPlayer:
          break;
      }
    }
  }
  if (view.kind == ViewKind::kMusicPlayer) {
    // Fills all the pages, whatever the page count, and needs no item lines.
    for (PageStatuses& status : out.pages) {
      for (int k = 1; k <= kViewMaxEntriesPerItem; ++k) status[k] = kPartly;
    }
  }
  return out;
}

ViewRect HitRect(const ViewDefinition& view, int code) {
  if (code >= 1 && code < kViewItemCount) {
    const ViewPoint at = view.thumbs[code];
    if (at.x == kViewNoPosition) return {};
    // Positions and sizes are the file's numbers: their sum saturates instead of wrapping.
    auto sum = [](int a, int b) {
      return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
    };
    return {at.x, at.y, sum(at.x, view.thumbWidth), sum(at.y, view.thumbHeight)};
  }
  if (code == kHitNext) return view.next;
  if (code == kHitPrev) return view.prev;
  if (code == kHitExit) return view.exit;
  if (code >= kHitPageJump && code < kHitPageJump + kViewPageJumps) {
    return view.pageJumps[code - kHitPageJump].rect;
  }
  if (code >= kHitViewSwitch && code < kHitViewSwitch + kViewSwitches) {
    return view.switches[code - kHitViewSwitch].rect;
  }
  return {};
}

int ViewHitTest(const ViewDefinition& view, const PageStatuses& statuses, int page, int x, int y) {
  for (int k = 1; k <= kViewSelectableItems; ++k) {
    if (statuses[k] != kPartly && statuses[k] != kUnlocked) continue;
    const ViewRect r = HitRect(view, k);
    if (r.Defined() && r.Contains(x, y)) return k;
  }
  // Kept aside while the other buttons are tested, so a page-jump or view-switch button on the
  // same point wins. Among these three the last match wins, EXIT over PREV over NEXT.
  int buttons = 0;
  if (view.next.Contains(x, y)) buttons = kHitNext;
  if (view.prev.Contains(x, y)) buttons = kHitPrev;
  if (view.exit.Contains(x, y)) buttons = kHitExit;
  for (int n = 0; n < kViewPageJumps; ++n) {
    const ViewButton& b = view.pageJumps[n];
    if (b.rect.Contains(x, y) && b.ActiveOn(page)) return kHitPageJump + n;
  }
  // For "VIEW_1" this is '1', so switch 1 is skipped.
  const char own = view.name.size() > 5 ? view.name[5] : '\0';
  for (int n = 0; n < kViewSwitches; ++n) {
    if (own == '0' + n) continue;
    const ViewButton& b = view.switches[n];
    if (b.rect.Contains(x, y) && b.ActiveOn(page)) return kHitViewSwitch + n;
  }
  return buttons;
}

ScenePixels OnScene(const ViewRect& rect) {
  const int64_t x1 = std::clamp<int64_t>(rect.x1, 0, kSceneWidth);
  const int64_t y1 = std::clamp<int64_t>(rect.y1, 0, kSceneHeight);
  const int64_t x2 = std::clamp<int64_t>(rect.x2, 0, kSceneWidth);
  const int64_t y2 = std::clamp<int64_t>(rect.y2, 0, kSceneHeight);
  // A rectangle from x 900 to 1000 clamps to 800 at both ends and ends up empty here, as does the
  // reset rectangle.
  if (x2 <= x1 || y2 <= y1) return {};
  return {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
          static_cast<int>(y2 - y1)};
}

std::array<int, 3> PercentageDigits(int entries, int seen) {
  // Also keeps a view with 0 entries from dividing by zero. Otherwise 7 of 9 gives 77 and the
  // cells -1, 7, 7; 1 of 30 gives 3 and -1, -1, 3.
  if (seen >= entries) return {1, 0, 0};
  const int64_t p = int64_t{seen} * 100 / entries;
  return {-1, p >= 10 ? static_cast<int>(p / 10) : -1, static_cast<int>(p % 10)};
}

}  // namespace qe
