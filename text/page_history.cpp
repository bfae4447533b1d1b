/*
 * Keeps finished pages in a ring and works out which slot a rewind step shows. Voice names gather
 * through AddPageVoice until RecordPage copies them into the page's slot and empties the list. The
 * rewind functions share PagesBack, which makes the newest snapshot step 1 whether or not it is
 * provisional.
 */
#include "text/page_history.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/cp932_text.h"

namespace qe {
namespace {

constexpr int kMaxVoiceNameBytes = 128;
// Beyond this the counter is reduced by whole rings; the slot and "not the first page" stay.
constexpr int kCounterLimit = 1'000'000'000;

template <size_t N>
void StoreText(std::array<char, N>& field, std::string_view text) {
  // Zeroing the field and copying at most N - 1 bytes leaves it NUL-terminated.
  field = {};
  text = text.substr(0, std::min(text.size(), text.find('\0')));
  std::copy_n(text.begin(), Cp932PrefixLength(text, N - 1), field.begin());
}

// S39 is an ordinary system variable that scripts can set; anything non-zero means provisional.
int ProvisionalCount(int s39) {
  return s39 != 0 ? 1 : 0;
}

// History position `step` pages back from the newest; 64-bit so that a counter from a save
// cannot overflow.
int64_t PagesBack(const PageHistory& history, int s39, int step) {
  // With counter 5 the finished pages are positions 0 to 4, so step 1 is 4; a provisional page
  // sits at position 5, and step 1 is then 5.
  return int64_t{history.counter} + ProvisionalCount(s39) - step;
}

int64_t SlotOf(int64_t position) {
  // The remainder of a negative number is negative in C++, so a ring is added: -1 gives 49.
  return ((position % kHistorySlots) + kHistorySlots) % kHistorySlots;
}

}  // namespace

int HistorySlot(int n) {
  return static_cast<int>(SlotOf(n));
}

void AddPageVoice(PageHistory& history, std::string_view voice) {
  auto& list = history.pageVoices;
  size_t used = strnlen(list.data(), list.size());
  voice = voice.substr(0, std::min(voice.size(), voice.find('\0')));
  // The name needs room for its space and the NUL: with 250 bytes used, 4 more fit and 5 do not.
  if (voice.empty() || used + voice.size() + 1 > list.size() - 1) return;
  std::copy(voice.begin(), voice.end(), list.begin() + used);
  list[used + voice.size()] = ' ';
  list[used + voice.size() + 1] = '\0';
}

void RecordPage(PageHistory& history, const PageChars& chars, const SnapshotScene& scene,
                bool provisional, int& s39) {
  if (history.counter < 0 || history.counter >= kCounterLimit) RepairHistoryAfterLoad(history);
  PageSnapshot& slot = history.slots[HistorySlot(history.counter)];
  slot.chars = chars;
  StoreText(slot.scene, scene.scene);
  slot.s23 = scene.s23;
  slot.novel = scene.novel ? 1 : 0;
  slot.spriteVars = scene.spriteVars;
  slot.voices = history.pageVoices;
  slot.voices.back() = '\0';
  history.pageVoices = {};
  if (provisional) {
    s39 = 1;
  } else {
    s39 = 0;
    ++history.counter;
  }
}

std::string FirstVoice(const PageSnapshot& snapshot) {
  std::string_view list(snapshot.voices.data(), strnlen(snapshot.voices.data(), kVoiceListBytes));
  list = list.substr(0, std::min(list.find(' '), size_t{kMaxVoiceNameBytes}));
  return std::string(list);
}

bool CanStartRewind(const PageHistory& history, int s39) {
  return PagesBack(history, s39, 2) >= 0;
}

int RewindSlot(const PageHistory& history, int s39, int step) {
  return static_cast<int>(SlotOf(PagesBack(history, s39, step)));
}

bool RewindOlder(const PageHistory& history, int s39, int& step) {
  // Position 0 is the first page, and a 51st step back would land on the slot of step 1 again.
  if (step >= kHistorySlots || PagesBack(history, s39, step) <= 0) return false;
  ++step;
  return true;
}

bool RewindNewer(int& step) {
  --step;
  return step > 1;
}

void RepairHistoryAfterLoad(PageHistory& history) {
  if (history.counter < 0) history.counter = 0;
  if (history.counter >= kCounterLimit) {
    // 1,000,000,007 becomes 57: still slot 7, and the added ring keeps all 50 steps back within
    // reach.
    history.counter = kHistorySlots + HistorySlot(history.counter);
  }
  for (auto& slot : history.slots) {
    slot.scene.back() = '\0';
    slot.voices.back() = '\0';
  }
  history.pageVoices.back() = '\0';
}

}  // namespace qe
