/*
 * Splits a moment into local calendar fields, falling back to the struct's 1970 defaults when the
 * conversion fails.
 */
#include "platform/local_time.h"

#include <ctime>

namespace qe {

CalendarTime LocalCalendarTime(int64_t epochSeconds) {
  const std::time_t t = static_cast<std::time_t>(epochSeconds);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return {};
  // tm counts years from 1900 and months from 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace qe
