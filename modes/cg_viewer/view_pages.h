// What an open view shows on its pages, from its definition and the unlock banks: each item's
// status, the completion percentage's digits, the hit codes of the mouse and the rectangles
// they light. Pure, so tests and the benchmark use them without an engine.
#pragma once
#include <array>
#include <cstdint>

#include "modes/cg_viewer/view_definition.h"
#include "script/variables.h"

namespace qe {

// Item statuses: 0 no item, 1 locked, 2 partly unlocked (a gallery) or always there (music),
// 3 fully unlocked. Only 2 and 3 take the mouse.
enum ViewStatus : uint8_t { kNoItem = 0, kLocked = 1, kPartly = 2, kUnlocked = 3 };

using PageStatuses = std::array<uint8_t, kViewStatusCount>;

struct ViewStatuses {
  std::array<PageStatuses, kViewMaxPages> pages{};
  int entries = 0;  // gallery entries or scenes over the whole view
  int seen = 0;
};

// The statuses of every page. Gallery entries are numbered from `firstEntry` in the order
// written and tested against the CG-seen bank by that number; in a gallery without PLATE2 a
// list with one seen entry is unlocked whole, its seen bits set for good. Scenes test their E
// flag; a music list's items are always there and a music player's items 1 to 50 too.
ViewStatuses ComputeViewStatuses(const ViewDefinition& view, UnlockBank& cgSeen,
                                 const FlagBank& flagsE, int firstEntry);

// Hit codes: 1-49 an item, 51 NEXT (play), 52 PREV (stop), 53 EXIT, 60-77 a page-jump button,
// 80-89 a view-switch button, 0 nothing.
inline constexpr int kHitNext = 51;
inline constexpr int kHitPrev = 52;
inline constexpr int kHitExit = 53;
inline constexpr int kHitPageJump = 60;
inline constexpr int kHitViewSwitch = 80;
inline constexpr int kHitCodes = 98;
inline constexpr int kViewSelectableItems = 49;

// The hit code at (x, y) on page `page`: items first, then the page-jump buttons active on the
// page, then the view-switch buttons (never the open view's own), then NEXT, PREV and EXIT.
int ViewHitTest(const ViewDefinition& view, const PageStatuses& statuses, int page, int x, int y);

// The rectangle a hit code lights (an item's thumbnail, a button); the reset rectangle for
// codes without one.
ViewRect HitRect(const ViewDefinition& view, int code);

// A rectangle's part inside the 800x600 scene, as a position and a size (0 when none of it is
// inside), whatever numbers the definition gave.
struct ScenePixels {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
ScenePixels OnScene(const ViewRect& rect);

// The three cells of the percentage field: the digit each shows, or -1 for an empty cell.
// Everything seen (also a view without entries) shows 100; otherwise the whole percent, the
// tens cell empty below 10.
std::array<int, 3> PercentageDigits(int entries, int seen);

}  // namespace qe
