// The commands the interpreter runs itself: flow control, timing, text state and flags. Every
// other command goes to the handler its subsystem registered.
#include <algorithm>
#include <string>

#include "script/command_args.h"
#include "script/conversion_error.h"
#include "script/expression.h"
#include "script/interpreter.h"
#include "script/script_faults.h"
#include "script/script_number.h"
#include "script/system_variables.h"
#include "script/text_pacing.h"

namespace qe {
namespace {

std::string ScriptName(std::string_view name) {
  return std::string(CutAtCharacter(name, kScriptNameMaxBytes));
}

// Continues after `label` in the loaded script; nothing when it is not there, which the error
// log tells with `place`, the line that asked (by default the line being executed).
void JumpToLabel(InterpreterContext& ctx, std::string_view label, std::string place = {}) {
  // The lookup is charged to the step's budget: a label of 20 bytes costs 1 + 20/8 = 3 units.
  ctx.work += 1 + static_cast<int64_t>(label.size()) / kBytesPerWorkUnit;
  const int32_t target = FindLabel(ctx.scripts.main, label);
  // The read position stays as it is, so a script that was just loaded runs from its start.
  if (target < 0) {
    ctx.log.Add(MissingLabelFault(label) + (place.empty() ? ScriptFaultPlace(ctx.scripts) : place));
    return;
  }
  ctx.scripts.main.pos = target;
  ctx.state.needLine = true;
}

// Shared by Chain and Call. ReturnFromCall does not use it, so coming back from a call keeps the
// current text speed and wait state.
void EnterScript(InterpreterContext& ctx) {
  ResetTextPacing(ctx.state);
  ctx.host.ResetInterpreterWait();
  ctx.state.needLine = true;
}

int Chain(InterpreterContext& ctx, std::string_view argument) {
  const ScriptJump target = SplitScriptJump(argument);
  // Taken before the name and the buffer change; later it would describe the new script instead of
  // the line that asked.
  const std::string place = ScriptFaultPlace(ctx.scripts);
  // A chain gives up its callers: an `end` in the new script finds no frame and goes to
  // ReturnAtTopLevel.
  ctx.state.calls.Clear();
  ctx.scripts.currentName = ScriptName(target.name);
  EnterScript(ctx);
  if (!ctx.host.LoadMainScript(target.name)) ctx.log.Add(MissingScriptFault(target.name) + place);
  if (target.label) JumpToLabel(ctx, *target.label, place);
  return 1;
}

int Call(InterpreterContext& ctx, std::string_view argument) {
  const ScriptJump target = SplitScriptJump(argument);
  // A call beyond the stack's nine levels is refused; the script goes on.
  if (ctx.state.calls.full()) return 1;
  // Name and position are saved first, because LoadMainScript replaces the main buffer and sets
  // its position to 0.
  const std::string caller = ctx.scripts.currentName;
  const int32_t return_pos = ctx.scripts.main.pos;
  std::string name(target.name);
  // The script name can also come from a name variable, whose text then replaces the one in the
  // argument.
  if (const auto variable = CallNameVariable(argument)) name = ctx.vars.Name(*variable);
  const std::string place = ScriptFaultPlace(ctx.scripts);
  if (!name.empty() && ctx.host.LoadMainScript(name)) {
    // Pushed only once the script is loaded, so a failed call leaves no frame for a later `end` to
    // pop. An empty name is not tried at all and is logged as missing.
    ctx.state.calls.Push(caller, static_cast<uint32_t>(return_pos));
    ctx.scripts.currentName = ScriptName(name);
    EnterScript(ctx);
  } else {
    ctx.log.Add(MissingScriptFault(name) + place);
  }
  if (target.label) JumpToLabel(ctx, *target.label, place);
  return 1;
}

int If(InterpreterContext& ctx, std::string_view argument) {
  const IfSplit split = SplitIfArgument(argument);
  if (split.kind == IfRestKind::kInvalid) {
    // Only a missing ')' within the scan limit is logged; other malformed lines end the step
    // without an entry.
    if (argument.substr(0, kIfScanLimit).find(')') == std::string_view::npos) {
      ctx.log.Add(ScriptFaultEntry(ctx.scripts, UnclosedConditionFault()));
    }
    return 1;
  }
  bool holds = false;
  ReportIndexOutOfRange(ctx, split.condition);
  try {
    ExpressionContext expr{ctx.vars, ctx.random, ctx.log};
    holds = EvaluateCondition(split.condition, expr);
  } catch (const ConversionError& e) {
    ReportConversionError(ctx, e);
    // A condition that can't be read counts as not met: neither the rest of the line nor the jump
    // is carried out.
    return 1;
  }
  if (!holds) return 1;
  if (split.kind == IfRestKind::kLine) {
    // The rest of the line becomes the line buffer, and 2 tells the caller to run it as a line of
    // its own.
    ctx.state.SetLine(split.rest);
    return 2;
  }
  JumpToLabel(ctx, split.rest);
  return 1;
}

int ComputedJump(InterpreterContext& ctx, std::string_view argument) {
  // Without an argument the number comes from the system variable; an argument replaces it.
  int32_t n = ctx.vars.S(sysvar::kNamesChosen);
  if (!argument.empty()) {
    ReportIndexOutOfRange(ctx, argument);
    try {
      ExpressionContext expr{ctx.vars, ctx.random, ctx.log};
      n = Evaluate(argument, expr);
    } catch (const ConversionError& e) {
      ReportConversionError(ctx, e);
      return 0;
    }
  }
  ScriptBuffer& main = ctx.scripts.main;
  const size_t from = static_cast<size_t>(main.pos);
  const size_t target = ComputedJumpTarget(main.Loaded(), from, n);
  // Only a forward move is charged, by the bytes passed: from 100 to 900 costs 800/8 = 100 units.
  ctx.work += static_cast<int64_t>(target > from ? target - from : 0) / kBytesPerWorkUnit;
  main.pos = static_cast<int32_t>(target);
  ctx.state.needLine = true;
  return 0;
}

int Sleep(InterpreterContext& ctx, std::string_view argument) {
  // While skipping or with an auto speed in use there is no pause, and 0 lets the step go on.
  if (ctx.run.skipLevel != 0 || AutoSpeedInUse(ctx.autoSpeed) != 0) return 0;
  ctx.run.sleepTicks = SleepTicksFor(ArgumentNumber(argument));
  return 1;
}

int Mark(InterpreterContext& ctx, std::string_view argument) {
  const int32_t n = ArgumentNumber(argument);
  // Checked first, so that Test and Set see only valid mark numbers.
  if (!IsReadMarkNumber(n)) return 0;
  // Tested before it is set; the other way round every mark would look as if it had been read.
  if (ctx.vars.readMarks.Test(n)) {
    ctx.state.alreadyRead = true;
    return 0;
  }
  ctx.vars.readMarks.Set(n);
  // Unread text begins here, so a skip limited to seen text stops. The skip level and the system
  // variable that mirrors it are cleared together, then the buttons are redrawn to match.
  if (ctx.state.seenOnly) {
    ctx.state.alreadyRead = false;
    ctx.run.skipLevel = 0;
    ctx.vars.S(sysvar::kSkipState) = 0;
    ctx.host.RefreshQuickButtons();
  }
  return 0;
}

void ClearStoryState(VariableState& vars) {
  vars.flagsF.ClearAll();
  vars.ClearGeneralVariables();
}

}  // namespace

bool ReturnFromCall(InterpreterContext& ctx) {
  const auto frame = ctx.state.calls.Pop();
  if (!frame) return false;
  if (ctx.host.LoadMainScript(frame->script)) {
    // The saved position is capped at the size of the reloaded script: 5000 in a script of 3000
    // bytes becomes 3000, its end.
    ctx.scripts.main.pos = static_cast<int32_t>(
        std::min<uint32_t>(frame->return_pos, static_cast<uint32_t>(ctx.scripts.main.size)));
  }
  ctx.scripts.currentName = frame->script;
  ctx.state.needLine = true;
  // True even when the caller could not be loaded: the frame is used up, and `end` does not go on
  // to ReturnAtTopLevel.
  return true;
}

int ExecuteCommand(InterpreterContext& ctx, const CommandMatch& match, std::string_view line) {
  const std::string_view arg = line.substr(match.argument_offset);
  VariableState& vars = ctx.vars;
  switch (match.command) {
    case Command::kGo:
      JumpToLabel(ctx, arg);
      // 0 keeps the step running; the next line is fetched from the new position.
      return 0;
    case Command::kChain:
      return Chain(ctx, arg);
    case Command::kCall:
      return Call(ctx, arg);
    case Command::kEnd:
      if (!ReturnFromCall(ctx)) ctx.host.ReturnAtTopLevel();
      return 1;
    case Command::kIf:
      return If(ctx, arg);
    case Command::kCalc:
      RunAssignments(ctx, arg);
      return 0;
    case Command::kCjmp:
      return ComputedJump(ctx, arg);
    case Command::kSleep:
      return Sleep(ctx, arg);
    case Command::kString:
      // Text that does not parse as a name assignment is passed over without a log entry.
      if (const auto assignment = ParseNameAssignment(arg)) {
        vars.SetName(assignment->variable, assignment->text);
      }
      return 0;
    case Command::kMark:
      return Mark(ctx, arg);
    case Command::kBreak:
      ctx.host.EndAutoAndSkip(true);
      return 1;
    case Command::kTitle:
      ctx.state.saveTitle = std::string(CutAtCharacter(arg, kNameMaxBytes));
      return 0;
    case Command::kBackto:
      // Stores where the `backto` line itself starts, not the position after it.
      vars.S(sysvar::kBacktoLine) = ctx.scripts.lineStart;
      return 0;
    case Command::kRec:
      ClearStoryState(vars);
      ctx.state.recollectionStartScript = ctx.scripts.lastLoadedName;
      // A record state of 2 is kept together with its choice; any other state starts afresh at 1
      // with choice 0. The count restarts either way.
      if (vars.S(sysvar::kRecordState) != 2) {
        vars.S(sysvar::kRecordState) = 1;
        vars.S(sysvar::kRecordChoice) = 0;
      }
      vars.S(sysvar::kRecordCount) = 0;
      return 0;
    default:
      // The handler's return value is passed on unchanged, so it must follow the same 0, 1, 2
      // meaning.
      return ctx.commands.Run({.command = match.command,
                               .line = line,
                               .argument = arg,
                               .quick = match.quick,
                               .fromTag = false});
  }
}

}  // namespace qe
