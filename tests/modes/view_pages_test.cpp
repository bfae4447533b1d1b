// An open view's pages: the statuses and totals from the unlock banks, the percentage, and the
// hit codes of the mouse.
#include "modes/cg_viewer/view_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qe {
namespace {

// Items are numbered from 1, so list k goes to item k + 1 and slot 0 stays unmarked. A non-empty
// plate2 switches the rule the first two tests compare.
ViewDefinition Gallery(const std::vector<std::vector<std::string>>& items, bool plate2) {
  ViewDefinition v;
  v.name = "VIEW_1";
  v.pageCount = 1;
  if (plate2) v.plate2 = "P2";
  for (size_t k = 0; k < items.size(); ++k) {
    v.pages[0].items[k + 1].cgs = items[k];
    v.pages[0].present[k + 1] = true;
  }
  return v;
}

TEST(ViewStatuses, AGalleryWithoutPlate2UnlocksAWholeListFromOneSeenEntry) {
  UnlockBank seen;
  FlagBank flags;
  // Bank numbers run through the lists in item order from the first number, 0 here: A, B and C are
  // 0 to 2 and D is 3.
  seen.Set(1);  // the second entry: item 1's second picture
  const ViewDefinition v = Gallery({{"A", "B", "C"}, {"D"}}, false);
  const ViewStatuses s = ComputeViewStatuses(v, seen, flags, 0);
  EXPECT_EQ(s.pages[0][1], kUnlocked);
  EXPECT_EQ(s.pages[0][2], kLocked);
  EXPECT_EQ(s.entries, 4);
  EXPECT_EQ(s.seen, 3);
  // The call also writes to the bank: entry 1 alone was set, and 0 and 2 are filled in. That is
  // why seen is 3 of 4, while item 2's entry 3 stays clear.
  EXPECT_TRUE(seen.Test(0) && seen.Test(2));
  EXPECT_FALSE(seen.Test(3));
}

TEST(ViewStatuses, WithPlate2APartlySeenListStaysPartlyAndEntriesCountFromTheFirstNumber) {
  UnlockBank seen;
  FlagBank flags;
  seen.Set(11);
  const ViewDefinition v = Gallery({{"A", "", "B"}, {"C"}}, true);
  const ViewStatuses s = ComputeViewStatuses(v, seen, flags, 10);
  EXPECT_EQ(s.pages[0][1], kPartly);
  EXPECT_EQ(s.seen, 1);
  // With plate2 nothing is filled in. Numbering starts at 10, so A is entry 10, and it stays clear
  // although 11 in the same list is set.
  EXPECT_FALSE(seen.Test(10));
}

TEST(ViewStatuses, ScenesTestTheirEFlagAndMusicItemsAreAlwaysThere) {
  UnlockBank seen;
  FlagBank flags;
  flags.Set(40);
  ViewDefinition v;
  v.kind = ViewKind::kSceneList;
  v.pageCount = 1;
  // A scene names its flag directly, so its place in the list does not matter. The picture bank
  // stays empty here, and the unlocked status can only come from flag 40.
  v.pages[0].items[1].flag = 40;
  v.pages[0].items[2].flag = 41;
  v.pages[0].present[1] = v.pages[0].present[2] = true;
  ViewStatuses s = ComputeViewStatuses(v, seen, flags, 0);
  EXPECT_EQ(s.pages[0][1], kUnlocked);
  EXPECT_EQ(s.pages[0][2], kLocked);
  EXPECT_EQ(s.entries, 2);
  EXPECT_EQ(s.seen, 1);
  // Only the kind changes. Item 50 was never marked present, yet it gets a status, so a music
  // player does not depend on the present marks; 51 is past its last item.
  v.kind = ViewKind::kMusicPlayer;
  s = ComputeViewStatuses(v, seen, flags, 0);
  EXPECT_EQ(s.pages[0][50], kPartly);
  EXPECT_EQ(s.pages[0][51], kNoItem);
}

TEST(PercentageDigits, ShowTheWholePercentOr100) {
  struct Case {
    int entries, seen;
    // Hundreds, tens and units, with -1 for a leading place left blank. The percentage is cut, not
    // rounded: 2 of 3 is 66.7 and shows 66. No entries at all counts as 100, which also avoids
    // dividing by zero.
    std::array<int, 3> digits;
  } cases[] = {
      {100, 33, {-1, 3, 3}}, {100, 5, {-1, -1, 5}}, {100, 100, {1, 0, 0}},
      {0, 0, {1, 0, 0}},     {3, 2, {-1, 6, 6}},    {7, 0, {-1, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seen) + "/" + std::to_string(c.entries));
    EXPECT_EQ(PercentageDigits(c.entries, c.seen), c.digits);
  }
}

TEST(ViewHitTest, ItemsThenPageJumpsThenOtherViewsThenTheButtons) {
  ViewDefinition v;
  v.name = "VIEW_3";
  v.thumbWidth = 100;
  v.thumbHeight = 100;
  v.thumbs[1] = {0, 0};
  v.thumbs[2] = {200, 0};
  v.thumbs[50] = {400, 0};
  v.next = {0, 0, 50, 50};  // under item 1
  v.exit = {600, 0, 700, 100};
  // This shares EXIT's rectangle, so the page decides what (650, 50) hits: EXIT on page 0, the
  // jump on page 1.
  v.pageJumps[0] = {{600, 0, 700, 100}, 1, 2, 1};
  // Switches 3 and 4 cover the same area. The view is VIEW_3, so index 3 is passed over and 4
  // answers.
  v.switches[3] = {{0, 300, 100, 400}, 0, 99, 0};
  v.switches[4] = {{0, 300, 100, 400}, 0, 99, 0};
  PageStatuses st{};
  st[1] = kUnlocked;
  st[2] = kLocked;
  st[50] = kUnlocked;
  struct Case {
    const char* name;
    int page, x, y, code;
  } cases[] = {
      {"an unlocked item over NEXT", 0, 10, 10, 1},
      {"a locked item", 0, 210, 10, 0},
      {"item 50 never", 0, 410, 10, 0},
      {"EXIT when the page jump is off its pages", 0, 650, 50, kHitExit},
      {"the page jump on its pages", 1, 650, 50, kHitPageJump},
      {"the open view's own switch is skipped", 0, 50, 350, kHitViewSwitch + 4},
      {"the right and bottom edges are outside", 0, 700, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ViewHitTest(v, st, c.page, c.x, c.y), c.code);
  }
  // With no item 1 on the page, the same point falls through to NEXT beneath it.
  st[1] = kNoItem;
  EXPECT_EQ(ViewHitTest(v, st, 0, 10, 10), kHitNext);
}

TEST(OnScene, ClipsARectangleToTheScene) {
  // The rectangle holds two corners, the result a corner and a size. The scene is 800 by 600, so a
  // rectangle from (790, 590) keeps 10 by 10 pixels however far it reaches. One wholly outside or
  // with its corners reversed gives all zeros.
  struct Case {
    ViewRect rect;
    ScenePixels pixels;
  } cases[] = {
      {{10, 20, 30, 60}, {10, 20, 20, 40}},
      {{-50, -50, 10, 10}, {0, 0, 10, 10}},
      {{790, 590, 1000000, 1000000}, {790, 590, 10, 10}},
      {{-1, -1, -1, -1}, {0, 0, 0, 0}},
      {{30, 30, 10, 10}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const ScenePixels p = OnScene(c.rect);
    EXPECT_EQ(p.x, c.pixels.x);
    EXPECT_EQ(p.y, c.pixels.y);
    EXPECT_EQ(p.width, c.pixels.width);
    EXPECT_EQ(p.height, c.pixels.height);
  }
}

}  // namespace
}  // namespace qe
