// What the developer views show about script problems: the errors of expressions and
// assignments (texts in CP932, in the order they happened) and the history of assignments.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace qe {

// One store made by an assignment list: the bank letter and index as written, and the value.
struct AssignmentRecord {
  char bank = 0;
  int index = 0;
  int32_t value = 0;
  bool operator==(const AssignmentRecord&) const = default;
};

struct DeveloperErrorLog {
  // A script that fails on every tick must not grow memory without end: past this many
  // entries the oldest ones are dropped.
  static constexpr size_t kMaxEntries = 10000;

  std::deque<std::string> errors;
  std::deque<AssignmentRecord> assignments;
  // Errors added since start, dropped ones included: lets a reader print only new ones.
  uint64_t errorsAdded = 0;

  void Add(std::string_view cp932_text);
  void AddAssignment(char bank, int index, int32_t value);
  void Clear();
};

}  // namespace qe
