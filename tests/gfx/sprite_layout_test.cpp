/*
 * Checks the text parsing and small bookkeeping behind sprite layers: layout texts, draw orders,
 * picture slots, composite definitions and layer arguments. The functions are called directly and
 * compared with literal results, so no engine or window is set up. What carries over between calls
 * lives in objects each test makes itself: a SpriteLayout that one parse hands to the next, a
 * SpriteCache whose next slot moves with Take, and a list of definition lines that is filled first
 * and searched afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gfx/layer_args.h"
#include "gfx/layers.h"
#include "gfx/sprite_sets.h"

namespace qe {
namespace {

using Names = std::array<std::string, kLayoutPositions>;

// A closing number becomes the result and stays out of count and text, yet its string keeps its
// place in names: "b01,b02,5" gives 5, count 2 and names[2] "5". Without a number the result is 1,
// or 0 when no sprite is left.
TEST(ParseSpriteLayout, ReadsNamesTransitionAndCount) {
  struct Case {
    const char* before;  // a layout text applied first ("" for none)
    const char* text;
    int result;
    int count;
    const char* joined;
    Names names;
  };
  const Case cases[] = {
      {"", "b01,b02,5", 5, 2, "B01,B02", {"B01", "B02", "5", "", ""}},
      {"", "B01,B02", 1, 2, "B01,B02", {"B01", "B02", "", "", ""}},
      {"", "B01,B02,", 1, 3, "B01,B02,", {"B01", "B02", "", "", ""}},
      {"", "B01", 1, 1, "B01", {"B01", "", "", "", ""}},
      {"", "B1,B2,B3,B4,B5", 1, 5, "B1,B2,B3,B4,B5", {"B1", "B2", "B3", "B4", "B5"}},
      // More commas than positions still keeps five.
      {"", "B1,B2,B3,B4,B5,", 1, 5, "B1,B2,B3,B4,B5", {"B1", "B2", "B3", "B4", "B5"}},
      // "-" keeps the old name of its position, the others change.
      {"B01,B02,B03", "-,B09", 1, 2, "B01,B09", {"B01", "B09", "", "", ""}},
      {"B01,B02", "-,-,B07,12", 12, 3, "B01,B02,B07", {"B01", "B02", "B07", "12", ""}},
      // Nothing left: no sprites, no update.
      {"B01,B02", "", 0, 0, "", {"", "", "", "", ""}},
      {"B01,B02", ",,", 0, 0, "", {"", "", "", "", ""}},
      // One position whose name is empty is no layout, but the number still counts.
      {"B01", ",4", 4, 0, "", {"", "4", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then " + c.text);
    SpriteLayout layout;
    // Both parses share one layout, so leftovers would show: after "B01,B02,B03", the text "-,B09"
    // must leave names[2] empty. An empty before skips this step and the case starts from a fresh
    // layout.
    if (*c.before) ParseSpriteLayout(layout, c.before);
    EXPECT_EQ(ParseSpriteLayout(layout, c.text), c.result);
    EXPECT_EQ(layout.count, c.count);
    EXPECT_EQ(layout.text, c.joined);
    EXPECT_EQ(layout.names, c.names);
  }
}

TEST(ParseSpriteLayout, KeepsTheLayoutTextWithinItsSaveField) {
  SpriteLayout layout;
  const std::string name(30, 'B');
  // Three names of 30 letters and two commas would join to 92 bytes. Only the joined text is cut
  // to the limit; count still reports three.
  ParseSpriteLayout(layout, name + "," + name + "," + name);
  EXPECT_EQ(layout.count, 3);
  EXPECT_EQ(layout.text.size(), kLayoutTextMaxBytes);
}

TEST(SpriteDrawOrder, CentreLastAndSwappedOrders) {
  EXPECT_EQ(SpriteDrawOrder(1, false), (std::vector<int>{0}));
  EXPECT_EQ(SpriteDrawOrder(2, false), (std::vector<int>{0, 1}));
  EXPECT_EQ(SpriteDrawOrder(2, true), (std::vector<int>{1, 0}));
  EXPECT_EQ(SpriteDrawOrder(3, true), (std::vector<int>{0, 2, 1}));
  // Swapping four exchanges the two pairs and keeps the order inside each, so it is not a plain
  // reversal.
  EXPECT_EQ(SpriteDrawOrder(4, false), (std::vector<int>{0, 1, 3, 2}));
  EXPECT_EQ(SpriteDrawOrder(4, true), (std::vector<int>{3, 2, 0, 1}));
  EXPECT_TRUE(SpriteDrawOrder(0, false).empty());
  // Five positions are a count the layout parser can return, yet they have no draw order, just
  // like zero.
  EXPECT_TRUE(SpriteDrawOrder(5, false).empty());
}

TEST(SpriteCache, SlotsStartUnnamedAndAreTakenRoundRobin) {
  SpriteCache cache;
  EXPECT_EQ(cache.Find("B01"), -1);
  EXPECT_EQ(cache.Find("0"), 0);  // the start name matches no picture name a script writes
  // B0 to B4 fill slots 0 to 4, then B5 and B6 take 0 and 1, leaving next at 2. The literals below
  // hold only for five slots.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(cache.Take("B" + std::to_string(i)), i % kSpriteSlots);
  EXPECT_EQ(cache.Find("B0"), -1);  // replaced by B5
  EXPECT_EQ(cache.Find("B5"), 0);
  EXPECT_EQ(cache.Find("B6"), 1);
  EXPECT_EQ(cache.next, 2);
}

TEST(SpriteSets, ReadsDefinitionsUntilEnd) {
  std::vector<std::string> list;
  const char* lines[] = {"; comment", "",    ":hero", "b01",   "acc,10,-20",
                         ":other",    "b02", ":end",  ":late", "b03"};
  bool open = true;
  for (const char* line : lines) {
    if (!open) break;
    // The result turns false at ":end", which is itself still stored; leaving the loop then keeps
    // ":late" and "b03" out of the list. Comments and blank lines return true but add nothing.
    open = AddSpriteSetLine(list, line);
  }
  EXPECT_EQ(list,
            (std::vector<std::string>{":HERO", "B01", "ACC,10,-20", ":OTHER", "B02", ":END"}));
  // The lookup ignores the case of the name and ends at the next line that starts with a colon, so
  // B02 is not among the parts.
  const std::vector<CompositePart> hero = FindCompositeParts(list, "hero");
  ASSERT_EQ(hero.size(), 2u);
  EXPECT_EQ(hero[0].name, "B01");
  EXPECT_FALSE(hero[0].offset);
  EXPECT_EQ(hero[1].name, "ACC");
  EXPECT_TRUE(hero[1].offset);
  EXPECT_EQ(hero[1].dx, 10);
  EXPECT_EQ(hero[1].dy, -20);
  EXPECT_TRUE(FindCompositeParts(list, "late").empty());
  EXPECT_TRUE(FindCompositeParts(list, "none").empty());
}

TEST(SpriteSets, StopsAtEightParts) {
  std::vector<std::string> list{":MANY"};
  // The lines go into the list directly, so they are written in the upper case that
  // AddSpriteSetLine would give them.
  for (int i = 0; i < 10; ++i) list.push_back("P" + std::to_string(i));
  EXPECT_EQ(FindCompositeParts(list, "MANY").size(), static_cast<size_t>(kCompositeMaxParts));
}

TEST(LayerArgs, SplitsNamesSidesAndTransitions) {
  struct Case {
    const char* argument;
    const char* name;
    char side;
    // -1 when none is given, which keeps a written 0 distinct; with two numbers, as in "A01,3,7",
    // the last one wins.
    int transition;
  };
  const Case cases[] = {
      {"A01", "A01", 0, -1},        {"A01,5", "A01", 0, 5},    {"A01 5", "A01", 0, 5},
      {"A01,3,7", "A01", 0, 7},     {"B01,L", "B01", 'L', -1}, {"B01,r,0", "B01", 'R', 0},
      {"  S0g0 , 2", "S0g0", 0, 2}, {"", "", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    const LayerArgs args = ParseLayerArgs(c.argument);
    EXPECT_EQ(args.name, c.name);
    EXPECT_EQ(args.side, c.side);
    EXPECT_EQ(args.transition, c.transition);
  }
}

TEST(LayerArgs, ColourCodes) {
  struct Case {
    const char* code;
    int red, green, blue;
  };
  // Each digit counts sixteen: 9, a and F give 144, 160 and 240. G gives 255, since 16 * 16 would
  // pass a byte; other letters and missing digits give 0.
  const Case cases[] = {{"S000", 0, 0, 0},   {"Sggg", 255, 255, 255}, {"S9aF", 144, 160, 240},
                        {"SG0z", 255, 0, 0}, {"S1", 16, 0, 0},        {"S", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const SolidColour colour = ColourFromCode(c.code);
    EXPECT_EQ(colour.red, c.red);
    EXPECT_EQ(colour.green, c.green);
    EXPECT_EQ(colour.blue, c.blue);
  }
}

TEST(LayerArgs, OverlayFieldsAndClearSides) {
  const OverlayArgs bare = ParseOverlayArgs("ov01");
  EXPECT_EQ(bare.transition, 1);
  EXPECT_FALSE(bare.x);
  // A bare comma counts as a written 0, whereas leaving the field out altogether gives 1.
  const OverlayArgs empty_number = ParseOverlayArgs("ov01,");
  EXPECT_EQ(empty_number.transition, 0);
  const OverlayArgs full = ParseOverlayArgs("ov01,4,-10,20");
  EXPECT_EQ(full.transition, 4);
  EXPECT_EQ(full.x, -10);
  EXPECT_EQ(full.y, 20);
  EXPECT_EQ(ClearSideOf("1L"), ClearSide::kLeft);
  EXPECT_EQ(ClearSideOf("r "), ClearSide::kRight);
  EXPECT_EQ(ClearSideOf("2"), ClearSide::kBoth);
  EXPECT_EQ(ClearSideOf(""), ClearSide::kBoth);
}

}  // namespace
}  // namespace qe
