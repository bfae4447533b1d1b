// Checks of the expressions, assignment lists and conditions of script lines, read as the
// engine's expression reader reads them (script/expression.h): the same operands and index
// widths, the same terminators and the same blank removal. Each fault is the first one of its
// expression (the reader gives up there too), at its byte offset in the text handed in.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

struct TextFault {
  size_t offset = 0;  // byte offset in the checked text
  std::string reason;
  bool warning = false;
};

// An expression (cjmp, ptset, the "?" tag): from the start up to a terminator or the end.
// Blanks are not removed (a space is not part of an expression).
void CheckExpressionText(std::string_view text, std::vector<TextFault>& faults);
// An assignment list ("!" lines and calc): letters upper-cased, spaces, tabs and full-width
// spaces removed, statements separated by ";".
void CheckAssignmentText(std::string_view text, std::vector<TextFault>& faults);
// The condition between "(" and ")" of if and of a choice entry, without the parentheses:
// letters upper-cased, spaces removed.
void CheckConditionText(std::string_view text, std::vector<TextFault>& faults);

}  // namespace qe
