// The gallery definition entry "view": named blocks of "KEY:value" lines, read line by line
// after upper-casing. A view is a header block ":VIEW_n" followed at once by as many page
// blocks as its SET key says; ":VIEW_0" is the common block of view-switch buttons every view
// shares. The readers here are pure: they take the entry's NUL-ended lines and give back what
// a view holds, or why it cannot be opened.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/unlock_lists.h"
#include "platform/result.h"

namespace qe {

// The limits of the format: pages per view, lines per page block, items per page (statuses
// 0 to 53, texts 0 to 50), CG entries per item, buttons and thumbnail positions.
inline constexpr int kViewMaxPages = 18;
inline constexpr int kViewPageBlockLines = 51;
inline constexpr int kViewStatusCount = 54;
inline constexpr int kViewItemCount = 51;
inline constexpr int kViewMaxEntriesPerItem = 50;
inline constexpr int kViewPageJumps = 18;
inline constexpr int kViewSwitches = 10;
inline constexpr int kViewThumbPositions = 80;
inline constexpr int kViewNoPosition = -999;
// Positions and sizes beyond this lie far outside any scene; they are held to it.
inline constexpr int kViewCoordinateLimit = 1000000;

// The four kinds of view (key TYPE).
enum class ViewKind { kGallery = 0, kSceneList = 1, kMusicList = 2, kMusicPlayer = 3 };

// A rectangle x1 <= x < x2, y1 <= y < y2; the reset value -1s contains no point.
struct ViewRect {
  int x1 = -1;
  int y1 = -1;
  int x2 = -1;
  int y2 = -1;
  bool Defined() const { return x1 >= 0; }
  bool Contains(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
  int64_t Width() const { return int64_t{x2} - x1; }
  int64_t Height() const { return int64_t{y2} - y1; }
};

// A button shown on the pages first..last; a page-jump button goes to `target`.
struct ViewButton {
  ViewRect rect;
  int first = 0;
  int last = 99;
  int target = 0;
  bool ActiveOn(int page) const { return page >= first && page <= last; }
};

struct ViewPoint {
  int x = kViewNoPosition;
  int y = kViewNoPosition;
};

// One item of a page: a gallery's CG names (every field, empty ones too, as written), a scene
// list's script, E flag and caption, a music list's whole value.
struct ViewItem {
  std::vector<std::string> cgs;
  std::string script;
  std::string caption;
  std::string text;
  int flag = -1;
};

struct ViewPage {
  std::array<std::string, 2> gra;  // normal and highlight background
  std::array<ViewItem, kViewItemCount> items;
  std::array<bool, kViewItemCount> present{};  // an item line was given
};

struct ViewDefinition {
  std::string name;  // upper-cased
  ViewKind kind = ViewKind::kGallery;
  int pageCount = 0;  // SET, at most kViewMaxPages
  int music = 0;
  int thumbWidth = 0;
  int thumbHeight = 0;
  std::string plate;
  std::string plate2;
  std::string perNum;
  ViewPoint perPos{0, 0};
  ViewRect next, prev, exit, caption;
  std::array<ViewButton, kViewPageJumps> pageJumps;
  std::array<ViewButton, kViewSwitches> switches;
  std::array<ViewPoint, kViewThumbPositions> thumbs;
  std::array<ViewPage, kViewMaxPages> pages;
  // What the reader left out because it passes the format's limits (more pages, items or
  // entries than a view holds); the view opens with the rest.
  std::vector<std::string> ignored;
};

// A body line "KEY:value" split: the key before the first ":", the value's fields between
// every "," and ":" (a field past the last separator is empty).
struct ViewLine {
  std::string key;
  std::string value;  // everything after the first ":"
  std::vector<std::string> fields;
  std::string Field(size_t n) const { return n < fields.size() ? fields[n] : std::string(); }
};
ViewLine SplitViewLine(std::string_view line);

// Reads the view `name` (upper-cased by the caller) from the entry's NUL-ended lines, with the
// common block's view-switch buttons. An error names the view and the line when the view has
// no block or a required number is empty or not a number.
Result<ViewDefinition> ReadViewDefinition(std::string_view entry, std::string_view name);

// The lists the rest of the engine records unlocks with, built once at start-up: the CG names
// of the view "VIEW_1" (a CG's seen bit is its index) and the scripts of "VIEW_2" with the E
// flag each one unlocks. `problems` tells what was left out.
struct UnlockListsRead {
  UnlockLists lists;
  std::vector<std::string> problems;
};
UnlockListsRead ReadUnlockLists(std::string_view entry);

}  // namespace qe
