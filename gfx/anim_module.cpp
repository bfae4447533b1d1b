// The frame animations' module: "anim", "animq" and "bg_anim", and their keys of the state
// dump.
#include "platform/cp932.h"
#include "shell/main.h"

namespace qe {

// Connects the animation commands and the state dump to this object. The handlers capture this and
// read the members when called, so a dump shows the state of that moment, and none may be called
// once the object is gone.
void TForm1::RegisterAnimationModule() {
  commands.Register(Command::kAnim, [this](const CommandCall& call) {
    PlayMovieAnimation(call.argument, call.quick);
    return 1;
  });
  commands.Register(Command::kBgAnim, [this](const CommandCall& call) {
    BackgroundAnimationCommand(call.argument);
    return 0;
  });
  stateSections.Add({{"anim"}, [this](nlohmann::json& out) {
                       // Names are held in CP932, while JSON text has to be UTF-8.
                       out["anim"] = {{"playing", movie.playing}, {"name", Cp932ToUtf8(movie.name)},
                                      {"frame", movie.frame},     {"drawn", movie.drawn},
                                      {"dropped", movie.dropped}, {"played", movie.played}};
                     }});
  stateSections.Add({{"bgAnim"}, [this](nlohmann::json& out) {
                       const BgAnimState& bg = bgAnim;
                       nlohmann::json sequence = nlohmann::json::array();
                       // Just the entries in play; the array behind them has a fixed size and may
                       // hold leftovers of an earlier sequence.
                       for (int i = 0; i < bg.length; ++i) {
                         sequence.push_back(bg.sequence[static_cast<size_t>(i)]);
                       }
                       nlohmann::json slots = nlohmann::json::array();
                       // Lists the slots kept, also those beyond frameCount, so it can show
                       // pictures while no loop runs. Slots of an offset loop give empty names.
                       for (const BgAnimSlot& s : bg.slots) slots.push_back(Cp932ToUtf8(s.name));
                       out["bgAnim"] = {{"frameCount", bg.frameCount},
                                        {"rate", bg.rate},
                                        {"sequence", sequence},
                                        {"position", bg.position},
                                        {"current", bg.current},
                                        {"offsetMode", bg.offsetMode},
                                        {"slots", slots}};
                     }});
}

}  // namespace qe
