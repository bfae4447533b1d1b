// The two scrolling credits entries: the staff roll "sroll" (its lines up to the line "}")
// and the end roll "endroll" (the frame period, the marker lines up to a line "*", then the
// credit lines up to the next line beginning with "*").
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace qe {

// More credit lines than this are not shown (a roll of them would run for hours); the reader
// says so.
constexpr size_t kRollLinesMax = 2000;
// The end roll's frame period in milliseconds must lie in this range.
constexpr int32_t kEndRollPeriodMin = 1;
constexpr int32_t kEndRollPeriodMax = 1000;

struct StaffRollText {
  std::vector<std::string> lines;
  std::string problem;  // lines past kRollLinesMax were dropped (ASCII), else empty
};
// The lines of "sroll" (NUL-ended) before its "}" line; an error when there is none.
Result<StaffRollText> ReadStaffRoll(std::string_view entry);

struct EndRollText {
  int32_t period = 0;
  // The marker rows in order; only the second one is used.
  std::vector<int32_t> markerRows;
  std::vector<std::string> lines;
  std::string problem;
};
// The parts of "endroll"; an error when the period is not a number in range, a "*" line is
// missing or fewer than two marker lines come before the first.
Result<EndRollText> ReadEndRoll(std::string_view entry);

}  // namespace qe
