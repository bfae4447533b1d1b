// The interpreter step: fetches lines of the main script, dispatches them by kind and prints
// text lines character by character with their inline markup.
#include <algorithm>
#include <cstring>
#include <string>

#include "script/conversion_error.h"
#include "script/expression.h"
#include "script/interpreter.h"
#include "script/line_class.h"
#include "script/script_faults.h"
#include "script/system_variables.h"
#include "script/text_pacing.h"

namespace qe {
namespace {

enum class Flow { kNextLine, kEndStep };

constexpr int kNicknameFlag = 28;

bool Skipping(const InterpreterContext& ctx) {
  return ctx.run.skipLevel != 0;
}

// A stop at the end of a page or at a click mark.
void BeginStop(InterpreterContext& ctx, int wait_kind) {
  ctx.run.waitKind = wait_kind;
  ctx.run.autoWaitTicks = ComputeAutoWait(ctx.host.CharsOnPage(), AutoSpeedInUse(ctx.autoSpeed));
  ctx.state.clickThrough = false;
}

// Copies the next line of the main script into the line buffer. False at the script's end.
bool FetchLine(InterpreterContext& ctx) {
  InterpreterState& st = ctx.state;
  ScriptBuffer& main = ctx.scripts.main;
  const std::string_view script = main.Loaded();
  const size_t pos = static_cast<size_t>(main.pos);
  ctx.scripts.lineStart = main.pos;
  if (pos >= script.size()) return false;
  size_t nul = script.find('\0', pos);
  if (nul == std::string_view::npos) nul = script.size();
  // A line longer than the buffer keeps its first 2,047 bytes; the rest is skipped.
  st.SetLine(script.substr(pos, nul - pos));
  main.pos = static_cast<int32_t>(nul < script.size() ? nul + 1 : script.size());
  ctx.work += 1 + static_cast<int64_t>(nul - pos) / kBytesPerWorkUnit;
  return true;
}

// Moves the read position to the result of a forward search, counting the bytes passed.
void SkipTo(InterpreterContext& ctx, int32_t target) {
  ScriptBuffer& main = ctx.scripts.main;
  const int32_t end = std::min(target, main.size);
  if (end > main.pos) ctx.work += (end - main.pos) / kBytesPerWorkUnit;
  main.pos = target;
}

// False when the expression could not be evaluated (the failure is reported).
bool ExpandNumber(InterpreterContext& ctx, std::string_view expression) {
  ReportIndexOutOfRange(ctx, expression);
  try {
    ExpressionContext expr{ctx.vars, ctx.random, ctx.log};
    ctx.state.expansion.Set(std::to_string(Evaluate(expression, expr)));
    return true;
  } catch (const ConversionError& e) {
    ReportConversionError(ctx, e);
    return false;
  }
}

int RunTagCommand(InterpreterContext& ctx, Command command, std::string_view argument) {
  return ctx.commands.Run(
      {.command = command, .line = {}, .argument = argument, .quick = false, .fromTag = true});
}

enum class TagFlow { kGoOn, kEndStep, kEndLine };

// Runs an inline tag and says how the text line goes on.
TagFlow RunInlineTag(InterpreterContext& ctx, const InlineTag& tag) {
  InterpreterState& st = ctx.state;
  switch (tag.kind) {
    case InlineTagKind::kGra:
      RunTagCommand(ctx, Command::kGra, tag.argument);
      break;
    case InlineTagKind::kNormalText:
    case InlineTagKind::kLargeText:
      ctx.host.SetLargeText(tag.kind == InlineTagKind::kLargeText);
      break;
    case InlineTagKind::kColour:
      ctx.host.SetColourTag(tag.number);
      break;
    case InlineTagKind::kWait:
      if (!Skipping(ctx)) ctx.run.waitTicks = tag.number > 0 ? tag.number : 0;
      return TagFlow::kEndStep;
    case InlineTagKind::kVoice:
      ctx.host.PlayVoiceTag(tag.argument);
      break;
    case InlineTagKind::kClrb:
      // The layer subsystem redraws the screen after a tag's clrb.
      RunTagCommand(ctx, Command::kClrb, tag.argument);
      break;
    case InlineTagKind::kDelay:
      st.speedTag = tag.number > 0 ? tag.number : 0;
      break;
    case InlineTagKind::kExpression:
      // A number that cannot be converted ends the text line there, as in assignments.
      if (!ExpandNumber(ctx, tag.argument)) return TagFlow::kEndLine;
      break;
    case InlineTagKind::kNameVariable:
      if (tag.number >= 0 && tag.number < VariableState::kNameCount) {
        st.expansion.Set(ctx.vars.Name(tag.number));
      }
      break;
    case InlineTagKind::kUnknown:
      break;
  }
  return TagFlow::kGoOn;
}

// Prints the current text line from the line position until the line ends or the step must
// end.
Flow RunTextLine(InterpreterContext& ctx) {
  InterpreterState& st = ctx.state;
  InterpreterHost& host = ctx.host;
  for (;;) {
    std::string_view ch;
    if (st.expansion.Pending()) {
      ch = st.expansion.NextCharacter();
      host.AppendLog(ch);
    } else {
      const std::string_view line = st.Line();
      const size_t p = st.linePos;
      if (p >= line.size()) {
        ctx.vars.S(sysvar::kLineEnd) = 0;
        host.EndLogEntry();
        st.needLine = true;
        host.EndTextRow();
        st.nameLine = false;
        return Skipping(ctx) ? Flow::kNextLine : Flow::kEndStep;
      }
      const char c = line[p];
      if (c == '%') {
        const PercentWait wait = ParsePercentWait(line, p);
        st.linePos = wait.next;
        if (!Skipping(ctx)) ctx.run.waitTicks = wait.ticks;
        return Flow::kEndStep;
      }
      if (c == '[') {
        const InlineTag tag = ParseInlineTag(line, p);
        st.linePos = tag.next;
        const TagFlow flow = RunInlineTag(ctx, tag);
        if (flow == TagFlow::kEndLine) {
          st.needLine = true;
          return Flow::kEndStep;
        }
        if (tag.ended_at_line_end) st.needLine = true;
        if (flow == TagFlow::kEndStep) return Flow::kEndStep;
        if (tag.ended_at_line_end) return Flow::kNextLine;
        continue;
      }
      if (c == '<') {
        const RubyText ruby = CollectRuby(line, p);
        host.DrawRuby(ruby.text);
        st.linePos = ruby.next;
        if (ruby.ended_at_line_end) {
          st.needLine = true;
          return Flow::kNextLine;
        }
        continue;
      }
      switch (TextMarkAt(line, p)) {
        case TextMark::kPageEnd:
          host.EndLogEntry();
          BeginStop(ctx, 1);
          st.needLine = true;
          return Flow::kEndStep;
        case TextMark::kNewPage:
          host.EndLogEntry();
          host.NewPage();
          st.needLine = true;
          return Flow::kEndStep;
        case TextMark::kClickWait:
          BeginStop(ctx, 2);
          if (p != 0) {
            st.linePos = p + 2;
          } else {
            st.needLine = true;
          }
          return Flow::kEndStep;
        case TextMark::kNameReference: {
          const int digit = NameReferenceDigit(line, p);
          st.expansion.Set(
              NameReferenceText(digit, ctx.vars.names, ctx.vars.flagsF.Test(kNicknameFlag)));
          st.linePos = p + kNameReferenceLength;
          continue;
        }
        case TextMark::kNone:
          break;
      }
      const bool two_bytes = IsLeadByte(static_cast<uint8_t>(c)) && p + 1 < line.size();
      ch = line.substr(p, two_bytes ? 2 : 1);
      st.linePos = p + ch.size();
      if (!(two_bytes &&
            IsUnloggedCharacter(static_cast<uint8_t>(ch[0]), static_cast<uint8_t>(ch[1])))) {
        host.AppendLog(ch);
      }
    }
    host.PutCharacter(ch);
    const CharacterPace pace = PaceAfterCharacter({.name_line = st.nameLine,
                                                   .speed_tag = st.speedTag,
                                                   .click_through = st.clickThrough,
                                                   .skipping = Skipping(ctx),
                                                   .char_by_char = st.charByChar,
                                                   .auto_speed = ctx.autoSpeed});
    if (pace.end_step) {
      ctx.run.waitTicks = pace.wait_ticks;
      return Flow::kEndStep;
    }
  }
}

Flow RunSpeakerLine(InterpreterContext& ctx) {
  InterpreterState& st = ctx.state;
  const bool novel = ctx.vars.S(sysvar::kNovelMode) != 0;
  if (!ctx.host.WindowOpen() && !novel) ctx.host.NewPage();
  if (novel) {
    st.nameLine = true;
    st.needLine = false;
    st.linePos = 1;
    return RunTextLine(ctx);
  }
  st.speakerName = SpeakerNameOf(st.Line(), ctx.vars.names, kSpeakerNameMaxBytes);
  ctx.host.AppendLog(st.speakerName);
  ctx.host.EndLogEntry();
  ctx.host.ShowSpeakerName(st.speakerName);
  return Flow::kNextLine;
}

// Executes the line in the line buffer from its start.
Flow RunLine(InterpreterContext& ctx) {
  InterpreterState& st = ctx.state;
  InterpreterHost& host = ctx.host;
  const std::string_view line = st.Line();
  switch (ClassifyLine(line)) {
    case LineClass::kBlank:
      host.CursorDown();
      return Flow::kNextLine;
    case LineClass::kAssignment:
      RunAssignments(ctx, line.substr(1));
      return Flow::kNextLine;
    case LineClass::kLabel:
    case LineClass::kComment:
    case LineClass::kBlockEnd:
      return Flow::kNextLine;
    case LineClass::kPlainStop:
      host.EndLogEntry();
      BeginStop(ctx, 5);
      st.needLine = true;
      return Flow::kEndStep;
    case LineClass::kClickStopRecord:
      if (Skipping(ctx)) return Flow::kNextLine;
      BeginStop(ctx, 2);
      st.needLine = true;
      host.RecordPage();
      return Flow::kEndStep;
    case LineClass::kPageStop:
    case LineClass::kPageStopKeepVoice:
      host.EndLogEntry();
      BeginStop(ctx, ClassifyLine(line) == LineClass::kPageStop ? 1 : 4);
      st.needLine = true;
      host.RecordPage();
      return Flow::kEndStep;
    case LineClass::kSpeaker:
      return RunSpeakerLine(ctx);
    case LineClass::kNamedBlockStart: {
      const ScriptBuffer& main = ctx.scripts.main;
      const int32_t end = FindBlockEnd(main.Loaded(), main.pos, line.substr(2));
      if (end == kSearchNotFound) {
        const std::string_view name = line.substr(2);
        ctx.log.Add(
            ScriptFaultEntry(ctx.scripts, UnclosedBlockFault(name.substr(0, name.find('(')))));
      }
      SkipTo(ctx, end);
      return Flow::kNextLine;
    }
    case LineClass::kBlockStart: {
      const ScriptBuffer& main = ctx.scripts.main;
      const int32_t end = FindLineStart(main.Loaded(), main.pos, '}');
      if (end == kSearchNotFound)
        ctx.log.Add(ScriptFaultEntry(ctx.scripts, UnclosedBlockFault("")));
      SkipTo(ctx, end);
      return Flow::kNextLine;
    }
    case LineClass::kCommand: {
      const auto match = MatchCommand(line);
      if (!match) {
        // Skipped, as the engine always did; the authors find it in the error log.
        ctx.log.Add(ScriptFaultEntry(
            ctx.scripts, UnknownCommandFault(line.substr(0, line.find_first_of(" \t")))));
        return Flow::kNextLine;
      }
      const int result = ExecuteCommand(ctx, *match, line);
      if (result == 0) return Flow::kNextLine;
      if (result == 1) return Flow::kEndStep;
      // 2: the command replaced the line buffer with a shorter line; run that one.
      return RunLine(ctx);
    }
    case LineClass::kText:
      st.needLine = false;
      st.linePos = 0;
      return RunTextLine(ctx);
  }
  return Flow::kNextLine;
}

}  // namespace

void InterpreterState::SetLine(std::string_view text) {
  lineLength = text.size() < kLineBufferSize ? text.size() : kLineBufferSize - 1;
  // The text may be a part of the buffer itself (a conditional's rest moves to the front).
  std::memmove(line.data(), text.data(), lineLength);
  line[lineLength] = '\0';
  linePos = 0;
}

void ResetTextPacing(InterpreterState& state) {
  state.speedTag = 1;
  state.clickThrough = false;
}

void RunAssignments(InterpreterContext& ctx, std::string_view text) {
  ReportIndexOutOfRange(ctx, text);
  try {
    ExpressionContext expr{ctx.vars, ctx.random, ctx.log};
    if (ExecuteAssignments(text, expr).menuStateChanged) ctx.host.RefreshMenus();
  } catch (const ConversionError& e) {
    ReportConversionError(ctx, e);
  }
}

void ReportConversionError(InterpreterContext& ctx, const std::exception& error) {
  const ScriptStore& s = ctx.scripts;
  ctx.host.ReportConversionError(std::string(error.what()) + " (" + s.currentName + ", line " +
                                 std::to_string(LineNumberAt(s.main.Loaded(), s.lineStart)) + ")");
}

void ReportIndexOutOfRange(InterpreterContext& ctx, std::string_view text) {
  ReportIndexOutOfRange(ctx.log, ctx.scripts, text);
}

void RunInterpreterStep(InterpreterContext& ctx) {
  InterpreterState& st = ctx.state;
  // Developer trace: once a line is finished, the next one waits for a click, whatever the line
  // was (text, a false condition, a command that ends the step itself).
  auto line_done = [&](Flow flow) {
    if (st.traceMode && st.needLine) {
      ctx.run.sleepTicks = -1;
      return true;
    }
    return flow == Flow::kEndStep;
  };
  const int64_t started = ctx.host.NowMs();
  for (;;) {
    if (!st.needLine) {
      if (line_done(RunTextLine(ctx))) return;
      continue;
    }
    if (ctx.work >= kStepWorkBudget || ctx.host.NowMs() - started >= kStepTimeBudgetMs) return;
    st.nameLine = false;
    if (!FetchLine(ctx)) {
      // The end of a called script returns to its caller; at the top level the script idles.
      ReturnFromCall(ctx);
      return;
    }
    if (line_done(RunLine(ctx))) return;
  }
}

}  // namespace qe
