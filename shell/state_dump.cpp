#include "shell/state_dump.h"

#include <vector>

#include "platform/cp932.h"
#include "script/system_variables.h"
#include "script/variables_dump.h"
#include "shell/main.h"

namespace qe {

namespace {

// The run-state fields visible to dumps and to `set`, by name.
template <typename Visit>
void ForEachRunField(TForm1& engine, Visit visit) {
  RunState& r = engine.run;
  visit("idleMode", r.idleMode);
  visit("waitKind", r.waitKind);
  visit("waitTicks", r.waitTicks);
  visit("sleepTicks", r.sleepTicks);
  visit("choiceMode", r.choiceMode);
  visit("scriptRunning", r.scriptRunning);
  visit("quitRequested", r.quitRequested);
  visit("modalActive", r.modalActive);
  visit("effectBusy", r.effectBusy);
  visit("skipLevel", r.skipLevel);
  visit("autoSpeed", engine.autoSpeed());
  visit("returnTarget", r.returnTarget);
  visit("menuLock", r.menuLock);
  visit("startPending", r.startPending);
  visit("systemBoxOpen", r.systemBoxOpen);
  visit("logViewOpen", r.logViewOpen);
  visit("configScreenOpen", r.configScreenOpen);
  visit("voiceWait", r.voiceWait);
  visit("interruptRequest", r.interruptRequest);
  visit("autoWaitTicks", r.autoWaitTicks);
  visit("clickGuardTicks", r.clickGuardTicks);
}

// The choice display: its entries, the hovered one and a map's timed branch.
nlohmann::json DumpChoice(const TForm1& engine) {
  const ChoiceState& c = engine.choice;
  nlohmann::json entries = nlohmann::json::array();
  for (const ChoiceEntry& e : c.entries) {
    entries.push_back({{"text", Cp932ToUtf8(e.text)},
                       {"enabled", e.enabled},
                       {"rect", {e.rect.left, e.rect.top, e.rect.right, e.rect.bottom}},
                       {"cursorKey", e.cursorKey},
                       {"target", e.target}});
  }
  return {{"mode", engine.run.choiceMode}, {"entries", entries},       {"hovered", c.hovered},
          {"timedEntry", c.timedEntry},    {"countdown", c.countdown}, {"endPos", c.endPos}};
}

// The quick buttons: the states S60-S71, the hovered code and what was last drawn.
nlohmann::json DumpQuickButtons(TForm1& engine) {
  nlohmann::json states = nlohmann::json::array();
  for (int code = 1; code <= 12; ++code) states.push_back(engine.QuickButtonStateOf(code));
  nlohmann::json drawn = nullptr;
  if (const auto& d = engine.quick.drawn) {
    drawn = {{"states", std::vector<int32_t>(d->begin(), d->begin() + 12)},
             {"autoSpeed", (*d)[12]},
             {"onScreen", (*d)[13] != 0},
             {"column", !engine.quick.buttons.empty()},
             {"autoBar", !engine.quick.autoBarDrawn.empty() && (*d)[12] != 0}};
  }
  return {{"states", states}, {"hovered", engine.quick.hovered}, {"drawn", drawn}};
}

}  // namespace

nlohmann::json DumpEngineState(TForm1& engine) {
  nlohmann::json out = nlohmann::json::object();
  ForEachRunField(engine, [&](const char* name, auto& value) { out[name] = value; });
  out["idleTicks"] = engine.run.idleTicks;
  out["timerTicks"] = engine.run.timerTicks;
  nlohmann::json errors = nlohmann::json::array();
  for (const std::string& e : engine.errorLog.errors) errors.push_back(Cp932ToUtf8(e));
  out["errors"] = errors;
  DumpVariables(engine.vars, out);
  nlohmann::json lines = nlohmann::json::array();
  for (const std::string& line : PageTextLines(engine.page.chars))
    lines.push_back(Cp932ToUtf8(line));
  out["glyphCache"] = engine.glyphs.cache.size();
  out["page"] = {{"lines", lines},
                 {"line", engine.page.line},
                 {"column", engine.page.column},
                 {"charsOnPage", engine.page.charsOnPage},
                 {"windowOpen", engine.page.windowOpen},
                 {"novel", engine.page.novel}};
  nlohmann::json backlog = nlohmann::json::array();
  for (const std::string& line : BacklogCompletedLines(engine.backlog)) {
    backlog.push_back(Cp932ToUtf8(line));
  }
  out["backlog"] = backlog;
  out["pageHistoryCounter"] = engine.pageHistory.counter;
  const BacklogViewState& view = engine.views.backlog;
  nlohmann::json rows = nlohmann::json::array();
  if (view.open) {
    for (const BacklogRow& row : VisibleBacklogRows(engine.backlog, view.scroll)) {
      rows.push_back({{"text", Cp932ToUtf8(row.text)}, {"voice", Cp932ToUtf8(row.voice)}});
    }
  }
  out["backlogView"] = {{"open", view.open}, {"scroll", view.scroll}, {"rows", rows}};
  out["rewind"] = {{"step", engine.views.rewind.step}, {"slot", engine.views.rewind.slot}};
  out["choice"] = DumpChoice(engine);
  out["quickButtons"] = DumpQuickButtons(engine);
  out["systemBox"] = {{"kind", engine.run.systemBoxOpen}, {"yes", engine.systemBox.yes}};
  const ScriptStore& s = engine.scripts;
  out["script"] = {{"name", Cp932ToUtf8(s.currentName)},
                   {"readPos", s.main.pos},
                   {"lineStart", s.lineStart},
                   {"size", s.main.size}};
  const CallStack& calls = engine.interp.calls;
  nlohmann::json stack = nlohmann::json::array();
  for (int i = 0; i < calls.depth(); ++i) {
    stack.push_back(
        {{"name", Cp932ToUtf8(calls.frame(i).script)}, {"pos", calls.frame(i).return_pos}});
  }
  const LayerState& layers = engine.gfx.layers;
  nlohmann::json positions = nlohmann::json::array();
  for (const std::string& name : layers.layout.names) positions.push_back(Cp932ToUtf8(name));
  out["layers"] = {{"background", Cp932ToUtf8(layers.backgroundName)},
                   {"layout", Cp932ToUtf8(layers.layout.text)},
                   {"overlay", Cp932ToUtf8(layers.overlayName)},
                   {"positions", positions}};
  out["script"]["callDepth"] = calls.depth();
  out["script"]["callStack"] = stack;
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
  return out;
}

bool SetRunStateField(TForm1& engine, const std::string& name, int value) {
  bool found = false;
  ForEachRunField(engine, [&](const char* field, auto& target) {
    if (name == field) {
      target = value;
      found = true;
    }
  });
  return found;
}

}  // namespace qe
