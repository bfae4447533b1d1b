// Editing a recollection record on the screen: the first 25 of its 50 entries are shown and
// edited, packed at the front (0 is an empty entry).
#pragma once
#include <array>
#include <cstdint>

#include "save/recollection_records.h"

namespace qe {

using RecordLines = std::array<int32_t, kRecollectionEntries>;

// What is dropped: a scene from the list, or record entry `entry` moved.
struct RecordDrop {
  int32_t line = 0;
  int entry = -1;  // -1: from the list
};

// Removes entry `i` of the shown ones; the entries behind it move up.
void RemoveRecordEntry(RecordLines& lines, int i);
// The drop on shown row `row` (0..24), or off the panel (row -1: a moved entry is removed, a
// list scene is ignored). On an occupied row the line goes in there and pushes the rest down
// (the 25th is lost); below the last entry it joins the end. Afterwards every shown entry after
// the first empty one is cleared.
void DropOnRecord(RecordLines& lines, const RecordDrop& drop, int row);
// The shown entries in use (up to the first empty one).
int ShownRecordEntries(const RecordLines& lines);

}  // namespace qe
