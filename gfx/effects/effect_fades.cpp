// The overlay animation of numbered pictures ("efxanim") and the sepia flash-back fade.
#include <array>
#include <cstdio>

#include "gfx/effects/argument_fields.h"
#include "gfx/effects/effect_pixels.h"
#include "gfx/scene.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kAnimationFramesMax = 100;
constexpr int kDefaultAnimationPeriodMs = 50;
constexpr int kAnimationPeriodMaxMs = 1000;
constexpr size_t kSceneGroups = kSceneStride / kBlendGroupBytes;  // 300
constexpr int kSepiaFirstWeight = 48;
constexpr int kSepiaWeightStep = 8;
constexpr int kSepiaPeriodMs = 20;

}  // namespace

void TForm1::PlayEffectAnimation(std::string_view argument) {
  const ArgumentFields fields = SplitArgumentFields(argument);
  const std::string& name = fields[0].text;
  const int period =
      std::clamp(FieldNumberOr(fields, 1, kDefaultAnimationPeriodMs), 1, kAnimationPeriodMaxMs);
  // The frame numbers: the list given (up to its first empty field), else 0 to 99; a
  // negative number ends the list.
  std::array<int32_t, kAnimationFramesMax> numbers;
  numbers.fill(-1);
  if (fields.count <= 2 || fields[2].text.empty()) {
    for (int i = 0; i < kAnimationFramesMax; ++i) numbers[static_cast<size_t>(i)] = i;
  } else {
    for (int i = 2; i < fields.count && !fields[i].text.empty(); ++i) {
      numbers[static_cast<size_t>(i - 2)] = fields[i].number;
    }
  }
  // 1. Each picture holds the image in its left 800 columns and its mask in the right 800.
  //    It is loaded into a bitmap of its own, so a picture that cannot be read leaves the
  //    engine's frames as they were.
  StartFrameClock();
  // 2.
  Bitmap picture;
  bool shown = false;
  for (int64_t q = 0; q < kAnimationFramesMax && numbers[static_cast<size_t>(q)] >= 0;) {
    char entry[64];
    std::snprintf(entry, sizeof entry, "_%03d", numbers[static_cast<size_t>(q)]);
    if (!LoadImage(name + entry, picture)) {
      if (!shown) errorLog.Add("efxanim: no picture " + name + entry);
      break;
    }
    if (picture.width() < 2 * kSceneWidth || picture.height() < kSceneHeight) {
      errorLog.Add("efxanim: the picture " + name + entry + " is not 1600x600");
      break;
    }
    for (int y = 0; y < kSceneHeight; ++y) {
      const uint8_t* image = picture.Row(y);
      MaskBlendSpan(frames.display.Row(y), image, frames.work.Row(y), image + kSceneStride,
                    kSceneGroups);
    }
    ShowFrame(frames.work);
    shown = true;
    q += WaitFrame(period);
  }
  // 3.
  ShowFrame(frames.display);
}

void TForm1::SepiaFlashback() {
  run.modalActive = 1;
  // The fade starts from the picture on the screen.
  CopyFrame(frames.display, frames.previous);
  SepiaFrame(frames.scene);
  CopyFrame(frames.scene, frames.display);
  // The window's see-through background is taken from the sepia scene too.
  MarkSceneChanged();
  ComposeWindowBackground();
  ShowWindow();
  StartFrameClock();
  for (int64_t b = kSepiaFirstWeight; b < kFullOpacity;) {
    SetBlendWeight(gfx.weight, static_cast<int>(b));
    for (int y = 0; y < kSceneHeight; ++y) {
      BlendSpan(gfx.weight, frames.previous.Row(y), frames.display.Row(y), frames.work.Row(y),
                kSceneGroups);
    }
    ShowFrame(frames.work);
    b += int64_t{kSepiaWeightStep} * WaitFrame(kSepiaPeriodMs);
  }
  ShowFrame(frames.display);
  run.modalActive = 0;
}

}  // namespace qe
