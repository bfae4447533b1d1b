/*
 * Splits a script entry into lines and walks them in order up to a terminator, giving either the
 * parsed roll or an error. Both readers return success from inside the loop that meets the
 * terminator, so an entry that is cut short gives an error and not a partial roll. Passing the
 * line limit is milder: the surplus lines are dropped and noted once in the result.
 */
#include "modes/credits/roll_entries.h"

#include "gfx/layer_args.h"
#include "script/script_store.h"

namespace qe {
namespace {

// The lines of an entry, each without a trailing CR.
std::vector<std::string> EntryLines(std::string_view entry) {
  std::vector<std::string> lines;
  int32_t pos = 0;
  while (pos < static_cast<int32_t>(entry.size())) {
    std::string line = ReadLineAt(entry, &pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string TooMany(const char* entry) {
  return std::string(entry) + ": more than " + std::to_string(kRollLinesMax) +
         " credit lines; the rest are not shown";
}

}  // namespace

Result<StaffRollText> ReadStaffRoll(std::string_view entry) {
  StaffRollText out;
  for (std::string& line : EntryLines(entry)) {
    // The match is exact once the CR is gone, so an indented brace counts as a credit line.
    if (line == "}") return out;
    // Past the limit the scan still goes on, because the closing line must be found for the read
    // to succeed.
    if (out.lines.size() < kRollLinesMax) {
      out.lines.push_back(std::move(line));
    } else if (out.problem.empty()) {
      out.problem = TooMany("sroll");
    }
  }
  return Error{"sroll: no line \"}\" ends the staff roll"};
}

Result<EndRollText> ReadEndRoll(std::string_view entry) {
  const std::vector<std::string> lines = EntryLines(entry);
  if (lines.empty()) return Error{"endroll: the entry is empty"};
  EndRollText out;
  const std::optional<int32_t> period = LeadingNumber(lines[0]);
  if (!period || *period < kEndRollPeriodMin || *period > kEndRollPeriodMax) {
    return Error{"endroll: the first line must be the frame period, " +
                 std::to_string(kEndRollPeriodMin) + " to " + std::to_string(kEndRollPeriodMax) +
                 " ms"};
  }
  out.period = *period;
  size_t i = 1;
  // An empty line does not end the markers; it enters the loop and fails for want of a comma.
  for (; i < lines.size() && (lines[i].empty() || lines[i][0] != '*'); ++i) {
    // A marker: a label, a comma and a row; the label is not shown.
    const size_t comma = lines[i].find(',');
    const std::optional<int32_t> row =
        comma == std::string::npos ? std::nullopt
                                   : LeadingNumber(std::string_view(lines[i]).substr(comma + 1));
    if (!row) return Error{"endroll line " + std::to_string(i + 1) + ": a marker is label,row"};
    out.markerRows.push_back(*row);
  }
  if (i == lines.size()) return Error{"endroll: no line \"*\" ends the markers"};
  // RunEndRoll reads markerRows[1] without a check of its own, so this test is what makes that
  // index valid.
  if (out.markerRows.size() < 2) return Error{"endroll: fewer than two marker lines"};
  for (++i; i < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i][0] == '*') return out;
    if (out.lines.size() < kRollLinesMax) {
      out.lines.push_back(lines[i]);
    } else if (out.problem.empty()) {
      out.problem = TooMany("endroll");
    }
  }
  return Error{"endroll: no line beginning with \"*\" ends the credit lines"};
}

}  // namespace qe
