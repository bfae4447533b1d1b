// The developer panel beside the game picture: the watch list, the three switches and the
// buttons that open the authors' windows. The panel exists only in a developer configuration;
// its state lives here and the host's panel shows DebugPanelModel.
#include "devtools/watch_names.h"
#include "platform/cp932.h"
#include "shell/main.h"

namespace qe {

namespace {

// The refresh acts on every sixteenth timer tick (about 0.9 s).
constexpr int kRefreshEveryTicks = 16;

// The engine holds its texts in CP932 and the panel model takes UTF-8, so names, values and the
// message are converted here. The trace switch comes from the interpreter, which holds the only
// copy.
DebugPanelModel PanelModel(const TForm1& engine) {
  DebugPanelModel model;
  for (const DebugPanelState::Watch& w : engine.debugPanel.watches) {
    model.watches.push_back({Cp932ToUtf8(w.name), Cp932ToUtf8(w.value)});
  }
  model.editEnabled = engine.debugPanel.editEnabled;
  model.realtime = engine.debugPanel.realtime;
  model.trace = engine.interp.traceMode;
  model.message = Cp932ToUtf8(engine.debugPanel.message);
  return model;
}

// Without a panel on the platform this does nothing, so callers can change the state first and
// call it unconditionally.
void ShowPanel(const TForm1& engine) {
  const Platform& platform = engine.platform();
  if (platform.developer && platform.developer->panel) {
    platform.developer->panel->ShowPanel(PanelModel(engine));
  }
}

// The live value a watch names.
int32_t WatchValue(const VariableState& vars, const WatchTarget& target) {
  // Flags read as 0 or 1, and a bank letter not listed here reads as 0.
  switch (target.bank) {
    case 'V':
      return vars.V(target.number);
    case 'S':
      return vars.S(target.number);
    case 'G':
      return vars.G(target.number);
    case 'E':
      return vars.flagsE.Test(target.number) ? 1 : 0;
    case 'F':
      return vars.flagsF.Test(target.number) ? 1 : 0;
    case 'T':
      return vars.flagsT.Test(target.number) ? 1 : 0;
    default:
      return 0;
  }
}

// The name must already be CP932, because it is joined to CP932 text and PanelModel converts the
// whole message at once.
std::string WatchProblem(const std::string& name, const std::string& why) {
  return Sjis("ウォッチ ") + name + ": " + why;
}

}  // namespace

void TForm1::StartDeveloperPanel() {
  if (!IsDeveloperConfiguration()) return;
  const DeveloperSettings developer = DeveloperSettingsFile();
  debugPanel.editEnabled = developer.EditEnabled();
  // The stored watch list comes back, so a developer keeps watching between runs.
  for (const std::string& utf8 : developer.Watches(Cp932ToUtf8(config.GAME_ID))) {
    std::string name;
    // A stored name that CP932 cannot hold is left out of the list. The others start with an empty
    // value, which the first refresh fills in.
    if (Utf8ToCp932(utf8, &name)) debugPanel.watches.push_back({std::move(name), {}});
  }
  ShowPanel(*this);
}

// Cases that break out of the switch end in one redraw. Any other kind of input goes to
// FlagEditorAction and returns without redrawing the panel.
void TForm1::DeveloperAction(const DeveloperInput& input) {
  if (!IsDeveloperConfiguration()) return;
  using K = DeveloperInput::Kind;
  switch (input.kind) {
    case K::kAddWatch: {
      std::string typed;
      if (!Utf8ToCp932(input.text, &typed)) {
        debugPanel.message = WatchProblem(Utf8ToPrintableCp932(input.text),
                                          "not text the watch list can hold (CP932)");
        break;
      }
      AddWatch(typed);
      break;
    }
    case K::kDeleteWatch:
      DeleteWatch(input.index);
      break;
    case K::kCheck:
      if (input.box == DeveloperInput::Box::kRealtime) debugPanel.realtime = input.on;
      // The interpreter reads the switch at the start of each step.
      if (input.box == DeveloperInput::Box::kTrace) interp.traceMode = input.on;
      // This switch is also stored in the settings file, unlike the two above, which change only
      // the running state.
      if (input.box == DeveloperInput::Box::kEdit) ToggleEditEnabled(input.on);
      break;
    case K::kPress:
      if (input.button == DeveloperInput::Button::kFlags) {
        OpenFlagEditor();
      } else if (input.button == DeveloperInput::Button::kSelector) {
        OpenScriptSelector();
      } else if (debugPanel.editEnabled) {
        // A disabled "Script Editor" takes no press.
        OpenScriptEditor();
      }
      break;
    default:
      FlagEditorAction(input);
      return;
  }
  ShowPanel(*this);
}

// A name that does not parse is still listed and stored; the problem goes to the message and the
// error log. An empty name changes nothing.
void TForm1::AddWatch(std::string_view typedCp932) {
  const std::string name = WatchNameAsAdded(typedCp932);
  if (name.empty()) return;
  debugPanel.watches.push_back({name, {}});
  if (Result<WatchTarget> target = ParseWatchName(name); !target) {
    debugPanel.message = WatchProblem(name, target.error());
    errorLog.Add(debugPanel.message);
  } else {
    // A good name clears whatever problem the panel was still showing.
    debugPanel.message.clear();
  }
  std::vector<std::string> names;
  for (const DebugPanelState::Watch& w : debugPanel.watches) names.push_back(Cp932ToUtf8(w.name));
  DeveloperSettings developer = DeveloperSettingsFile();
  // Comes last, so a failed store replaces the message about the name; that one remains in the
  // error log.
  if (!developer.SetWatches(Cp932ToUtf8(config.GAME_ID), names)) {
    debugPanel.message = Sjis("developer.ini: the watch list could not be stored");
  }
}

void TForm1::DeleteWatch(int index) {
  // The sign is tested before the cast to size_t, which would turn a negative index into a huge
  // number.
  if (index < 0 || static_cast<size_t>(index) >= debugPanel.watches.size()) return;
  // The stored list stays as it was until the next "Add ->".
  debugPanel.watches.erase(debugPanel.watches.begin() + index);
}

// The switch takes effect for this run even when it cannot be stored.
void TForm1::ToggleEditEnabled(bool enabled) {
  debugPanel.editEnabled = enabled;
  DeveloperSettings developer = DeveloperSettingsFile();
  if (!developer.SetEditEnabled(enabled)) {
    debugPanel.message = Sjis("developer.ini: DBG_EDIT_ENA could not be stored");
  }
}

void TForm1::RefreshWatches() {
  if (!IsDeveloperConfiguration()) return;
  // Ticks count even while realtime is off, so the wait after switching on varies: switched on at
  // tick 20, the first refresh comes at tick 32.
  ++debugPanel.refreshTicks;
  if (!debugPanel.realtime || debugPanel.refreshTicks % kRefreshEveryTicks != 0) return;
  bool changed = false;
  for (DebugPanelState::Watch& w : debugPanel.watches) {
    if (w.name.empty()) continue;
    Result<WatchTarget> target = ParseWatchName(w.name);
    // Stays empty when the name does not parse, so the comparison below also wipes a value shown
    // earlier.
    std::string value;
    if (target) {
      value = std::to_string(WatchValue(vars, *target));
    } else if (std::string problem = WatchProblem(w.name, target.error());
               debugPanel.message != problem) {
      debugPanel.message = std::move(problem);
      changed = true;
    }
    // Only a difference marks the panel as changed, which spares a redraw when the watched
    // variables stand still.
    if (w.value != value) {
      w.value = std::move(value);
      changed = true;
    }
  }
  // One redraw after the loop covers all the watches that changed.
  if (changed) ShowPanel(*this);
}

}  // namespace qe
