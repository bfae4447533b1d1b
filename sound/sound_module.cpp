// The sound folder's module: the sound commands and the sound key of the state dump.
#include "platform/cp932.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

// The music asked for and playing, the looping effect, the last voice and every channel.
void WriteSound(const TForm1& engine, nlohmann::json& out) {
  nlohmann::json channels = nlohmann::json::array();
  for (const std::unique_ptr<AudioBuffer>& c : engine.sound.channels) {
    channels.push_back({{"playing", c && c->playing()}, {"volume", c ? c->volume() : 0}});
  }
  out["sound"] = {{"requestedTrack", engine.vars.S(sysvar::kRequestedTrack)},
                  {"playingTrack", engine.vars.S(sysvar::kPlayingTrack)},
                  {"playOnce", engine.vars.S(sysvar::kPlayOnce)},
                  {"loopEffect", Cp932ToUtf8(engine.sound.loopEffect)},
                  {"lastVoice", Cp932ToUtf8(engine.sound.lastVoice)},
                  {"channels", channels}};
}

}  // namespace

void TForm1::RegisterSoundModule() {
  RegisterSoundCommands();
  stateSections.Add({{"sound"}, [this](nlohmann::json& out) { WriteSound(*this, out); }});
}

}  // namespace qe
