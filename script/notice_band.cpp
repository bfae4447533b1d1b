// The notice band: a short message on a blue band that fades in over the scene, stays for a
// given time and fades out again, on the view alone.
#include <algorithm>
#include <cstring>

#include "gfx/mmx.h"
#include "script/band_shading.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kNoticeTextCell = 48;
constexpr int kFadeStep = 16;
constexpr int kFadePeriodMs = 20;
// Between pumps while the band holds.
constexpr int64_t kHoldSliceMs = 20;

}  // namespace

void TForm1::ShowNotice(std::string_view text, int milliseconds) {
  uint8_t* surface = platform_.window.Surface();
  uint8_t* shown = surface + static_cast<size_t>(kNoticeTop) * kSceneStride;
  Bitmap band, saved, mixed;
  if (!band.Resize(kSceneWidth, kNoticeRows) || !saved.Resize(kSceneWidth, kNoticeRows) ||
      !mixed.Resize(kSceneWidth, kNoticeRows)) {
    return;
  }
  for (int r = 0; r < kNoticeRows; ++r) {
    std::memcpy(band.Row(r), shown + static_cast<size_t>(r) * kSceneStride, kSceneStride);
  }
  std::memcpy(saved.data(), band.data(), static_cast<size_t>(band.stride()) * kNoticeRows);
  mixed.Fill(128, 64, 0);
  constexpr size_t kGroups = kSceneStride / kBlendGroupBytes;
  for (int r = 0; r < kNoticeRows; ++r) {
    BlendSpanWith(gfx.weight, band.Row(r), mixed.Row(r), band.Row(r), kGroups, NoticeRowWeight(r));
  }
  const int x = (kSceneWidth - PlainTextWidth(text, kNoticeTextCell)) / 2;
  DrawPlainText(band, x + 3, 6, text, kNoticeTextCell, {0, 0, 0});
  DrawPlainText(band, x, 3, text, kNoticeTextCell, {255, 255, 255});
  run.menuLock = 1;
  menuState.MenuStateChanged();

  auto show = [&](const Bitmap& picture) {
    for (int r = 0; r < kNoticeRows; ++r) {
      std::memcpy(shown + static_cast<size_t>(r) * kSceneStride, picture.Row(r), kSceneStride);
    }
    platform_.window.PresentRect(0, kNoticeTop, kSceneWidth, kNoticeRows);
  };
  auto fade = [&](int64_t w) {
    for (int r = 0; r < kNoticeRows; ++r) {
      BlendSpanWith(gfx.weight, saved.Row(r), band.Row(r), mixed.Row(r), kGroups,
                    static_cast<int>(w));
    }
    show(mixed);
  };
  StartFrameClock();
  for (int64_t w = 0; w < kFullOpacity;) {
    fade(w);
    w += int64_t{kFadeStep} * WaitFrame(kFadePeriodMs);
  }
  show(band);
  // The hold runs on the clock; the window's events are handled meanwhile.
  const int64_t end = platform_.clock.NowMs() + std::max(milliseconds, 0);
  while (platform_.clock.NowMs() < end) {
    WaitUntil(std::min(end, platform_.clock.NowMs() + kHoldSliceMs));
  }
  StartFrameClock();
  for (int64_t w = kFullOpacity - kFadeStep; w >= 0;) {
    fade(w);
    w -= int64_t{kFadeStep} * WaitFrame(kFadePeriodMs);
  }
  show(saved);
  run.menuLock = 0;
  menuState.MenuStateChanged();
}

}  // namespace qe
