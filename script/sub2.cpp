// The interpreter as run by the engine object: the engine's side of every request the
// interpreter step makes.
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

class EngineInterpreterHost : public InterpreterHost {
 public:
  explicit EngineInterpreterHost(TForm1& engine) : e_(engine) {}

  std::string_view MainScript() const override { return e_.scripts.main.Loaded(); }
  size_t ReadPos() const override { return static_cast<size_t>(e_.scripts.main.pos); }
  void SetReadPos(size_t pos) override { e_.scripts.main.pos = ClampOffset(pos); }
  size_t LineStart() const override { return static_cast<size_t>(e_.scripts.lineStart); }
  void SetLineStart(size_t pos) override { e_.scripts.lineStart = ClampOffset(pos); }
  bool LoadMainScript(std::string_view name) override {
    return e_.LoadScript(std::string(name), kMainScript) == 1;
  }
  const std::string& LastLoadedMainScript() const override { return e_.scripts.lastLoadedName; }
  const std::string& CurrentScript() const override { return e_.scripts.currentName; }
  void SetCurrentScript(std::string_view name) override { e_.scripts.currentName = name; }
  int64_t FindLabel(std::string_view name) const override {
    return qe::FindLabel(MainScript(), name);
  }
  size_t FindLineStart(size_t from, char c) const override {
    return static_cast<size_t>(qe::FindLineStart(MainScript(), ClampOffset(from), c));
  }
  size_t FindBlockEnd(size_t from, std::string_view name) const override {
    return static_cast<size_t>(qe::FindBlockEnd(MainScript(), ClampOffset(from), name));
  }
  void ResetInterpreterWait() override { e_.ResetInterpreterWait(); }

  void PutCharacter(std::string_view bytes) override {
    const PutCharacterResult placed = qe::PutCharacter(
        e_.page, e_.backlog, e_.pageLayout, bytes.data(), static_cast<int>(bytes.size()));
    // Drawing the glyph at placed.at arrives with the glyph renderer.
    (void)placed;
  }
  void NewPage() override { e_.NewPage(); }
  bool WindowOpen() const override { return e_.page.windowOpen; }
  void ResetTextWindow(bool open) override {
    ClearPageText(e_.page);
    e_.page.windowOpen = open;
  }
  void CursorDown() override { MoveToNextLine(e_.page); }
  void EndTextRow() override {
    // The interpreter has closed the backlog line already.
    e_.page.column = 0;
    MoveToNextLine(e_.page);
  }
  int32_t CharsOnPage() const override { return e_.page.charsOnPage; }
  void DrawRuby(std::string_view) override {
    // Drawing at RubyPosition(page, pageLayout) arrives with the glyph renderer.
  }
  void ShowSpeakerName(std::string_view name) override {
    SetNameLine(e_.page, name);
    // Drawing the name plate arrives with the message window drawing.
  }
  void SetLargeText(bool large) override { e_.page.wide = large; }
  void SetColourTag(int32_t value) override { e_.page.colourTag = value; }
  void AppendLog(std::string_view bytes) override { AppendLogText(e_.backlog, bytes); }
  void EndLogEntry() override { qe::EndLogEntry(e_.backlog, e_.page); }
  void RecordPage() override {
    SnapshotScene scene;
    // The scene descriptor (background and sprite arrangement) arrives with the layers.
    scene.s23 = e_.vars.S(sysvar::kOverlayOpacity);
    scene.novel = e_.page.novel;
    for (int i = 0; i < kSpriteVars; ++i)
      scene.spriteVars[i] = e_.vars.S(sysvar::kSpriteLayoutFirst + i);
    qe::RecordPage(e_.pageHistory, e_.page.chars, scene, e_.run.waitKind == 2,
                   e_.vars.S(sysvar::kProvisionalPage));
  }

  // The layer commands, the screen redraw and voice playback arrive with their subsystems;
  // the inline tags reach them here.
  void LayerCommand(std::string_view, std::string_view) override {}
  void RedrawScreen() override {}
  void PlayVoiceTag(std::string_view name) override { AddPageVoice(e_.pageHistory, name); }
  int ExecuteOtherCommand(const CommandMatch& match, std::string_view) override {
    // Commands of the subsystems still to come keep their usual effect on the step.
    return kCommandTable[static_cast<int>(match.command)].result;
  }
  void ReturnAtTopLevel() override {
    // Returning to the CG viewer (returnTarget 1) or to the next recollection scene (2)
    // arrives with those modes.
  }
  void EndAutoAndSkip(bool forced) override {
    // Without the choice settings only the forced form is known to apply.
    if (!forced) return;
    e_.vars.S(sysvar::kSkipState) = 0;
    e_.vars.S(sysvar::kAutoState) = 0;
    e_.run.skipLevel = 0;
    e_.autoSpeed() = 0;
  }
  void RefreshMenus() override { e_.UpdateMenuState(); }
  void RefreshQuickButtons() override {}
  void ResetSpriteMovement() override {}
  int32_t IncrementClearCount() override {
    return AddClearCount(e_.platform_.settings, e_.config).count;
  }
  void WriteGlobalData() override {}
  void CloseMainWindow() override { e_.CloseMainWindow(); }
  void OpenDocument(std::string_view address) override {
    e_.platform_.documents.Open(std::string(address));
  }
  void ReportConversionError(std::string_view message) override {
    e_.platform_.boxes.Show(std::string(message), e_.ApplicationTitle(), BoxIcon::kError,
                            BoxButtons::kOk);
  }

 private:
  static int32_t ClampOffset(size_t pos) {
    return pos > static_cast<size_t>(kSearchNotFound) ? kSearchNotFound : static_cast<int32_t>(pos);
  }

  TForm1& e_;
};

void TForm1::RunScriptStep() {
  EngineInterpreterHost host(*this);
  InterpreterContext ctx{interp, run, autoSpeed(), vars, random, errorLog, host};
  RunInterpreterStep(ctx);
}

int TForm1::ExecuteCommand(int index, const std::string& line) {
  const auto match = MatchCommand(line);
  if (!match || static_cast<int>(match->command) != index) return 0;
  EngineInterpreterHost host(*this);
  InterpreterContext ctx{interp, run, autoSpeed(), vars, random, errorLog, host};
  return qe::ExecuteCommand(ctx, *match, line);
}

}  // namespace qe
