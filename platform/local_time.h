// The calendar date and time of a moment in the machine's local time zone, for dates shown to
// the player (the header of a save).
#pragma once
#include <cstdint>

namespace qe {

struct CalendarTime {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// `epochSeconds` (Clock::WallSeconds) in local time.
CalendarTime LocalCalendarTime(int64_t epochSeconds);

}  // namespace qe
