// The play as the contents of a slot, and a slot's contents back into the play.
#include <algorithm>
#include <cstring>

#include "gfx/layer_args.h"
#include "gfx/scene.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "platform/local_time.h"
#include "save/page_count.h"
#include "save/save_header.h"
#include "save/thumbnail.h"
#include "script/system_variables.h"
#include "shell/main.h"
#include "sound/sound_rules.h"

namespace qe {

namespace {

// A load shows the scene again with this transition.
constexpr int kLoadTransition = 10;
// The system variable that holds the read-mark number of the line being resumed.
constexpr int kResumedMark = 25;

// The mode a load puts the engine in: the window a player hid comes back with the scene.
int LoadedMode(int32_t saved) {
  return saved == idle::kWindowHidden ? idle::kScript : saved;
}

// A background picture of any size at the top-left of the black background.
void PlaceBackground(const Bitmap& picture, Bitmap& background) {
  background.Fill(0, 0, 0);
  const int w = std::min(picture.width(), background.width());
  const int h = std::min(picture.height(), background.height());
  for (int y = 0; y < h; ++y) std::copy_n(picture.Row(y), w * 3, background.Row(y));
}

}  // namespace

std::unique_ptr<SaveData> TForm1::CaptureSaveData(std::string_view comment) {
  auto d = std::make_unique<SaveData>();
  const bool map = run.idleMode == idle::kTitleScreen;
  d->header =
      FormatSaveHeader(LocalCalendarTime(platform_.clock.WallSeconds()), interp.saveTitle, map);
  d->comment = std::string(comment);
  d->flagsF = vars.flagsF;
  d->reservedBank = saves.reservedBank;
  for (int i = 0; i < VariableState::kGeneralCount; ++i) d->variables[i] = vars.V(i);
  for (int i = 0; i < kSavedSystemVariables; ++i) d->systemVariables[i] = vars.S(i);
  d->readMarks = vars.readMarks;
  d->flagsT = vars.flagsT;

  auto& s = d->state;
  const CallStack& calls = interp.calls;
  s[kStateCallDepth] = calls.depth();
  for (int i = 0; i < calls.depth(); ++i) {
    s[kStateReturnFirst + i] = static_cast<int32_t>(calls.frame(i).return_pos);
    d->names.callScripts[i] = calls.frame(i).script;
  }
  s[kStateWindowOpen] = page.windowOpen ? 1 : 0;
  s[kStateTimedWait] = run.waitTicks;
  s[kStateDelay] = interp.speedTag;
  s[kStateWaitKind] = run.waitKind;
  s[kStateMode] = map ? idle::kScript : run.idleMode;
  s[kStateDeferred] = gfx.layers.deferred ? 1 : 0;
  s[kStateReservedFlag] = saves.reservedFlag;
  s[kStateColumn] = page.column;
  s[kStateLine] = page.line;
  s[kStateWide] = page.wide ? 1 : 0;
  s[kStateColourTag] = page.colourTag;
  // The line in progress must lie within the 200 saved lines.
  const BacklogStore saved_log = BacklogForSave(backlog);
  s[kStateBacklogCount] = saved_log.count;
  s[kStateBacklogBytes] = saved_log.writePos;
  s[kStateRunning] = run.scriptRunning;
  s[kStateNeedLine] = interp.needLine ? 1 : 0;
  // A block whose closing "}" is not there leaves the read position far past the script's end,
  // and a script may set the rewind mark to anything: positions are saved held to the script,
  // which is where a load puts them anyway, so the slot is one the reader accepts.
  s[kStateLineStart] = std::clamp(scripts.lineStart, 0, scripts.main.size);
  // The play goes on after the current line; a pending choice or the map screen shows again
  // from the start of its line (a choice from the rewind mark when one is set).
  int32_t resume = scripts.main.pos;
  if (map) {
    resume = scripts.lineStart;
  } else if (run.choiceMode != 0) {
    const int32_t mark = vars.S(sysvar::kBacktoLine);
    resume = mark != 0 ? mark : scripts.lineStart;
  }
  s[kStateResume] = std::clamp(resume, 0, scripts.main.size);
  s[kStateScriptSize] = scripts.main.size;
  s[kStateLinePos] = static_cast<int32_t>(interp.linePos);
  s[kStateNovel] = page.novel ? 1 : 0;
  s[kStateHistoryCounter] = pageHistory.counter;
  s[kStatePageEmpty] = page.pageEmpty ? 1 : 0;

  std::copy_n(saved_log.lines.begin(), kBacklogLines, d->backlog.begin());
  d->lineBuffer = interp.line;
  SaveNames& n = d->names;
  n.currentScript = scripts.currentName;
  n.loadedScript = scripts.lastLoadedName;
  n.background = gfx.layers.backgroundName;
  n.layout = gfx.layers.layout.text;
  n.overlay = gfx.layers.overlayName;
  n.reserved = saves.reservedName;
  n.loopEffect = sound.loopEffect;
  n.lastVoice = sound.lastVoice;
  n.speaker = interp.speakerName;
  for (int i = 0; i < VariableState::kNameCount; ++i) d->strings[i] = std::string(vars.Name(i));
  d->chars = page.chars;
  d->colours = page.colours;
  std::copy(pageHistory.slots.begin(), pageHistory.slots.end(), d->history.begin());
  // The scene frame holds no message window.
  MakeThumbnail(frames.scene, d->thumbnail);
  return d;
}

void TForm1::RestoreSaveData(const SaveData& d) {
  // 5. The blocks in file order.
  vars.flagsF = d.flagsF;
  saves.reservedBank = d.reservedBank;
  for (int i = 0; i < VariableState::kGeneralCount; ++i) vars.V(i) = d.variables[i];
  for (int i = 0; i < kSavedSystemVariables; ++i) vars.S(i) = d.systemVariables[i];
  vars.readMarks = d.readMarks;
  vars.flagsT = d.flagsT;
  autoSpeed() = 0;
  vars.S(sysvar::kSkipState) = 0;
  run.skipLevel = 0;

  const auto& s = d.state;
  std::array<CallFrame, CallStack::kCapacity> frames_in{};
  for (int i = 0; i < CallStack::kCapacity; ++i) {
    frames_in[i] = {d.names.callScripts[i], static_cast<uint32_t>(s[kStateReturnFirst + i])};
  }
  interp.calls.Restore(frames_in, s[kStateCallDepth]);
  page.windowOpen = s[kStateWindowOpen] != 0;
  run.waitTicks = s[kStateTimedWait];
  interp.speedTag = s[kStateDelay];
  run.waitKind = s[kStateWaitKind];
  run.idleMode = LoadedMode(s[kStateMode]);
  gfx.layers.deferred = s[kStateDeferred] != 0;
  saves.reservedFlag = s[kStateReservedFlag];
  page.column = s[kStateColumn];
  page.line = s[kStateLine];
  page.wide = s[kStateWide] != 0;
  page.colourTag = s[kStateColourTag];
  backlog.count = s[kStateBacklogCount];
  backlog.writePos = s[kStateBacklogBytes];
  scripts.lineStart = s[kStateLineStart];
  page.novel = s[kStateNovel] != 0;
  pageHistory.counter = s[kStateHistoryCounter];
  page.pageEmpty = s[kStatePageEmpty] != 0;
  // The running flag, the next-line flag and the resume position wait for the script.
  run.choiceMode = 0;

  std::copy(d.backlog.begin(), d.backlog.end(), backlog.lines.begin());
  RepairBacklogAfterLoad(backlog);
  interp.SetLine({d.lineBuffer.data(), strnlen(d.lineBuffer.data(), d.lineBuffer.size() - 1)});
  interp.linePos = std::min<size_t>(static_cast<size_t>(s[kStateLinePos]), interp.lineLength);

  // 6. The player's names as they are now, whatever names the play was saved with.
  for (int i = 0; i < VariableState::kNameCount; ++i) vars.SetName(i, d.strings[i]);
  vars.SetName(0, settings.PlayerName);
  vars.SetName(1, settings.PlayerName2);
  vars.S(sysvar::kNamesChosen) = NamesChosenFlag(vars.Name(0), vars.Name(1), config);

  page.chars = d.chars;
  page.colours = d.colours;
  RepairPageAfterLoad(page);
  page.charsOnPage = CountPageCharacters(page);
  page.wrapped = false;
  std::copy(d.history.begin(), d.history.end(), pageHistory.slots.begin());
  RepairHistoryAfterLoad(pageHistory);

  // 7.
  scripts.currentName = d.names.currentScript;
  scripts.lastLoadedName = d.names.loadedScript;
  gfx.layers.backgroundName = d.names.background;
  gfx.layers.layout.text = d.names.layout;
  gfx.layers.overlayName = d.names.overlay;
  saves.reservedName = d.names.reserved;
  sound.lastVoice = d.names.lastVoice;
  interp.speakerName = d.names.speaker;
  // The chapter title goes on into the next save.
  interp.saveTitle = TitleOfHeader(d.header);
}

void TForm1::RebuildLayersFromNames() {
  const std::string& background = gfx.layers.backgroundName;
  if (!background.empty() && (background[0] == 'S' || background[0] == 's')) {
    const SolidColour colour = ColourFromCode(background);
    frames.background.Fill(colour.blue, colour.green, colour.red);
  } else {
    Bitmap picture;
    if (!background.empty() && LoadImage(background, picture)) {
      PlaceBackground(picture, frames.background);
    } else {
      frames.background.Fill(0, 0, 0);
    }
  }
  if (vars.S(sysvar::kOverlayShown) == 1) LoadImage(gfx.layers.overlayName, frames.overlayImage);
  SetSpriteLayout(std::string(gfx.layers.layout.text));
}

void TForm1::ResumeLoadedPlay(const SaveData& d) {
  const auto& s = d.state;
  // 9. On the map screen the window stays closed: resuming at its line shows the map again.
  if (HeaderMarksMap(d.header)) {
    page.windowOpen = false;
  } else {
    RebuildLayersFromNames();
    UpdateScreen(kLoadTransition);
  }
  if (LoadScript(d.names.loadedScript, kMainScript) != 1) {
    // The play cannot go on without its script; it stays where it is for the player to load
    // another slot.
    errorLog.Add(Sjis("ロードしたスクリプトがありません: ") + d.names.loadedScript);
    run.scriptRunning = 0;
  } else {
    if (scripts.main.size != s[kStateScriptSize]) {
      errorLog.Add(Sjis("スクリプトがセーブ後に変わりました: ") + d.names.loadedScript);
    }
    scripts.main.pos = std::clamp(s[kStateResume], 0, scripts.main.size);
    scripts.lineStart = std::clamp(s[kStateLineStart], 0, scripts.main.size);
    run.scriptRunning = s[kStateRunning];
    interp.needLine = s[kStateNeedLine] != 0;
  }
  // 10.
  if (vars.readMarks.Test(vars.S(kResumedMark))) {
    interp.alreadyRead = true;
  } else {
    interp.alreadyRead = false;
    run.skipLevel = 0;
    vars.S(sysvar::kSkipState) = 0;
  }
  // 11. The looping effect again, unless its category is switched off now.
  const std::string effect = UpperSjis(d.names.loopEffect);
  if (!effect.empty() && EffectCategoryOn(effect, settings.SE)) PlaySoundDirect(d.names.loopEffect);
}

}  // namespace qe
