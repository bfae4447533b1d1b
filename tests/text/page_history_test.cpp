/*
 * Exercises the ring of page snapshots and the arithmetic for stepping back through it. RecordPage
 * writes to the slot that history.counter selects; a final snapshot advances the counter, while a
 * provisional one only sets s39, so the next snapshot overwrites it. Voices gathered by
 * AddPageVoice move into the snapshot when the page is recorded. The rewind functions derive the
 * slot from the counter, s39 and a step, where step 1 is the newest page.
 */
#include "text/page_history.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/cp932.h"

namespace qe {
namespace {

PageChars PageWith(char marker) {
  PageChars chars{};
  chars[1][2] = static_cast<uint8_t>(marker);
  return chars;
}

std::string Text(const std::array<char, kSceneDescriptorBytes>& field) {
  // The length is bounded by the field size, so a field without a terminator is not read past its
  // end.
  return std::string(field.data(), strnlen(field.data(), field.size()));
}

TEST(PageHistory, AClickWaitSnapshotIsReplacedByTheNextOne) {
  PageHistory history;
  int s39 = 0;
  SnapshotScene scene;
  scene.scene = "bg01,";
  scene.s23 = 7;
  scene.spriteVars[0] = 400;
  scene.spriteVars[19] = -5;

  RecordPage(history, PageWith('a'), scene, /*provisional=*/false, s39);
  EXPECT_EQ(history.counter, 1);
  EXPECT_EQ(s39, 0);

  scene.scene = "bg02,";
  RecordPage(history, PageWith('b'), scene, /*provisional=*/true, s39);
  EXPECT_EQ(history.counter, 1);
  EXPECT_EQ(s39, 1);
  EXPECT_EQ(history.slots[1].chars[1][2], 'b');

  scene.scene = "bg03,";
  RecordPage(history, PageWith('c'), scene, /*provisional=*/false, s39);
  EXPECT_EQ(history.counter, 2);
  EXPECT_EQ(s39, 0);
  // The provisional page 'b' was in slot 1 with the counter still at 1, so 'c' replaces it there.
  EXPECT_EQ(history.slots[1].chars[1][2], 'c');
  EXPECT_EQ(Text(history.slots[1].scene), "bg03,");
  EXPECT_EQ(history.slots[0].chars[1][2], 'a');
  EXPECT_EQ(Text(history.slots[0].scene), "bg01,");
  EXPECT_EQ(history.slots[0].s23, 7);
  EXPECT_EQ(history.slots[0].spriteVars, scene.spriteVars);

  // The ring wraps after 50 pages.
  for (int i = 0; i < 49; ++i) RecordPage(history, PageWith('d'), scene, false, s39);
  // The counter goes from 2 to 51. The last page was written at counter 50, which is slot 0 again,
  // and slot 1 would be the next to be overwritten.
  EXPECT_EQ(history.counter, 51);
  EXPECT_EQ(history.slots[0].chars[1][2], 'd');
  EXPECT_EQ(history.slots[1].chars[1][2], 'c');
}

TEST(PageHistory, VoicesOfThePageMoveIntoItsSnapshot) {
  PageHistory history;
  int s39 = 0;
  AddPageVoice(history, "v001");
  AddPageVoice(history, "v002");
  RecordPage(history, PageChars{}, SnapshotScene{}, false, s39);
  EXPECT_EQ(FirstVoice(history.slots[0]), "v001");
  EXPECT_STREQ(history.slots[0].voices.data(), "v001 v002 ");
  // The pending list is empty after recording, so the next page does not inherit these voices.
  EXPECT_EQ(history.pageVoices[0], '\0');

  // A name that does not fit whole is left out; the list stays terminated.
  for (int i = 0; i < 60; ++i) AddPageVoice(history, "abcd");
  const size_t used = strnlen(history.pageVoices.data(), kVoiceListBytes);
  EXPECT_EQ(used, 255u);  // 51 names of four bytes and a space, then the terminator
  RecordPage(history, PageChars{}, SnapshotScene{}, false, s39);
  EXPECT_EQ(FirstVoice(history.slots[1]), "abcd");
}

TEST(PageHistory, SceneDescriptorIsCutAtACharacterBoundary) {
  PageHistory history;
  int s39 = 0;
  std::string scene = "b";
  for (int i = 0; i < 80; ++i) scene += Sjis("背");
  SnapshotScene input;
  input.scene = scene;
  RecordPage(history, PageChars{}, input, false, s39);
  // The field holds at most 127 bytes of text, which "b" and 63 pairs fill exactly. With "bb" in
  // front, 62 pairs reach 126, and half a pair would be needed to fill the last byte.
  EXPECT_EQ(Text(history.slots[0].scene), scene.substr(0, 127));

  scene = "bb" + scene.substr(1);
  input.scene = scene;
  RecordPage(history, PageChars{}, input, false, s39);
  EXPECT_EQ(Text(history.slots[1].scene), scene.substr(0, 126));
}

TEST(PageHistory, RewindStopsAtTheFirstPageOrFiftyPagesBack) {
  struct Case {
    int counter;
    int s39;
    bool canStart;
    int oldestStep;  // how far back stepping goes
    int oldestSlot;
  };
  // Any s39 other than 0 adds one page, so counter 3 with s39 7 makes 4 pages. A rewind needs at
  // least two. For counter 120 and s39 1, 50 steps back from 121 is page 71, which lies in slot
  // 21.
  const Case cases[] = {
      {0, 0, false, 0, 0}, {1, 0, false, 0, 0},   {1, 1, true, 2, 0},     {3, 0, true, 3, 0},
      {3, 7, true, 4, 0},  {60, 0, true, 50, 10}, {120, 1, true, 50, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "counter " << c.counter << " s39 " << c.s39);
    PageHistory history;
    history.counter = c.counter;
    ASSERT_EQ(CanStartRewind(history, c.s39), c.canStart);
    if (!c.canStart) continue;
    // The rewind starts at the page before the newest one.
    int step = 2;
    while (RewindOlder(history, c.s39, step)) {
    }
    EXPECT_EQ(step, c.oldestStep);
    EXPECT_EQ(RewindSlot(history, c.s39, step), c.oldestSlot);
    // Stepping forward again ends the rewind after the page at step 2.
    int forward = 0;
    while (RewindNewer(step)) ++forward;
    EXPECT_EQ(forward, c.oldestStep - 2);
  }
}

TEST(PageHistory, ACounterFromASaveStillIndexesTheRing) {
  // Negative counters would give a negative remainder, and adding one to the largest int would
  // overflow. Both must still lead to a slot inside the ring.
  for (int counter : {-7, -1'000'000, 2'147'483'647}) {
    SCOPED_TRACE(counter);
    PageHistory history;
    history.counter = counter;
    int slot = RewindSlot(history, 1, 2);
    EXPECT_GE(slot, 0);
    EXPECT_LT(slot, kHistorySlots);
    int s39 = 0;
    RecordPage(history, PageWith('k'), SnapshotScene{}, false, s39);
    // Recording has to leave a usable counter as well, so that counter - 1 names the slot just
    // written.
    EXPECT_GE(history.counter, 1);
    EXPECT_EQ(history.slots[HistorySlot(history.counter - 1)].chars[1][2], 'k');
  }
}

}  // namespace
}  // namespace qe
