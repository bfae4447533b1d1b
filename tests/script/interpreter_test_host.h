// A host for interpreter tests: scripts given as lines, and a record of everything the
// interpreter asked the rest of the engine to do.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "script/interpreter.h"

namespace qe::testing {

// NUL-terminated script bytes from lines.
std::string ScriptBytes(const std::vector<std::string>& lines);

class RecordingHost : public InterpreterHost {
 public:
  std::map<std::string, std::string> scripts;  // upper-case name -> bytes
  std::string loaded;
  std::string lastLoaded;
  size_t readPos = 0;
  size_t lineStart = 0;
  std::vector<std::string> events;
  std::string printed;           // every character put on the page, in order
  std::vector<std::string> log;  // completed backlog lines
  std::string logLine;
  int32_t charsOnPage = 0;
  int32_t clearCount = 0;
  std::vector<int> otherCommands;

  void AddScript(const std::string& name, const std::vector<std::string>& lines);

  std::string_view MainScript() const override { return loaded; }
  size_t ReadPos() const override { return readPos; }
  void SetReadPos(size_t pos) override { readPos = pos; }
  size_t LineStart() const override { return lineStart; }
  void SetLineStart(size_t pos) override { lineStart = pos; }
  bool LoadMainScript(std::string_view name) override;
  const std::string& LastLoadedMainScript() const override { return lastLoaded; }
  std::string current;
  const std::string& CurrentScript() const override { return current; }
  void SetCurrentScript(std::string_view name) override { current = std::string(name); }
  int64_t FindLabel(std::string_view name) const override;
  size_t FindLineStart(size_t from, char c) const override;
  size_t FindBlockEnd(size_t from, std::string_view name) const override;
  void ResetInterpreterWait() override { events.push_back("reset-wait"); }

  void PutCharacter(std::string_view bytes) override {
    printed += bytes;
    ++charsOnPage;
  }
  void NewPage() override {
    events.push_back("new-page");
    windowOpen = true;
    charsOnPage = 0;
  }
  bool windowOpen = false;
  bool WindowOpen() const override { return windowOpen; }
  void ResetTextWindow(bool open) override {
    events.push_back("clear-page");
    windowOpen = open;
  }
  void CursorDown() override { events.push_back("cursor-down"); }
  void EndTextRow() override { printed += '/'; }
  int32_t CharsOnPage() const override { return charsOnPage; }
  void DrawRuby(std::string_view text) override { events.push_back("ruby " + std::string(text)); }
  void ShowSpeakerName(std::string_view name) override {
    events.push_back("speaker " + std::string(name));
  }
  void SetLargeText(bool large) override { events.push_back(large ? "large" : "normal"); }
  void SetColourTag(int32_t value) override { events.push_back("col " + std::to_string(value)); }
  void AppendLog(std::string_view bytes) override { logLine += bytes; }
  void EndLogEntry() override {
    log.push_back(logLine);
    logLine.clear();
  }
  void RecordPage() override { events.push_back("record-page"); }
  void LayerCommand(std::string_view mode, std::string_view argument) override {
    events.push_back(std::string(mode) + " " + std::string(argument));
  }
  void RedrawScreen() override { events.push_back("redraw"); }
  void PlayVoiceTag(std::string_view name) override {
    events.push_back("voice " + std::string(name));
  }
  int ExecuteOtherCommand(const CommandMatch& match, std::string_view) override {
    otherCommands.push_back(static_cast<int>(match.command));
    return 0;
  }
  void ReturnAtTopLevel() override { events.push_back("top-level-return"); }
  void EndAutoAndSkip(bool forced) override {
    events.push_back(forced ? "end-auto-skip forced" : "end-auto-skip");
  }
  void RefreshMenus() override { events.push_back("menus"); }
  void RefreshQuickButtons() override { events.push_back("quick-buttons"); }
  void ResetSpriteMovement() override { events.push_back("sprite-movement-init"); }
  int32_t IncrementClearCount() override { return ++clearCount; }
  void WriteGlobalData() override { events.push_back("write-global"); }
  void CloseMainWindow() override { events.push_back("close-window"); }
  void OpenDocument(std::string_view address) override {
    events.push_back("open " + std::string(address));
  }
  void ReportConversionError(std::string_view message) override {
    events.push_back("error " + std::string(message));
  }
};

}  // namespace qe::testing
