// Fuzz target: the gallery definition entry "view", any bytes as its NUL-ended lines, read as
// start-up reads it (the unlock lists) and as the viewer opens each view: what a view holds
// stays inside the format's limits, and its statuses, percentage and hit codes are in range.
#include <cstdint>
#include <string>
#include <string_view>

#include "modes/cg_viewer/view_definition.h"
#include "modes/cg_viewer/view_pages.h"
#include "platform/window.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Both ends count as inside, so a value exactly at plus or minus the limit passes.
bool InLimit(int v) {
  return v >= -qe::kViewCoordinateLimit && v <= qe::kViewCoordinateLimit;
}

// Checks the parsed fields first, then what the viewer derives from them: statuses, percentage
// digits, hit rectangles and hit tests.
void CheckView(const qe::ViewDefinition& v) {
  QE_FUZZ_CHECK(v.pageCount >= 0 && v.pageCount <= qe::kViewMaxPages);
  QE_FUZZ_CHECK(InLimit(v.thumbWidth) && InLimit(v.thumbHeight));
  for (const qe::ViewPoint& p : v.thumbs) QE_FUZZ_CHECK(p.x == qe::kViewNoPosition || InLimit(p.x));
  // Targets count from 0 and are held to the format's page maximum, not to this view's own
  // pageCount.
  for (const qe::ViewButton& b : v.pageJumps) {
    QE_FUZZ_CHECK(b.target >= 0 && b.target < qe::kViewMaxPages);
  }
  for (const qe::ViewPage& page : v.pages) {
    for (const qe::ViewItem& item : page.items) {
      int named = 0;
      // Each non-empty name adds 1, so empty slots do not count towards the limit.
      for (const std::string& n : item.cgs) named += !n.empty();
      QE_FUZZ_CHECK(named <= qe::kViewMaxEntriesPerItem);
    }
  }
  // The unlock and flag state is the same for every input, so a failure depends on the entry's
  // bytes alone.
  qe::UnlockBank seen;
  qe::FlagBank flags;
  seen.Set(0);
  seen.Set(7);
  flags.Set(1);
  const qe::ViewStatuses s = qe::ComputeViewStatuses(v, seen, flags, 3);
  QE_FUZZ_CHECK(s.seen >= 0 && s.seen <= s.entries);
  for (const qe::PageStatuses& page : s.pages) {
    for (uint8_t status : page) QE_FUZZ_CHECK(status <= qe::kUnlocked);
  }
  // -1 is accepted beside the digits 0 to 9.
  for (int d : qe::PercentageDigits(s.entries, s.seen)) QE_FUZZ_CHECK(d >= -1 && d <= 9);
  for (int code = 0; code < qe::kHitCodes; ++code) {
    const qe::ScenePixels r = qe::OnScene(qe::HitRect(v, code));
    QE_FUZZ_CHECK(r.width >= 0 && r.x + r.width <= qe::kSceneWidth);
    QE_FUZZ_CHECK(r.height >= 0 && r.y + r.height <= qe::kSceneHeight);
  }
  // Samples every fifth page, including pages past pageCount, with one y per x instead of a full
  // grid: x = 97 tests y = 679 modulo the scene height.
  for (int p = 0; p < qe::kViewMaxPages; p += 5) {
    for (int x = 0; x < qe::kSceneWidth; x += 97) {
      const int c = qe::ViewHitTest(v, s.pages[p], p, x, (x * 7) % qe::kSceneHeight);
      QE_FUZZ_CHECK(c >= 0 && c < qe::kHitCodes);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view entry(reinterpret_cast<const char*>(data), size);
  const qe::UnlockListsRead lists = qe::ReadUnlockLists(entry);
  for (const std::string& name : lists.lists.cgNames()) {
    QE_FUZZ_CHECK(!name.empty());
    // Any index from 0 passes, so a repeated name need not map to its own position.
    QE_FUZZ_CHECK(lists.lists.CgIndex(name) >= 0);
  }
  for (const char* name : {"VIEW_1", "VIEW_2", "VIEW_3", "2_VIEW_1"}) {
    const qe::Result<qe::ViewDefinition> read = qe::ReadViewDefinition(entry, name);
    if (read) {
      CheckView(*read);
    } else {
      QE_FUZZ_CHECK(!read.error().empty());
    }
  }
  return 0;
}
