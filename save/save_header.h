// The header text of a save ("2026/01/01 12:00:00  chapter title") and what the slot list
// reads back from a slot's first 128 bytes.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/local_time.h"

namespace qe {

// Appended to the header of a save made while the map screen is up.
inline constexpr std::string_view kMapMark = "(Map)";

// "%04d/%02d/%02d %02d:%02d:%02d  %s" with the date, the time and the title (CP932, at most 63
// bytes), then the map mark when `map` is set.
std::string FormatSaveHeader(const CalendarTime& time, std::string_view title, bool map);
// Whether the header is of a save made on the map screen.
bool HeaderMarksMap(std::string_view header);
// The chapter title the header was made with.
std::string TitleOfHeader(std::string_view header);

// The columns of a used slot in the list: the date and time (header bytes 0-18), the title
// with its leading space (bytes 20-94) and the comment (bytes 96-127), each up to its NUL.
struct SlotHeadText {
  std::string date;
  std::string title;
  std::string comment;
};
SlotHeadText ReadSlotHeadText(std::span<const uint8_t> head);

}  // namespace qe
