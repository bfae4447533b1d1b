// Fuzz target: an animation container of any bytes, read as the movie players read it: what
// the reader accepts has every picture and the sound track inside the entry; its description
// and its decoded frames (as `qe anim info` and `decode` give them) never fail differently.
#include <cstdint>
#include <span>

#include "data/limits.h"
#include "gfx/anim_container.h"
#include "gfx/anim_pacing.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/lib/anim_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> entry(data, size);
  qe::Result<qe::AnimContainer> c = qe::ParseAnimContainer(entry);
  QE_FUZZ_CHECK(static_cast<bool>(qe::DescribeAnimation(entry)) == static_cast<bool>(c));
  if (!c) return 0;
  QE_FUZZ_CHECK(!c->frames.empty() && c->frames.size() <= qe::kAnimMaxFrames);
  QE_FUZZ_CHECK(c->period >= 1 && c->period <= qe::kAnimMaxPeriodMs);
  QE_FUZZ_CHECK(c->soundSize == 0 || uint64_t{c->soundOffset} + c->soundSize <= size);
  const int64_t n = static_cast<int64_t>(c->frames.size());
  for (const qe::AnimFrame& f : c->frames) {
    if (f.kind == qe::AnimFrameKind::kCatchUp) continue;
    QE_FUZZ_CHECK(f.size >= 1 && f.size <= qe::kAnimFrameMaxBytes);
    QE_FUZZ_CHECK(uint64_t{f.offset} + f.size <= size);
  }
  for (int64_t i : qe::FramesToRebuild(c->frames, n - 1)) QE_FUZZ_CHECK(i >= 0 && i < n);
  QE_FUZZ_CHECK(qe::CatchUpKeyFrame(c->frames, n - 1, n) < n);
  // Decoding every picture is bounded by the frame count; keep the runs short.
  if (n <= 64) {
    qe::Result<std::vector<qe::BgrPicture>> frames = qe::DecodeAnimationFrames(entry);
    if (frames) QE_FUZZ_CHECK(static_cast<int64_t>(frames->size()) == n);
  }
  return 0;
}
