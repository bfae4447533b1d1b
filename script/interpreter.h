// The script interpreter: state of the line being executed and the step that runs lines until
// one has to wait. The step works on the script store and the variables directly, reaches the
// message window and the text log through InterpreterHost, and hands the commands of other
// subsystems to the command registry, so it runs the same against the engine object and
// against a recording host in tests.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "devtools/error_log.h"
#include "script/call_stack.h"
#include "script/command_registry.h"
#include "script/command_table.h"
#include "script/random.h"
#include "script/script_store.h"
#include "script/script_waits.h"
#include "script/text_markup.h"
#include "script/variables.h"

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

// What the interpreter asks of the rest of the engine: loading scripts, the reset of the waits,
// text output and the text log, a few notifications, and the error display. Everything else
// it reaches directly (the script store, the variables) or through the command registry.
class InterpreterHost {
 public:
  virtual ~InterpreterHost() = default;

  // Loads a script into the main buffer of the script store (read position 0, labels
  // indexed); false when it does not exist.
  virtual bool LoadMainScript(std::string_view name) = 0;
  // waitKind, waitTicks, choiceMode and the text cursor (the whole reset of a script entry).
  virtual void ResetInterpreterWait() = 0;

  // Message window and text log.
  virtual void PutCharacter(std::string_view bytes) = 0;  // one character, 1 or 2 bytes
  virtual void NewPage() = 0;
  virtual bool WindowOpen() const = 0;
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
  virtual void PlayVoiceTag(std::string_view name) = 0;

  // Notifications.
  virtual void ReturnAtTopLevel() = 0;  // "end" at depth 0: back to the viewer or next scene
  virtual void EndAutoAndSkip(bool forced) = 0;
  virtual void RefreshMenus() = 0;  // S0 or S28 changed
  virtual void RefreshQuickButtons() = 0;

  // A number-conversion failure; the message names the script and the line.
  virtual void ReportConversionError(std::string_view message) = 0;

  // The engine's clock, for the step's time bound; a host without one never ends a step for
  // its time.
  virtual int64_t NowMs() { return 0; }
};

struct InterpreterContext {
  InterpreterState& state;
  ScriptWaits& run;
  int32_t& autoSpeed;
  VariableState& vars;
  RandomGenerator& random;
  DeveloperErrorLog& log;
  ScriptStore& scripts;
  const CommandRegistry& commands;
  InterpreterHost& host;
  // Work done in this step, in units of a short line; the step ends once it reaches
  // kStepWorkBudget.
  int64_t work = 0;
};

// One interpreter step: runs lines of the main script until one has to wait. A script that
// runs on without waiting is cut into steps of bounded work, so every idle tick returns in
// time whatever the script does: each line costs one unit plus one per kBytesPerWorkUnit of its
// length, and every search over the script one unit per kBytesPerWorkUnit bytes it passes.
// Lines that block (transitions, fades, `direct`) cost their time instead: once a step has
// run for kStepTimeBudgetMs it ends after its current line, so a loop of effects still lets
// the idle loop and a close request have their turn between them.
void RunInterpreterStep(InterpreterContext& ctx);
constexpr int64_t kStepWorkBudget = 50000;
constexpr int64_t kBytesPerWorkUnit = 8;
constexpr int64_t kStepTimeBudgetMs = 1000;

// Runs one command line; 0 go on, 1 end the step, 2 run the rewritten line buffer again.
int ExecuteCommand(InterpreterContext& ctx, const CommandMatch& match, std::string_view line);

// Leaves the innermost call: reloads the caller and continues at its return position. False
// at depth 0.
bool ReturnFromCall(InterpreterContext& ctx);

// Runs an assignment list, reporting a number-conversion failure instead of throwing.
void RunAssignments(InterpreterContext& ctx, std::string_view text);

// Reports a number-conversion failure of the line being executed, naming its script and line.
void ReportConversionError(InterpreterContext& ctx, const std::exception& error);
// An operand index in `text` that runs on into more digits (V1000) goes to the developer error
// log with the line's place; the text is evaluated as always.
void ReportIndexOutOfRange(InterpreterContext& ctx, std::string_view text);

}  // namespace qe
