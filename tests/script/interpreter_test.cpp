#include "script/interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter_test_host.h"
#include "platform/cp932.h"

namespace qe {
namespace {

using ::qe::testing::RecordingHost;

class InterpreterTest : public ::testing::Test {
 protected:
  InterpreterState state;
  ScriptWaits run;
  int32_t autoSpeed = 0;
  VariableState vars;
  RandomGenerator random;
  DeveloperErrorLog log;
  ScriptStore store;
  CommandRegistry commands;
  RecordingHost host{store};

  // Commands of other subsystems record their calls, as their handlers would receive them.
  void SetUp() override {
    for (Command c : {Command::kGra, Command::kClrb, Command::kSe}) {
      commands.Register(c, [this](const CommandCall& call) {
        host.events.push_back(std::string(kCommandTable[static_cast<int>(call.command)].keyword) +
                              "|" + std::string(call.argument) + "|" + std::string(call.line) +
                              (call.fromTag ? "|tag" : ""));
        return call.command == Command::kSe ? 1 : 0;
      });
    }
  }

  void Start(const std::vector<std::string>& lines, const std::string& name = "MAIN") {
    host.AddScript(name, lines);
    ASSERT_TRUE(host.LoadMainScript(name));
    store.currentName = name;
  }
  void Step() {
    InterpreterContext ctx{state, run, autoSpeed, vars, random, log, store, commands, host};
    RunInterpreterStep(ctx);
  }
  // Steps while only timed waits hold the script, as the idle loop and timer would.
  void StepPastTimedWaits(int steps) {
    for (int i = 0; i < steps; ++i) {
      run.waitTicks = 0;
      Step();
    }
  }
  bool Happened(const std::string& event) const {
    return std::find(host.events.begin(), host.events.end(), event) != host.events.end();
  }
};

TEST_F(InterpreterTest, RunsLinesUntilOneWaits) {
  Start({";comment", ":LABEL", "!V001=4", "", "Hello", "World"});
  Step();
  EXPECT_EQ(host.printed, "Hello/");  // the whole line in one step, then the step ends
  EXPECT_EQ(vars.V(1), 4);
  EXPECT_TRUE(Happened("cursor-down"));
  EXPECT_EQ(host.log, std::vector<std::string>({"Hello"}));
  Step();
  EXPECT_EQ(host.printed, "Hello/World/");
  Step();  // at the end of the top-level script the interpreter idles
  Step();
  EXPECT_EQ(host.printed, "Hello/World/");
}

TEST_F(InterpreterTest, StopLinesSetTheWaitKindAndAutoWait) {
  struct Case {
    const char* line;
    int wait_kind;
    bool records;
    bool ends_log;
  } const cases[] = {
      {"\\", 1, true, true}, {"~", 4, true, true}, {"=", 2, true, false}, {"+", 5, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    host.events.clear();
    host.log.clear();
    host.charsOnPage = 56;
    autoSpeed = 0;
    state.clickThrough = true;
    Start({c.line, "after"});
    Step();
    EXPECT_EQ(run.waitKind, c.wait_kind);
    EXPECT_EQ(run.autoWaitTicks, 56 / 28 + 2);
    EXPECT_FALSE(state.clickThrough);
    EXPECT_EQ(Happened("record-page"), c.records);
    EXPECT_EQ(host.log.size(), c.ends_log ? 1u : 0u);
    EXPECT_EQ(store.main.pos, 2);  // the next line waits for the stop to end
  }
}

TEST_F(InterpreterTest, SkipModeIgnoresRecordStopsAndPercentWaitsButNotWaitTags) {
  run.skipLevel = 1;
  Start({"=", "a%5b[wait 3]c", "d"});
  Step();
  EXPECT_EQ(run.waitKind, 0);
  EXPECT_EQ(host.printed, "a");  // a percent wait still ends the step, without waiting
  EXPECT_EQ(run.waitTicks, 0);
  Step();
  EXPECT_EQ(host.printed, "ab");  // the wait tag ends the step too
  EXPECT_EQ(run.waitTicks, 0);
  Step();
  EXPECT_EQ(host.printed, "abc/d/");  // skipping runs on past line ends
}

TEST_F(InterpreterTest, PercentWaits) {
  Start({"a%b%0c%12d"});
  Step();
  EXPECT_EQ(host.printed, "a");
  EXPECT_EQ(run.waitTicks, 10);
  StepPastTimedWaits(1);
  EXPECT_EQ(host.printed, "ab");
  EXPECT_EQ(run.waitTicks, 10);  // "%0" waits the default and prints the 0
  StepPastTimedWaits(1);
  EXPECT_EQ(host.printed, "ab0c");
  EXPECT_EQ(run.waitTicks, 12);
  StepPastTimedWaits(1);
  EXPECT_EQ(host.printed, "ab0cd/");
}

TEST_F(InterpreterTest, StopMarksInsideText) {
  const std::string black = "\x81\xA5", white = "\x81\xA4", geta = "\x81\xAC";
  Start({"ab" + black + "never", "c" + white + "never", geta + "never", "d" + geta + "e"});
  Step();
  EXPECT_EQ(host.printed, "ab");
  EXPECT_EQ(run.waitKind, 1);
  run.waitKind = 0;
  Step();
  EXPECT_EQ(host.printed, "abc");
  EXPECT_TRUE(Happened("new-page"));
  EXPECT_EQ(run.waitKind, 0);
  Step();  // the geta mark at the start ends its line once the click comes
  EXPECT_EQ(run.waitKind, 2);
  run.waitKind = 0;
  Step();
  EXPECT_EQ(host.printed, "abcd");
  EXPECT_EQ(run.waitKind, 2);
  run.waitKind = 0;
  Step();  // in the middle, the text after it prints after the click
  EXPECT_EQ(host.printed, "abcde/");
  EXPECT_EQ(host.log, std::vector<std::string>({"ab", "c", "de"}));
}

TEST_F(InterpreterTest, NameReferencesAndTheNicknameFlag) {
  vars.SetName(0, "Taro");
  vars.SetName(3, "Jiro");
  const std::string ref0 = "\x81\x90\x82\x4F", ref3 = "\x81\x90\x82\x52";
  Start({ref0 + "," + ref3 + ",[$ 0]", ref0 + "[$ 0]"});
  Step();
  EXPECT_EQ(host.printed, "Taro,Jiro,Taro/");
  vars.flagsF.Set(28);
  Step();
  EXPECT_EQ(host.printed, "Taro,Jiro,Taro/" + Sjis("へたれ") + "Taro/");
  EXPECT_EQ(host.log.back(), Sjis("へたれ") + "Taro");
}

TEST_F(InterpreterTest, InlineTagsReachTheirTargets) {
  vars.V(2) = 41;
  Start({"[gra BG01]x[2][col 5][cv V001]<" + Sjis("よ") + ">[clrb 1][? V002+1][1][nope]y"});
  Step();
  EXPECT_EQ(host.printed, "x42y/");
  EXPECT_EQ(host.log.back(), "x42y");
  const std::vector<std::string> expected = {
      "gra |BG01||tag",     "large",       "col 5", "voice V001",
      "ruby " + Sjis("よ"), "clrb|1||tag", "normal"};
  EXPECT_EQ(std::vector<std::string>(host.events.begin() + 1, host.events.end()), expected);
}

TEST_F(InterpreterTest, UnclosedTagOrRubyFinishesTheLine) {
  Start({"a[wait 4", "b<ruby", "c"});
  Step();
  EXPECT_EQ(host.printed, "a");  // the wait still ends the step; the line is over
  StepPastTimedWaits(1);
  EXPECT_EQ(host.printed, "abc/");  // no line end for the cut-off lines
}

TEST_F(InterpreterTest, CharacterByCharacterPacing) {
  state.charByChar = true;
  Start({"ab[delay 3]cd"});
  Step();
  EXPECT_EQ(host.printed, "a");
  EXPECT_EQ(run.waitTicks, 0);
  Step();
  EXPECT_EQ(host.printed, "ab");
  Step();
  EXPECT_EQ(host.printed, "abc");
  EXPECT_EQ(run.waitTicks, 2);
  state.clickThrough = true;  // a click prints the rest at once
  StepPastTimedWaits(1);
  EXPECT_EQ(host.printed, "abcd/");
}

TEST_F(InterpreterTest, SpeakerLines) {
  vars.SetName(1, "Hanako");
  Start({">" + Sjis("先生"), ">\x81\x90\x82\x50", "text"});
  Step();
  EXPECT_TRUE(Happened("new-page"));  // the window opens for a speaker
  EXPECT_TRUE(Happened("speaker " + Sjis("先生")));
  EXPECT_TRUE(Happened("speaker Hanako"));
  EXPECT_EQ(host.log, std::vector<std::string>({Sjis("先生"), "Hanako", "text"}));

  // Novel mode prints the name inline, without per-character delay.
  host.printed.clear();
  state.charByChar = true;
  vars.S(150) = 1;
  Start({">Ann", "x"});
  Step();
  EXPECT_EQ(host.printed, "Ann/");
}

TEST_F(InterpreterTest, BlocksAreSkipped) {
  Start({"{", "hidden", "}", "{:CASE", "hidden", "}", "}:CASE", "shown", "{", "no end"});
  Step();
  EXPECT_EQ(host.printed, "shown/");
  Step();
  EXPECT_EQ(host.printed, "shown/");  // an unclosed block runs to the end of the script
}

TEST_F(InterpreterTest, CommandsOfOtherSubsystemsGoToTheirHandlers) {
  Start({"*nosuch 1", "*bgx", "@GRA BG01", "*se S01", "done"});
  Step();  // the handler of "se" ends the step
  EXPECT_EQ(std::vector<std::string>(host.events.begin() + 1, host.events.end()),
            std::vector<std::string>({"gra |BG01|@GRA BG01", "se |S01|*se S01"}));
  EXPECT_EQ(host.printed, "");
  Step();
  EXPECT_EQ(host.printed, "done/");
}

TEST_F(InterpreterTest, CommandsNobodyOwnsKeepTheirUsualEffectOnTheStep) {
  // "select" ends the step, "spr" goes on; neither has a handler here.
  Start({"*spr 1", "a", "*select x", "b"});
  Step();
  EXPECT_EQ(host.printed, "a/");
  Step();
  EXPECT_EQ(host.printed, "a/");
  Step();
  EXPECT_EQ(host.printed, "a/b/");
}

TEST_F(InterpreterTest, GoAndConditionals) {
  Start({"*go SKIP", "never", ":SKIP", "*if (V001==0) *go NEXT", "never", ":NEXT",
         "*if (V001==0) !V002=7", "*if (V001==1) BAD", "*if (V001==0) GOOD", "never", ":BAD", "bad",
         ":GOOD", "good"});
  Step();
  EXPECT_EQ(vars.V(2), 7);
  EXPECT_EQ(host.printed, "");  // a false condition still ends the step
  Step();
  EXPECT_EQ(host.printed, "");  // a true one with a label jumps and ends the step
  Step();
  EXPECT_EQ(host.printed, "good/");
}

TEST_F(InterpreterTest, ComputedJump) {
  Start({"*cjmp V001", "{", "zero", "{", "one", "}", "after"});
  vars.V(1) = 1;
  Step();
  EXPECT_EQ(host.printed, "one/");
  Step();
  EXPECT_EQ(host.printed, "one/after/");

  host.printed.clear();
  vars.V(1) = 5;
  Start({"*cjmp V001", "{", "zero", "{", "one", "}", "after"});
  Step();
  EXPECT_EQ(host.printed, "after/");

  host.printed.clear();
  vars.S(6) = 0;  // without an expression the case is S6
  Start({"*cjmp", "{", "zero", "{", "one", "}", "after"});
  Step();
  EXPECT_EQ(host.printed, "zero/");
}

TEST_F(InterpreterTest, CallsAndReturns) {
  host.AddScript("SUB", {"in sub", "*call DEEP"});
  host.AddScript("DEEP", {"deep", "*end", "never"});
  Start({"*call SUB", "back"});
  Step();
  EXPECT_EQ(store.currentName, "SUB");
  EXPECT_EQ(state.calls.depth(), 1);
  EXPECT_TRUE(Happened("reset-wait"));
  Step();  // "in sub"
  Step();  // the call to DEEP, its text
  Step();
  EXPECT_EQ(host.printed, "in sub/deep/");
  EXPECT_EQ(state.calls.depth(), 2);
  Step();  // "*end" returns to SUB, which then ends without "end" and returns to MAIN
  EXPECT_EQ(store.currentName, "SUB");
  Step();
  EXPECT_EQ(store.currentName, "MAIN");
  EXPECT_EQ(state.calls.depth(), 0);
  Step();
  EXPECT_EQ(host.printed, "in sub/deep/back/");
  host.events.clear();
  Start({"*end", "x"});
  Step();
  EXPECT_TRUE(Happened("top-level-return"));
}

TEST_F(InterpreterTest, CallThroughAnEmptyNameVariableLoadsNothing) {
  Start({"*call $7", "still here"});
  Step();
  EXPECT_EQ(state.calls.depth(), 0);
  EXPECT_EQ(store.currentName, "MAIN");
  Step();
  EXPECT_EQ(host.printed, "still here/");

  vars.SetName(7, "SUB");
  host.AddScript("SUB", {"sub"});
  Start({"*call $7", "main"});
  Step();
  EXPECT_EQ(store.currentName, "SUB");
}

TEST_F(InterpreterTest, TenthNestedCallIsRefused) {
  host.AddScript("LOOP", {"*call LOOP", "inner"});
  Start({"*call LOOP", "outer"});
  for (int i = 0; i < 10; ++i) Step();  // nine calls enter, the tenth is refused
  EXPECT_EQ(state.calls.depth(), 9);
  EXPECT_EQ(host.printed, "");
  Step();  // the script goes on after the refused call
  EXPECT_EQ(host.printed, "inner/");
  Step();  // and its end returns one level
  EXPECT_EQ(state.calls.depth(), 8);
}

TEST_F(InterpreterTest, ChainReplacesTheScriptAndDropsCalls) {
  host.AddScript("NEXT", {"first", ":L", "labelled"});
  host.AddScript("SUB", {"*chain NEXT:L"});
  Start({"*call SUB"});
  Step();
  Step();
  EXPECT_EQ(store.currentName, "NEXT");
  EXPECT_EQ(state.calls.depth(), 0);
  Step();
  EXPECT_EQ(host.printed, "labelled/");
}

TEST_F(InterpreterTest, SleepTicks) {
  const std::pair<const char*, int> cases[] = {{"*sleep 29", -1}, {"*sleep 60", 2}};
  for (auto [line, ticks] : cases) {
    run.sleepTicks = 0;
    Start({line, "x"});
    Step();
    EXPECT_EQ(run.sleepTicks, ticks) << line;
    EXPECT_EQ(store.main.pos, std::string(line).size() + 1);
  }
  run.sleepTicks = 0;
  run.skipLevel = 1;
  host.printed.clear();
  Start({"*sleep 3000", "x"});
  Step();
  EXPECT_EQ(run.sleepTicks, 0);
  EXPECT_EQ(host.printed, "x/");
}

TEST_F(InterpreterTest, TraceModeWaitsForAClickAfterEveryLine) {
  state.traceMode = true;
  // An assignment, a text line, a false condition, a command that ends the step itself, a
  // handler's command, a label and an assignment: one line per click, each ending the same way.
  const std::vector<std::string> lines = {
      "!V001=1", "text", "*if (V001==0) never", "*sleep 1", "*se S01", ":L", "!V001=2"};
  Start(lines);
  int32_t line_start = 0;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    run.sleepTicks = 0;
    Step();
    EXPECT_EQ(store.lineStart, line_start);  // this line ran, and no other
    EXPECT_EQ(run.sleepTicks, -1);
    EXPECT_TRUE(state.needLine);
    line_start += static_cast<int32_t>(line.size()) + 1;
  }
  EXPECT_EQ(vars.V(1), 2);
  EXPECT_EQ(host.printed, "text/");
}

TEST_F(InterpreterTest, AScriptLoopingWithoutWaitingStillEndsEachStep) {
  Start({":TOP", "!V001=V001+1", "*go TOP"});
  Step();
  const int32_t first = vars.V(1);
  // Each round is two short lines and a label lookup: a few units of work.
  EXPECT_GT(first, kStepWorkBudget / 10);
  EXPECT_LE(first, kStepWorkBudget / 2);
  Step();
  EXPECT_NEAR(vars.V(1) - first, first, 1);
}

TEST_F(InterpreterTest, AStepEndsOnceItsLinesHaveTakenASecond) {
  // Every round runs an effect that blocks for 400 ms: a step ends after the line that took
  // it past a second, whatever work it has left.
  ASSERT_TRUE(commands.Register(Command::kBg, [this](const CommandCall&) {
    host.nowMs += 400;
    return 0;
  }));
  Start({":TOP", "!V001=V001+1", "*bg A01,1", "*go TOP"});
  Step();
  EXPECT_EQ(vars.V(1), 3);
  Step();
  EXPECT_EQ(vars.V(1), 6);
}

TEST_F(InterpreterTest, AStepEndsWhenItsSearchesHaveDoneTheirWork) {
  // Every round skips a block of 64 KB: the step ends after a few rounds, not thousands.
  const std::string filler(1000, 'x');
  std::vector<std::string> lines = {":TOP", "!V001=V001+1", "{"};
  for (int i = 0; i < 64; ++i) lines.push_back(filler);
  lines.insert(lines.end(), {"}", "*go TOP"});
  Start(lines);
  Step();
  const int64_t per_round = 64 * 1001 / kBytesPerWorkUnit;
  EXPECT_GE(vars.V(1), kStepWorkBudget / (per_round + 5));
  EXPECT_LE(vars.V(1), kStepWorkBudget / per_round + 1);
}

TEST_F(InterpreterTest, StateCommands) {
  vars.V(5) = 9;
  vars.flagsF.Set(3);
  vars.flagsT.Set(9000);
  vars.S(151) = 0;
  Start({"*string 2 Kumi", "*title Chapter 1", "*backto", "*rec"});
  Step();
  EXPECT_EQ(vars.Name(2), "Kumi");
  EXPECT_EQ(state.saveTitle, "Chapter 1");
  EXPECT_EQ(vars.S(10), static_cast<int32_t>(std::string("*string 2 Kumi").size() +
                                             std::string("*title Chapter 1").size() + 2));
  EXPECT_EQ(state.recollectionStartScript, "MAIN");
  EXPECT_EQ(vars.S(151), 1);
  EXPECT_EQ(vars.V(5), 0);  // "rec" clears the story state
  EXPECT_FALSE(vars.flagsF.Test(3));
  EXPECT_TRUE(vars.flagsT.Test(9000));
}

TEST_F(InterpreterTest, ReadMarks) {
  state.seenOnly = true;
  run.skipLevel = 2;
  vars.S(60) = 1;
  Start({"*mark 12", "*mark 12", "*mark 80001", "*break"});
  Step();
  EXPECT_TRUE(vars.readMarks.Test(12));
  EXPECT_EQ(run.skipLevel, 0);  // unread text stops skipping
  EXPECT_EQ(vars.S(60), 0);
  EXPECT_TRUE(state.alreadyRead);  // the second mark of the same number
  EXPECT_EQ(host.events,
            std::vector<std::string>({"load MAIN", "quick-buttons", "end-auto-skip forced"}));
}

std::vector<std::string> Errors(const std::vector<std::string>& events) {
  std::vector<std::string> errors;
  for (const std::string& e : events) {
    if (e.rfind("error ", 0) == 0) errors.push_back(e);
  }
  return errors;
}

TEST_F(InterpreterTest, ConversionErrorsAreReportedWithScriptAndLineAndTheScriptGoesOn) {
  Start({";", "!V0x1=3", "*calc V001=5", "ok"}, "intro");
  Step();
  EXPECT_EQ(vars.V(1), 5);
  const auto errors = Errors(host.events);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].ends_with("(intro, line 2)")) << errors[0];
  EXPECT_EQ(host.printed, "ok/");
}

TEST_F(InterpreterTest, AConversionErrorInAnExpressionTagEndsTheTextLine) {
  Start({"a[? V0x1]never", "next"});
  Step();
  EXPECT_EQ(host.printed, "a");
  EXPECT_EQ(Errors(host.events).size(), 1u);
  Step();
  EXPECT_EQ(host.printed, "anext/");
}

}  // namespace
}  // namespace qe
