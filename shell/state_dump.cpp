/*
 * Turns the engine's run state into JSON and lets one field be set by name. Dump, key declaration
 * and setter go through one templated field list, each with its own visitor, so a field added
 * there reaches all three. DumpEngineState writes whatever sections are registered in
 * stateSections; the section built here covers the run state alone.
 */
#include "shell/state_dump.h"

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
  // Reached through the engine by reference, so the setter can write to it like the RunState
  // members.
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

}  // namespace

StateSection RunStateSection(TForm1& engine) {
  std::vector<std::string> keys;
  ForEachRunField(engine, [&](const char* name, auto&) { keys.emplace_back(name); });
  // These two counters stay outside the shared list: they are dumped, but SetRunStateField returns
  // false for them.
  keys.emplace_back("idleTicks");
  keys.emplace_back("timerTicks");
  // The writer keeps a reference, so the engine must outlive the section; values are read at dump
  // time.
  return {keys, [&engine](nlohmann::json& out) {
            ForEachRunField(engine, [&](const char* name, auto& value) { out[name] = value; });
            out["idleTicks"] = engine.run.idleTicks;
            out["timerTicks"] = engine.run.timerTicks;
          }};
}

nlohmann::json DumpEngineState(TForm1& engine) {
  nlohmann::json out = nlohmann::json::object();
  engine.stateSections.WriteAll(out);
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
