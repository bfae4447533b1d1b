// What `qe check` reports: one finding per author's mistake, with where it is and why.
#pragma once
#include <string>
#include <vector>

namespace qe {

enum class Severity { kWarning, kError };

struct Finding {
  std::string file;  // the author's file ("demo/scripts/main.s") or, in a game folder, the
                     // script's name; UTF-8
  int line = 0;      // from 1; 0 for a fault of the whole file or game
  int column = 0;    // characters from 1; 0 with line 0
  Severity severity = Severity::kError;
  std::string message;  // one line, UTF-8
};

// "FILE:LINE:COLUMN: error: MESSAGE" (or "FILE: warning: MESSAGE" without a line).
std::string FormatFinding(const Finding& finding);

size_t CountErrors(const std::vector<Finding>& findings);

}  // namespace qe
