// The page history behind scene rewind: a ring of 50 snapshots of finished pages (text, scene,
// voice), indexed by a counter modulo 50, and the voice list of the page on screen.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "text/message_page.h"

namespace qe {

constexpr int kHistorySlots = 50;
constexpr int kSceneDescriptorBytes = 128;
constexpr int kVoiceListBytes = 256;
constexpr int kSpriteVars = 20;  // S80-S99: sprite x centres, then y positions

struct PageSnapshot {
  PageChars chars{};  // the character page, name line included
  // Background name, a comma and the sprite arrangement text; NUL-terminated.
  std::array<char, kSceneDescriptorBytes> scene{};
  int s23 = 0;
  int novel = 0;
  std::array<int, kSpriteVars> spriteVars{};
  // Voice names of the page, each followed by a space; NUL-terminated.
  std::array<char, kVoiceListBytes> voices{};
};

struct PageHistory {
  std::array<PageSnapshot, kHistorySlots> slots{};
  // Pages recorded so far; the next snapshot goes to slot counter mod 50.
  int counter = 0;
  // Voices played on the page on screen, moved into its snapshot when it is recorded.
  std::array<char, kVoiceListBytes> pageVoices{};
};

// What the engine knows about the scene of the page being recorded.
struct SnapshotScene {
  std::string_view scene;  // cut to 127 bytes at a character boundary
  int s23 = 0;
  bool novel = false;
  std::array<int, kSpriteVars> spriteVars{};
};

// Slot of history position n (any integer, negative ones included).
int HistorySlot(int n);

// Adds a voice name (and a space) to the page's voice list; a name that does not fit whole is
// left out.
void AddPageVoice(PageHistory& history, std::string_view voice);

// Stores the page and its scene in slot counter mod 50 and moves the page's voice list into it.
// A provisional snapshot (the page stopped at a click wait and stays on screen) sets s39 to 1
// and leaves the counter where it was, so the next snapshot replaces it; any other sets s39
// to 0 and advances the counter.
void RecordPage(PageHistory& history, const PageChars& chars, const SnapshotScene& scene,
                bool provisional, int& s39);

// The first voice name of a snapshot (the text before the first space, at most 128 bytes).
std::string FirstVoice(const PageSnapshot& snapshot);

// Scene rewind positions, counted back from the newest snapshot: step 2 is the first page
// shown. There is an earlier page to show only when at least two pages were recorded.
bool CanStartRewind(const PageHistory& history, int s39);
int RewindSlot(const PageHistory& history, int s39, int step);
// Steps to an older page; false (step unchanged) at the 50th snapshot back or at the first
// page of the play.
bool RewindOlder(const PageHistory& history, int s39, int& step);
// Steps to a newer page; false when that leaves the history (the rewind ends).
bool RewindNewer(int& step);

// After loading from save data: a negative counter becomes 0 and a huge one is brought down by
// whole rings, so counting on can never overflow; every text field is NUL-terminated.
void RepairHistoryAfterLoad(PageHistory& history);

}  // namespace qe
