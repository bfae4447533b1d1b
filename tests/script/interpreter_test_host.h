// A host for interpreter tests: scripts given as lines and loaded into a real script store
// with the store's own loader, and a record of everything the interpreter asked the rest of
// the engine to do.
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
  explicit RecordingHost(ScriptStore& store) : store_(store) {}

  std::map<std::string, std::string> scripts;  // upper-case name -> script bytes
  std::vector<std::string> events;
  std::string printed;           // every character put on the page, in order
  std::vector<std::string> log;  // completed backlog lines
  std::string logLine;
  int32_t charsOnPage = 0;
  bool windowOpen = false;
  int64_t nowMs = 0;  // the engine's clock; commands that block advance it

  void AddScript(const std::string& name, const std::vector<std::string>& lines);

  bool LoadMainScript(std::string_view name) override;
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
  bool WindowOpen() const override { return windowOpen; }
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
  void PlayVoiceTag(std::string_view name) override {
    events.push_back("voice " + std::string(name));
  }
  void ReturnAtTopLevel() override { events.push_back("top-level-return"); }
  void EndAutoAndSkip(bool forced) override {
    events.push_back(forced ? "end-auto-skip forced" : "end-auto-skip");
  }
  void RefreshMenus() override { events.push_back("menus"); }
  void RefreshQuickButtons() override { events.push_back("quick-buttons"); }
  void ReportConversionError(std::string_view message) override {
    events.push_back("error " + std::string(message));
  }
  int64_t NowMs() override { return nowMs; }

 private:
  ScriptStore& store_;
};

}  // namespace qe::testing
