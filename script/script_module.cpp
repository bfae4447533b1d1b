// The script folder's module: the choice commands and its keys of the state dump (the
// variables, the script store and call stack, the choice display and the confirmation box).
#include "platform/cp932.h"
#include "script/variables_dump.h"
#include "shell/main.h"

namespace qe {

namespace {

// The script being read, where, and the calls it returns through.
void WriteScript(const TForm1& engine, nlohmann::json& out) {
  const ScriptStore& s = engine.scripts;
  const CallStack& calls = engine.interp.calls;
  nlohmann::json stack = nlohmann::json::array();
  for (int i = 0; i < calls.depth(); ++i) {
    stack.push_back(
        {{"name", Cp932ToUtf8(calls.frame(i).script)}, {"pos", calls.frame(i).return_pos}});
  }
  out["script"] = {{"name", Cp932ToUtf8(s.currentName)},
                   {"readPos", s.main.pos},
                   {"lineStart", s.lineStart},
                   {"size", s.main.size}};
  out["script"]["callDepth"] = calls.depth();
  out["script"]["callStack"] = stack;
}

// The choice display: its entries, the hovered one and a map's timed branch.
void WriteChoice(const TForm1& engine, nlohmann::json& out) {
  const ChoiceState& c = engine.choice;
  nlohmann::json entries = nlohmann::json::array();
  for (const ChoiceEntry& e : c.entries) {
    entries.push_back({{"text", Cp932ToUtf8(e.text)},
                       {"enabled", e.enabled},
                       {"rect", {e.rect.left, e.rect.top, e.rect.right, e.rect.bottom}},
                       {"cursorKey", e.cursorKey},
                       {"target", e.target}});
  }
  out["choice"] = {{"mode", engine.run.choiceMode}, {"entries", entries},
                   {"hovered", c.hovered},          {"timedEntry", c.timedEntry},
                   {"countdown", c.countdown},      {"endPos", c.endPos}};
}

}  // namespace

void TForm1::RegisterScriptModule() {
  RegisterChoiceCommands();
  stateSections.Add({{"V", "S", "G", "E", "F", "T", "cgSeen", "recollection", "readMarks", "names"},
                     [this](nlohmann::json& out) { DumpVariables(vars, out); }});
  stateSections.Add({{"script"}, [this](nlohmann::json& out) { WriteScript(*this, out); }});
  stateSections.Add({{"choice"}, [this](nlohmann::json& out) { WriteChoice(*this, out); }});
  stateSections.Add({{"systemBox"}, [this](nlohmann::json& out) {
                       out["systemBox"] = {{"kind", run.systemBoxOpen}, {"yes", systemBox.yes}};
                     }});
}

}  // namespace qe
