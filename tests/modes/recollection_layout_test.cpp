// The recollection screen's geometry: what lies under a point, how a section fills its cells,
// and how drops edit a record.
#include <gtest/gtest.h>

#include "modes/recollection/recollection_layout.h"
#include "modes/recollection/recollection_preview.h"
#include "modes/recollection/recollection_record_edit.h"

namespace qe {
namespace {

// Each point is put to all five functions. -1 means nothing was hit, except for ButtonAt, where it
// is 0.
TEST(RecollectionLayout, HitTests) {
  struct Case {
    int x, y, tab, cell, row, button, slot;
  };
  // The points sit on or near the edges. Cells are 166 wide and 15 high from (25, 155), three to a
  // row: (191, 170) is column 1 of row 1, so cell 4, and (522, 499) is column 2 of row 22, so cell
  // 68. The point (767, 504) is both record row 24 and button 3: the areas overlap, so the order
  // in which a caller asks decides.
  const Case cases[] = {
      {18, 68, 0, -1, -1, 0, -1},    {132, 142, 0, -1, -1, 0, -1},  {133, 100, -1, -1, -1, 0, -1},
      {370, 100, 2, -1, -1, 0, -1},  {377, 100, 3, -1, -1, 0, -1},  {25, 155, -1, 0, -1, 0, -1},
      {522, 499, -1, 68, -1, 0, -1}, {191, 170, -1, 4, -1, 0, -1},  {523, 170, -1, -1, -1, 0, -1},
      {568, 155, -1, -1, 0, 0, -1},  {767, 504, -1, -1, 24, 3, -1}, {600, 560, -1, -1, -1, 1, -1},
      {680, 510, -1, -1, -1, 3, -1}, {72, 514, -1, -1, -1, 0, 0},   {511, 556, -1, -1, -1, 0, 9},
      {450, 570, -1, -1, -1, 7, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(TabAt(c.x, c.y), c.tab);
    EXPECT_EQ(ListCellAt(c.x, c.y), c.cell);
    EXPECT_EQ(RecordRowAt(c.x, c.y), c.row);
    EXPECT_EQ(ButtonAt(c.x, c.y), c.button);
    EXPECT_EQ(SlotButtonAt(c.x, c.y), c.slot);
  }
  EXPECT_EQ(SubTabAt(530, 159, 1), -1);  // one sub-tab shows no plates
  EXPECT_EQ(SubTabAt(530, 159 + 70, 2), 1);
  // Plates are 70 pixels apart from y = 159, so two of them end before 159 + 140.
  EXPECT_EQ(SubTabAt(530, 159 + 140, 2), -1);
  EXPECT_EQ(ListCellRect(7, 0).x, 25 + 166);
  // The second argument is the number of rows scrolled away. Cell 7 lies in row 2, so scrolling by
  // two puts it at the top; cell 10 is one row further down.
  EXPECT_EQ(ListCellRect(7, 2).y, 155);
  EXPECT_EQ(ListCellRect(10, 2).y, 155 + 15);
}

TEST(RecollectionLayout, SectionsFillRowsAndCells) {
  std::string def;
  for (const char* l : {":A", "*shown", "a,s1", "b,s2", "c,s3", "d,s4", "*locked", "e,s5", "*",
                        "f,s6", ":B", ":END"}) {
    def += std::string(l) + '\0';
  }
  const RecollectionList list = ReadRecollectionList(def).list;
  // Lines: 0 :A, 1 *shown, 2-5 a-d, 6 *locked, 7 e, 8 "*", 9 f, 10 :B.
  const auto unlocked = [](int32_t line) { return line != 3 && line != 6; };
  const SectionLayout l = LayOutSection(list, 0, unlocked);
  // The unlocked heading has row 0; b is locked and leaves cell 4 blank; the locked heading
  // still keeps its row (cells 9-11) blank; "*" only starts a row.
  EXPECT_EQ(l.slotMap[3], 2);
  EXPECT_EQ(l.slotMap[4], 0);
  EXPECT_EQ(l.slotMap[5], 4);
  EXPECT_EQ(l.slotMap[6], 5);
  EXPECT_EQ(l.slotMap[9], 0);
  EXPECT_EQ(l.slotMap[12], 7);
  EXPECT_EQ(l.slotMap[15], 9);
  // The count runs up to the last filled cell, 15, and includes the blanks before it; 16 cells at
  // three to a row need 6 rows.
  EXPECT_EQ(l.cellsUsed, 16);
  EXPECT_EQ(l.Rows(), 6);
  ASSERT_FALSE(l.items.empty());
  EXPECT_TRUE(l.items[0].heading);
  EXPECT_EQ(l.items[0].cell, 0);
  // A section number of -1 is allowed and gives an empty layout.
  EXPECT_EQ(LayOutSection(list, -1, unlocked).items.size(), 0u);
  // A list that fits has no scroll range; the result does not go below 0.
  EXPECT_EQ(MaxScrollRows(5), 0);
  EXPECT_EQ(MaxScrollRows(50), 50 - kListRowsShown);
}

TEST(RecollectionRecordEdit, DropsInsertMoveAndRemove) {
  auto make = [](std::initializer_list<int32_t> v) {
    // The braces set all lines to 0, which marks an empty one, so the values given are followed by
    // empty lines up to the end.
    RecordLines r{};
    int i = 0;
    for (int32_t x : v) r[i++] = x;
    return r;
  };
  // The drop holds the scene and the record row it was dragged from, or -1 when it comes from the
  // list. A target row of -1 is a drop off the panel.
  struct Case {
    const char* name;
    RecordLines before;
    RecordDrop drop;
    int row;
    RecordLines after;
  };
  RecordLines full{};
  RecordLines fullAfter{};
  for (int i = 0; i < 25; ++i) full[i] = 10 + i;
  // The record starts as 10 to 34. Inserting 99 on row 0 moves every entry down by one, and 34
  // falls off the end.
  fullAfter[0] = 99;
  for (int i = 1; i < 25; ++i) fullAfter[i] = 10 + i - 1;
  // A moved entry lands before the one it was dropped on: 5 dragged from row 0 onto row 3 goes in
  // front of 8, and ends on row 2 because its old row has closed up. A row below the last entry
  // means the end, so no gap appears.
  const Case cases[] = {
      {"append below the last", make({5, 6}), {7, -1}, 10, make({5, 6, 7})},
      {"insert on an occupied row", make({5, 6}), {7, -1}, 1, make({5, 7, 6})},
      {"a list scene off the panel", make({5, 6}), {7, -1}, -1, make({5, 6})},
      {"an entry off the panel", make({5, 6, 7}), {6, 1}, -1, make({5, 7})},
      {"an entry to a later row", make({5, 6, 7, 8}), {5, 0}, 3, make({6, 7, 5, 8})},
      {"an entry to an earlier row", make({5, 6, 7}), {7, 2}, 0, make({7, 5, 6})},
      {"an entry below the last", make({5, 6, 7}), {5, 0}, 20, make({6, 7, 5})},
      {"a full record loses its 25th", full, {99, -1}, 0, fullAfter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The drop edits the lines in place, so each case works on a copy.
    RecordLines lines = c.before;
    DropOnRecord(lines, c.drop, c.row);
    EXPECT_EQ(lines, c.after);
  }
  RecordLines gap = make({5, 0, 7});
  // The drop itself changes nothing, being a list scene off the panel, yet the record is still
  // tidied up.
  DropOnRecord(gap, {8, -1}, -1);
  EXPECT_EQ(gap, make({5}));  // entries after the first empty one are cleared
  // A full record has no empty line to end the count, so it stops at the 25 lines.
  EXPECT_EQ(ShownRecordEntries(full), 25);
}

TEST(RecollectionPreview, PictureAndSpriteLinesInTurn) {
  std::string script;
  for (const char* l : {"@gra ABG01,1", "text", "*grb BYOTA", "@spr BMISAKI,5", "@gra S2G0 3",
                        "@gra Xnone", "@gr", "@gra ATOP 4"}) {
    script += std::string(l) + '\0';
  }
  const std::vector<std::string> lines = CollectPreviewLines(script);
  // "text" is no directive and "@gr" is too short to be one, so six of the eight lines are kept,
  // in upper case.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "@GRA ABG01,1");
  using K = PreviewStep::Kind;
  struct Expect {
    K kind;
    const char* argument;
  };
  // Six lines give five steps and then kNone, because the GRB line yields no step of its own. A
  // picture's argument ends at the comma or space, while a layout keeps its ",5".
  const Expect steps[] = {{K::kPicture, "ABG01"}, {K::kLayout, "BMISAKI,5"}, {K::kColour, "S2G0"},
                          {K::kOther, ""},        {K::kPicture, "ATOP"},     {K::kNone, ""}};
  size_t at = 0;
  for (const Expect& e : steps) {
    const PreviewStep step = NextPreviewStep(lines, at);
    EXPECT_EQ(step.kind, e.kind);
    EXPECT_EQ(step.argument, e.argument);
    // The step says where to go on, which may be more than one line ahead, so the caller must not
    // simply add 1.
    at = step.next;
  }
  EXPECT_EQ(ThumbnailName("ABG01"), "TBG01");
}

}  // namespace
}  // namespace qe
