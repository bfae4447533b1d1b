/*
 * Builds the fixed-position header text of a save and takes it apart again. The writer puts the
 * title at byte 21, and the readers rely on that offset instead of searching for separators.
 */
#include "save/save_header.h"

#include <algorithm>
#include <cstdio>

#include "data/limits.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

// The date, the time and the two spaces before the title.
constexpr size_t kTitleStart = 21;

std::string TextAt(std::span<const uint8_t> head, size_t from, size_t to) {
  if (from >= head.size()) return {};
  to = std::min(to, head.size());
  const auto begin = head.begin() + static_cast<std::ptrdiff_t>(from);
  // Without a NUL the search ends at `to`, so a full field yields all its bytes.
  const auto end = std::find(begin, head.begin() + static_cast<std::ptrdiff_t>(to), 0);
  return std::string(begin, end);
}

}  // namespace

std::string FormatSaveHeader(const CalendarTime& t, std::string_view title, bool map) {
  char date[64];
  // The remainders hold the numbers to their padded widths, so 10 + 1 + 8 + 2 characters put the
  // title at byte 21.
  std::snprintf(date, sizeof date, "%04d/%02d/%02d %02d:%02d:%02d  ", t.year % 10000, t.month % 100,
                t.day % 100, t.hour % 100, t.minute % 100, t.second % 100);
  std::string header = date;
  header += TruncateSjis(title.substr(0, title.find('\0')), kNameMaxBytes);
  if (map) header += kMapMark;
  return header;
}

bool HeaderMarksMap(std::string_view header) {
  return header.size() >= kTitleStart + kMapMark.size() && header.ends_with(kMapMark);
}

std::string TitleOfHeader(std::string_view header) {
  if (header.size() <= kTitleStart) return {};
  std::string_view title = header.substr(kTitleStart);
  if (HeaderMarksMap(header)) title.remove_suffix(kMapMark.size());
  return std::string(TruncateSjis(title, kNameMaxBytes));
}

SlotHeadText ReadSlotHeadText(std::span<const uint8_t> head) {
  return {TextAt(head, 0, 19), TextAt(head, 20, 95), TextAt(head, 96, 128)};
}

}  // namespace qe
