// The sound commands of the script: music, voices, effects and the wait for a voice.
#include <cstdio>

#include "platform/cp932_text.h"
#include "script/script_faults.h"
#include "script/script_number.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

// A sound name is the argument up to the first space.
std::string_view SoundName(std::string_view argument) {
  const size_t start = argument.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  argument.remove_prefix(start);
  return argument.substr(0, argument.find_first_of(" \t\r\n"));
}

}  // namespace

void TForm1::RegisterSoundCommands() {
  commands.Register(Command::kMusic, [this](const CommandCall& call) {
    const int32_t track = ArgumentNumber(call.argument);
    char name[16];
    std::snprintf(name, sizeof name, "M%02d", static_cast<int>(track));
    if (track > 0 && archives.music[0].Find(name) < 0) {
      errorLog.Add(ScriptFaultEntry(scripts, MissingMusicFault(track)));
    }
    PlayMusic(track);
    return 0;
  });
  commands.Register(Command::kCv, [this](const CommandCall& call) {
    std::string name(SoundName(call.argument));
    if (!SoundExists(name)) errorLog.Add(ScriptFaultEntry(scripts, MissingVoiceFault(name)));
    // A player who chose names of their own hears the voice recorded for that, when there is
    // one.
    if (vars.S(sysvar::kNamesChosen) != 0 && SoundExists(name + "X")) name += "X";
    AddPageVoice(pageHistory, name);
    PlaySound(name);
    sound.lastVoice = name;
    WriteLogLine(backlog, page, "@" + name);
    return 0;
  });
  commands.Register(Command::kSe, [this](const CommandCall& call) {
    if (run.skipLevel != 0 && settings.EFX_CUT != 0) return 0;
    const std::string name = UpperSjis(SoundName(call.argument));
    if (!SoundExists(name)) errorLog.Add(ScriptFaultEntry(scripts, MissingSoundFault(name)));
    if (EffectCategoryOn(name, settings.SE)) PlaySoundDirect(name);
    return 0;
  });
  commands.Register(Command::kSeloop, [this](const CommandCall& call) {
    const std::string name = UpperSjis(SoundName(call.argument));
    if (EffectCategoryOn(name, settings.SE)) {
      PlaySoundDirect(LoopEffectVariant(name, settings.SE_LVL));
    }
    return 0;
  });
  commands.Register(Command::kSeoff, [this](const CommandCall&) {
    StopLoopEffect();
    return 0;
  });
  commands.Register(Command::kWaitVEnd, [this](const CommandCall&) {
    if (sound.waveOutput) run.voiceWait = 1;
    return 1;
  });
}

}  // namespace qe
