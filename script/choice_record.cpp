/*
 * Appends choices to a fixed-size record and hands them back in order, updating the caller's mode,
 * count and index in place.
 */
#include "script/choice_record.h"

#include <algorithm>

namespace qe {

void RecordChoice(ChoiceRecord& record, int32_t& count, int entry) {
  if (count < 0 || count >= kChoiceRecordSize) return;
  record[static_cast<size_t>(count)] = static_cast<uint8_t>(entry);
  ++count;
}

std::optional<int> NextReplayedChoice(const ChoiceRecord& record, int32_t& mode, int32_t& count,
                                      int32_t& index) {
  if (index < 0 || index >= kChoiceRecordSize || index >= count) {
    mode = kRecording;
    count = std::clamp(count, 0, kChoiceRecordSize);
    return std::nullopt;
  }
  const int entry = record[static_cast<size_t>(index)];
  ++index;
  // With count 3, the call that returns record[2] already switches to recording, so the next
  // choice is stored at 3.
  if (index >= count) {
    mode = kRecording;
    count = index;
  }
  return entry;
}

}  // namespace qe
