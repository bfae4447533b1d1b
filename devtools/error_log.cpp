/*
 * Keeps bounded lists of errors and assignments, dropping the oldest entry when one is full.
 */
#include "devtools/error_log.h"

namespace qe {

namespace {

template <typename T>
void PushBounded(std::deque<T>& entries, T entry) {
  // Dropping before adding keeps the size at kMaxEntries or below.
  if (entries.size() >= DeveloperErrorLog::kMaxEntries) entries.pop_front();
  entries.push_back(std::move(entry));
}

}  // namespace

void DeveloperErrorLog::Add(std::string_view cp932_text) {
  PushBounded(errors, std::string(cp932_text));
  ++errorsAdded;
}

void DeveloperErrorLog::AddAssignment(char bank, int index, int32_t value) {
  PushBounded(assignments, AssignmentRecord{bank, index, value});
}

void DeveloperErrorLog::Clear() {
  // errorsAdded stays, as it counts since start.
  errors.clear();
  assignments.clear();
}

}  // namespace qe
