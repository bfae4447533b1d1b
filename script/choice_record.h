// The choice record of a recollection scene: the entry numbers chosen while it was first
// played (S151 = 1, recording), picked again in order when it is replayed (S151 = 2). S152
// counts the recorded choices and S153 is the next one to replay.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace qe {

constexpr int kChoiceRecordSize = 4096;
using ChoiceRecord = std::array<uint8_t, kChoiceRecordSize>;

constexpr int32_t kRecording = 1;
constexpr int32_t kReplaying = 2;

// Stores `entry` at record[count] and counts it; a choice past the record's end is not kept.
void RecordChoice(ChoiceRecord& record, int32_t& count, int entry);

// The entry to take while replaying: record[index], and the index moves on. Once it reaches the
// count, the record switches back to recording from there (mode 1, count = index). With no
// recorded choice left (or an index outside the record) recording resumes without an entry.
std::optional<int> NextReplayedChoice(const ChoiceRecord& record, int32_t& mode, int32_t& count,
                                      int32_t& index);

}  // namespace qe
