// The interpreter as run by the engine object: the engine's side of every request the
// interpreter step makes.
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

// Passes each request of the interpreter on to the engine's members or to free functions working
// on its state. It holds only a reference to the engine, so one can be built for a single call and
// dropped.
class EngineInterpreterHost : public InterpreterHost {
 public:
  explicit EngineInterpreterHost(TForm1& engine) : e_(engine) {}

  bool LoadMainScript(std::string_view name) override {
    return e_.LoadScript(std::string(name), kMainScript) == 1;
  }
  void ResetInterpreterWait() override { e_.ResetInterpreterWait(); }

  void PutCharacter(std::string_view bytes) override { e_.PutCharacter(bytes); }
  void NewPage() override { e_.NewPage(); }
  bool WindowOpen() const override { return e_.page.windowOpen; }
  void CursorDown() override { MoveToNextLine(e_.page); }
  void EndTextRow() override {
    // The interpreter has closed the backlog line already.
    e_.page.column = 0;
    MoveToNextLine(e_.page);
  }
  int32_t CharsOnPage() const override { return e_.page.charsOnPage; }
  void DrawRuby(std::string_view text) override { e_.DrawRuby(text); }
  void ShowSpeakerName(std::string_view name) override {
    SetNameLine(e_.page, name);
    e_.DrawNamePlate(name);
  }
  void SetLargeText(bool large) override { e_.page.wide = large; }
  void SetColourTag(int32_t value) override { e_.page.colourTag = value; }
  void AppendLog(std::string_view bytes) override { AppendLogText(e_.backlog, bytes); }
  // The qe:: is needed: inside the class the plain name finds this method, which takes no
  // arguments.
  void EndLogEntry() override { qe::EndLogEntry(e_.backlog, e_.page); }
  // Stores the page's characters with the scene behind them: background name and layout text
  // joined by a comma, overlay opacity, and kSpriteVars consecutive S variables from S80 on.
  // Whether the page stopped at a click wait is read from waitKind at the time of the call.
  void RecordPage() override {
    SnapshotScene scene;
    const std::string descriptor = e_.gfx.layers.backgroundName + "," + e_.gfx.layers.layout.text;
    scene.scene = descriptor;
    scene.s23 = e_.vars.S(sysvar::kOverlayOpacity);
    scene.novel = e_.page.novel;
    for (int i = 0; i < kSpriteVars; ++i)
      scene.spriteVars[i] = e_.vars.S(sysvar::kSpriteLayoutFirst + i);
    qe::RecordPage(e_.pageHistory, e_.page.chars, scene, e_.run.waitKind == 2,
                   e_.vars.S(sysvar::kProvisionalPage));
  }
  void PlayVoiceTag(std::string_view name) override {
    e_.PlaySound(name);
    AddPageVoice(e_.pageHistory, name);
    e_.sound.lastVoice = std::string(name);
  }

  void ReturnAtTopLevel() override { e_.EndReplayedScene(); }
  void EndAutoAndSkip(bool forced) override { e_.EndAutoAndSkip(forced); }
  void RefreshMenus() override { e_.menuState.MenuStateChanged(); }
  void RefreshQuickButtons() override { e_.quickButtonNotifier.RefreshQuickButtons(); }
  void ReportConversionError(std::string_view message) override {
    e_.ShowErrorBox(std::string(message));
  }
  int64_t NowMs() override { return e_.platform_.clock.NowMs(); }

 private:
  TForm1& e_;
};

// Host and context last for one step, so autoSpeed() is asked anew each time; what must survive
// between steps lives in the members passed in.
void TForm1::RunScriptStep() {
  EngineInterpreterHost host(*this);
  InterpreterContext ctx{interp, run, autoSpeed(), vars, random, errorLog, scripts, commands, host};
  RunInterpreterStep(ctx);
}

// Runs a single command without going through RunInterpreterStep. The line is matched here, and
// index must agree with the command found: a line that holds no command, or another one, returns 0
// before anything is executed.
int TForm1::ExecuteCommand(int index, const std::string& line) {
  const auto match = MatchCommand(line);
  if (!match || static_cast<int>(match->command) != index) return 0;
  EngineInterpreterHost host(*this);
  InterpreterContext ctx{interp, run, autoSpeed(), vars, random, errorLog, scripts, commands, host};
  return qe::ExecuteCommand(ctx, *match, line);
}

}  // namespace qe
