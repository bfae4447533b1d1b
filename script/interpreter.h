// The script interpreter: state of the line being executed and the step that runs lines until
// one has to wait. The step reaches the rest of the engine (script buffer, message page,
// backlog, layers, sound, settings) only through InterpreterHost, so it runs the same against
// the engine object and against a recording host in tests.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "devtools/error_log.h"
#include "script/call_stack.h"
#include "script/command_table.h"
#include "script/random.h"
#include "script/text_markup.h"
#include "script/variables.h"
#include "shell/run_state.h"

namespace qe {

struct InterpreterState {
  static constexpr size_t kLineBufferSize = 2048;  // a line of up to 2,047 bytes and its NUL

  std::array<char, kLineBufferSize> line{};  // the line being executed, NUL-terminated
  size_t lineLength = 0;
  size_t linePos = 0;         // next byte of `line` to process
  bool needLine = true;       // fetch a new line; clear while a text line is in progress
  TextExpansion expansion;    // text printed before the line goes on
  int32_t speedTag = 1;       // per-character delay in timer ticks ("delay" tag)
  bool clickThrough = false;  // a click while printing: the rest prints at once
  bool nameLine = false;      // a speaker name is printed inline (novel mode)
  CallStack calls;
  std::string speakerName;              // at most 86 bytes
  std::string saveTitle;                // "title": the caption stored with a save, at most 63 bytes
  std::string recollectionStartScript;  // "rec": where a replayed scene starts
  bool traceMode = false;               // developer trace: one line per click
  bool alreadyRead = false;             // the text after the last read mark was read before
  // Player settings the interpreter reads, copied in whenever the settings change.
  bool charByChar = false;  // the Delay setting is 0: characters appear one by one
  bool seenOnly = false;    // the Seen setting: skipping stops at unread text

  std::string_view Line() const { return {line.data(), lineLength}; }
  // Replaces the line buffer (cut to the buffer); the line position goes back to 0.
  void SetLine(std::string_view text);
};

// Clears what a script entry resets in the interpreter's own state: text speed 1, no
// click-through. The run-state part (waitKind, waitTicks, choiceMode, cursor) is the host's.
void ResetTextPacing(InterpreterState& state);

class InterpreterHost {
 public:
  virtual ~InterpreterHost() = default;

  // Main script buffer.
  virtual std::string_view MainScript() const = 0;  // the loaded bytes, NUL-terminated lines
  virtual size_t ReadPos() const = 0;
  virtual void SetReadPos(size_t pos) = 0;
  virtual size_t LineStart() const = 0;
  virtual void SetLineStart(size_t pos) = 0;
  // Loads a script into the main buffer (read position 0); false when it does not exist.
  virtual bool LoadMainScript(std::string_view name) = 0;
  virtual const std::string& LastLoadedMainScript() const = 0;
  // The current script name: what a save records and a call pushes (at most 29 bytes).
  virtual const std::string& CurrentScript() const = 0;
  virtual void SetCurrentScript(std::string_view name) = 0;
  virtual int64_t FindLabel(std::string_view name) const = 0;  // offset after the label or -1
  virtual size_t FindLineStart(size_t from, char c) const = 0;
  virtual size_t FindBlockEnd(size_t from, std::string_view name) const = 0;
  // waitKind, waitTicks, choiceMode and the text cursor (the whole reset of a script entry).
  virtual void ResetInterpreterWait() = 0;

  // Message window and text log.
  virtual void PutCharacter(std::string_view bytes) = 0;  // one character, 1 or 2 bytes
  virtual void NewPage() = 0;
  virtual bool WindowOpen() const = 0;
  // Clears the page text and marks the window open or closed without drawing ("tw_set").
  virtual void ResetTextWindow(bool open) = 0;
  virtual void CursorDown() = 0;  // a blank line: one row down
  virtual void EndTextRow() = 0;  // end of a text line: column 0 of the next row
  virtual int32_t CharsOnPage() const = 0;
  virtual void DrawRuby(std::string_view text) = 0;
  virtual void ShowSpeakerName(std::string_view name) = 0;  // row 0 and the name plate
  virtual void SetLargeText(bool large) = 0;  // tags "2" and "1"; the text font follows
  virtual void SetColourTag(int32_t value) = 0;
  virtual void AppendLog(std::string_view bytes) = 0;  // to the backlog line in progress
  virtual void EndLogEntry() = 0;
  virtual void RecordPage() = 0;  // page history; provisional while waitKind is 2

  // Other subsystems.
  virtual void LayerCommand(std::string_view mode, std::string_view argument) = 0;  // "gra", "clrb"
  virtual void RedrawScreen() = 0;
  virtual void PlayVoiceTag(std::string_view name) = 0;
  // Every command the interpreter does not run itself; returns 0, 1 or 2.
  virtual int ExecuteOtherCommand(const CommandMatch& match, std::string_view line) = 0;
  virtual void ReturnAtTopLevel() = 0;  // "end" at depth 0: back to the viewer or next scene
  virtual void EndAutoAndSkip(bool forced) = 0;
  virtual void RefreshMenus() = 0;  // S0 or S28 changed
  virtual void RefreshQuickButtons() = 0;
  virtual void ResetSpriteMovement() = 0;  // "gameinit"
  // "gameclr": adds one to the stored play-through count and returns the new count.
  virtual int32_t IncrementClearCount() = 0;
  virtual void WriteGlobalData() = 0;
  virtual void CloseMainWindow() = 0;
  virtual void OpenDocument(std::string_view address) = 0;
  virtual void ReportConversionError(std::string_view message) = 0;
};

struct InterpreterContext {
  InterpreterState& state;
  RunState& run;
  int32_t& autoSpeed;
  VariableState& vars;
  RandomGenerator& random;
  DeveloperErrorLog& log;
  InterpreterHost& host;
};

// One interpreter step: runs lines of the main script until one has to wait. A script that
// jumps in a circle without waiting is cut into steps of kMaxLinesPerStep lines, so the
// engine stays responsive.
void RunInterpreterStep(InterpreterContext& ctx);
constexpr int kMaxLinesPerStep = 100000;

// Runs one command line; 0 go on, 1 end the step, 2 run the rewritten line buffer again.
int ExecuteCommand(InterpreterContext& ctx, const CommandMatch& match, std::string_view line);

// Leaves the innermost call: reloads the caller and continues at its return position. False
// at depth 0.
bool ReturnFromCall(InterpreterContext& ctx);

// Runs an assignment list, reporting a number-conversion failure instead of throwing.
void RunAssignments(InterpreterContext& ctx, std::string_view text);

}  // namespace qe
