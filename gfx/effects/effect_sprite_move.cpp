// The animated sprite moves ("sprmv") and the reset of the sprite positions ("INIT").
#include <algorithm>
#include <array>

#include "gfx/effects/argument_fields.h"
#include "gfx/effects/effect_pixels.h"
#include "gfx/layers.h"
#include "gfx/scene.h"
#include "platform/cp932_text.h"
#include "script/system_variables.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kMovingSpritesMax = 4;
constexpr int kMoveFramePeriodMs = 30;

struct SpriteMove {
  std::string name;
  int32_t startX = 0, startY = 0;
  int32_t targetX = 0, targetY = 0;
  int32_t steps = 0;
};

}  // namespace

void TForm1::ResetSpritePositions() {
  for (size_t i = 0; i < kDefaultSpritePositions.size(); ++i) {
    vars.S(sysvar::kSpriteLayoutFirst + static_cast<int>(i)) = kDefaultSpritePositions[i];
  }
}

void TForm1::MoveSprites(std::string_view argument) {
  // 1.
  const ArgumentFields fields = SplitArgumentFields(argument);
  if (fields.count == 0) return;
  if (fields.count == 1) {
    if (UpperSjis(fields[0].text) == "INIT") ResetSpritePositions();
    return;
  }
  // 2.
  const int groups = fields.count / 4;
  if (fields.count % 4 != 0 || groups > kMovingSpritesMax) {
    errorLog.Add("sprmv: " + std::to_string(fields.count) +
                 " fields; a move takes groups of name, x, y, steps for one to four sprites");
    return;
  }
  // 3.
  CloseWindow();
  const int base = sysvar::kSpriteLayoutFirst + LayoutVariableOffset(groups);
  std::array<SpriteMove, kMovingSpritesMax> moves;
  std::string layout;
  int32_t longest = 0;
  for (int i = 0; i < groups; ++i) {
    SpriteMove& m = moves[static_cast<size_t>(i)];
    m.name = fields[4 * i].text;
    m.targetX = fields[4 * i + 1].number;
    m.targetY = fields[4 * i + 2].number;
    m.steps = std::clamp(fields[4 * i + 3].number, 0, kSpriteMoveStepMax);
    m.startX = vars.S(base + i);
    m.startY = vars.S(base + 10 + i);
    longest = std::max(longest, m.steps);
    if (i > 0) layout += ",";
    layout += m.name;
  }
  SetSpriteLayout(layout);
  // 4. A click during the move (or one left from an earlier effect, which is cleared here so it
  //    cannot cut this move short) puts every sprite at its target at once.
  EnterBlockingMode(run);
  StartFrameClock();
  int32_t t = 0;
  for (;;) {
    bool moving = false;
    for (int i = 0; i < groups; ++i) {
      const SpriteMove& m = moves[static_cast<size_t>(i)];
      if (m.steps > 0 && t < m.steps) moving = true;
      vars.S(base + i) = MovePosition(m.startX, m.targetX, t, m.steps);
      vars.S(base + 10 + i) = MovePosition(m.startY, m.targetY, t, m.steps);
    }
    if (run.interruptRequest != 0) {
      // The positions of the end, without drawing the steps between.
      if (moving) {
        t = longest;
        continue;
      }
      vars.S(sysvar::kTransitionInterrupted) = 1;
    }
    ComposeScene();
    ShowFrame(frames.scene);
    if (!moving) break;
    t += WaitFrame(kMoveFramePeriodMs);
  }
  // 5.
  ComposeWindowBackground();
  CopyFrame(frames.scene, frames.display);
  run.modalActive = 0;
  run.effectBusy = 0;
}

}  // namespace qe
