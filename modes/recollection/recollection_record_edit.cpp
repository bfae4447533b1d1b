/*
 * Edits the shown front part of a record in place, with 0 as the empty entry. DropOnRecord takes a
 * moved entry out first, puts its line in again, and clears what lies behind the first gap.
 */
#include "modes/recollection/recollection_record_edit.h"

#include "modes/recollection/recollection_layout.h"

namespace qe {

namespace {

constexpr int kShown = kRecordEntriesShown;

}  // namespace

void RemoveRecordEntry(RecordLines& lines, int i) {
  if (i < 0 || i >= kShown) return;
  for (int k = i; k + 1 < kShown; ++k) lines[k] = lines[k + 1];
  lines[kShown - 1] = 0;
}

int ShownRecordEntries(const RecordLines& lines) {
  int n = 0;
  while (n < kShown && lines[n] != 0) ++n;
  return n;
}

void DropOnRecord(RecordLines& lines, const RecordDrop& drop, int row) {
  const bool moved = drop.entry >= 0 && drop.entry < kShown;
  if (row >= 0 && row < kShown) {
    if (moved) {
      RemoveRecordEntry(lines, drop.entry);
      // Taking out entry 2 moves the target of row 5 up to row 4.
      if (drop.entry < row) --row;
    }
    if (lines[row] != 0) {
      for (int k = kShown - 1; k > row; --k) lines[k] = lines[k - 1];
      lines[row] = drop.line;
    } else {
      int last = kShown - 1;
      while (last >= 0 && lines[last] == 0) --last;
      if (last + 1 < kShown) lines[last + 1] = drop.line;
    }
  } else if (moved) {
    RemoveRecordEntry(lines, drop.entry);
  }
  const int used = ShownRecordEntries(lines);
  // Entry `used` is 0 already, so clearing starts one behind it.
  for (int k = used + 1; k < kShown; ++k) lines[k] = 0;
}

}  // namespace qe
