// The effect scripts of the definition entry "effect" and the damped window shake.
#include <algorithm>

#include "gfx/effects/effect_pixels.h"
#include "gfx/effects/effect_script.h"
#include "gfx/scene.h"
#include "platform/cp932_text.h"
#include "shell/main.h"

namespace qe {

namespace {

// Pixels are three bytes in the order blue, green, red. The loop runs straight across row ends, so
// a row must hold whole pixels without padding.
void FillSurface(uint8_t* surface, int32_t rgb) {
  const auto red = static_cast<uint8_t>(rgb >> 16);
  const auto green = static_cast<uint8_t>(rgb >> 8);
  const auto blue = static_cast<uint8_t>(rgb);
  for (size_t i = 0; i < static_cast<size_t>(kSceneStride) * kSceneHeight; i += 3) {
    surface[i] = blue;
    surface[i + 1] = green;
    surface[i + 2] = red;
  }
}

}  // namespace

// Offsets count from the fixed home position, so those of successive steps do not add up.
void TForm1::MoveWindowFrom(Point home, Point offset) {
  platform_.window.Move(home.x + offset.x, home.y + offset.y);
}

void TForm1::PlayEffectScript(std::string_view name) {
  // 1.-2.
  std::optional<std::vector<EffectStep>> steps;
  if (LoadScript("effect", kAuxScript)) steps = ReadEffectSteps(scripts.aux.Loaded(), name);
  if (!steps) {
    errorLog.Add("effect: no section :" + UpperSjis(name) + " in the entry \"effect\"");
    return;
  }
  // 3. The negative picture is worked out once and kept in the work frame until a blend
  //    step uses that frame.
  const Point home = platform_.window.Position();
  uint8_t* surface = platform_.window.Surface();
  bool negativeReady = false;
  StartFrameClock();
  for (const EffectStep& step : *steps) {
    switch (step.kind) {
      case EffectStepKind::kOffset:
        // The window stays displaced through later colour or negative steps until another offset
        // step or the end.
        MoveWindowFrom(home, {step.a, step.b});
        break;
      case EffectStepKind::kFrame:
        ShowFrame(frames.display);
        break;
      case EffectStepKind::kFill:
        // Only the window's pixels change; the display frame keeps the picture for the steps
        // after.
        FillSurface(surface, step.a);
        platform_.window.Present();
        break;
      case EffectStepKind::kBlend: {
        const auto blue = static_cast<uint8_t>(step.a);
        const auto green = static_cast<uint8_t>(step.a >> 8);
        const auto red = static_cast<uint8_t>(step.a >> 16);
        frames.previous.Fill(blue, green, red);
        frames.work.Fill(blue, green, red);
        CrossfadeFrames(gfx.weight, frames.previous, frames.display, frames.work, step.b);
        ShowFrame(frames.work);
        negativeReady = false;
        break;
      }
      case EffectStepKind::kNegative:
        // No step writes the display frame, so the negative stays valid: in "N,50,50,50" the third
        // step shows the first one's result again.
        if (!negativeReady) NegativeFrame(frames.display, frames.work);
        negativeReady = true;
        ShowFrame(frames.work);
        break;
    }
    WaitFrame(step.duration);
  }
  // 4.
  ShowFrame(frames.display);
  platform_.window.Move(home.x, home.y);
}

// Moves the window around its position with an amplitude that falls by 2 for each period passed.
// Amplitude 6 with no late frames moves at 6, 4 and 2; a wait that returns 3 periods takes off 6
// at once, so slow drawing does not lengthen the shake. An amplitude of 0 or less skips the loop.
void TForm1::ShakeWindow(int32_t type, int32_t amplitude, int32_t period) {
  const Point home = platform_.window.Position();
  int64_t a = std::clamp(amplitude, 0, kShakeAmplitudeMax);
  const int wait = std::clamp(period, 1, kShakePeriodMaxMs);
  StartFrameClock();
  while (a > 0) {
    // The random number is drawn for type 2 only, so the other types leave the generator's
    // sequence alone.
    MoveWindowFrom(home, ShakeOffset(type, static_cast<int32_t>(a), type == 2 ? random.Next() : 0));
    a -= 2 * int64_t{WaitFrame(wait)};
  }
  platform_.window.Move(home.x, home.y);
}

}  // namespace qe
