/*
 * Walks the page's cells row by row, skipping empty ones, and counts a CP932 lead byte and the
 * cell after it once.
 */
#include "save/page_count.h"

#include "platform/cp932_text.h"

namespace qe {

int CountPageCharacters(const MessagePage& page) {
  int count = 0;
  for (int line = page.novel ? 0 : 1; line < kPageLines; ++line) {
    const auto& row = page.chars[line];
    for (int column = 0; column < kPageColumns; ++column) {
      if (row[column] == 0) continue;
      ++count;
      if (IsCp932LeadByte(row[column])) ++column;
    }
  }
  return count;
}

}  // namespace qe
