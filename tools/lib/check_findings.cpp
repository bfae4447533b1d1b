/*
 * Turns a finding into one line of text, with line and column only when the line number is above
 * 0, and counts errors while leaving warnings out.
 */
#include "tools/lib/check_findings.h"

#include <algorithm>

namespace qe {

std::string FormatFinding(const Finding& f) {
  std::string where = f.file;
  if (f.line > 0) where += ":" + std::to_string(f.line) + ":" + std::to_string(f.column);
  return where + (f.severity == Severity::kError ? ": error: " : ": warning: ") + f.message;
}

size_t CountErrors(const std::vector<Finding>& findings) {
  return static_cast<size_t>(std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
    return f.severity == Severity::kError;
  }));
}

}  // namespace qe
