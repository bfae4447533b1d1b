// The screen effects' module: the commands effect, shake, efxanim, manpu, sprmv, scroll and
// special, the comic symbol taken off the window by every composition, and the symbol's key
// of the state dump.
#include "gfx/effects/argument_fields.h"
#include "gfx/layer_args.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int32_t kDefaultShakeAmplitude = 20;
constexpr int32_t kDefaultShakePeriodMs = 50;

}  // namespace

bool TForm1::SkippingEffects() const {
  return run.skipLevel != 0 && settings.EFX_CUT != 0;
}

void TForm1::RegisterEffectsModule() {
  commands.Register(Command::kEffect, [this](const CommandCall& call) {
    if (!SkippingEffects()) PlayEffectScript(TrimSpaces(call.argument));
    return 1;
  });
  commands.Register(Command::kShake, [this](const CommandCall& call) {
    if (SkippingEffects()) return 1;
    const ArgumentFields f = SplitArgumentFields(call.argument);
    ShakeWindow(FieldNumberOr(f, 0, 0), FieldNumberOr(f, 1, kDefaultShakeAmplitude),
                FieldNumberOr(f, 2, kDefaultShakePeriodMs));
    return 1;
  });
  // "special" is registered by the credits screen, which owns its end roll (5) and hands the
  // other kinds to SpecialEffect.
  commands.Register(Command::kEfxanim, [this](const CommandCall& call) {
    PlayEffectAnimation(call.argument);
    return 1;
  });
  commands.Register(Command::kManpu, [this](const CommandCall& call) {
    ShowSymbol(call.argument);
    return 0;
  });
  commands.Register(Command::kSprmv, [this](const CommandCall& call) {
    MoveSprites(call.argument);
    return 1;
  });
  commands.Register(Command::kScroll, [this](const CommandCall& call) {
    ScrollPicture(call.argument);
    return 1;
  });
  // The symbol comes off the window before the display frame is composed again.
  windowLayers.AddWindowCleanup([this] { EndSymbol(); });
  stateSections.Add(
      {{"symbol"}, [this](nlohmann::json& out) {
         out["symbol"] = {{"shown", effects.symbol.shown}, {"mode", effects.symbol.mode}};
       }});
}

}  // namespace qe
