// How long one interpreter step can take on scripts written to keep it busy, beside the 20 ms
// an idle tick may last, and what a label jump costs with the label index beside the scan of
// the whole script that a jump cost before the index. The step runs in skip mode against a
// host that only counts, so the time is the interpreter's own.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "script/interpreter.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kRounds = 5;
constexpr double kIdleTickUs = 20'000;

// Stands in for the game window while a step is timed. Nearly every call does nothing, and the
// fixed answers (window open, no characters on the page) keep the page looking empty however much
// text the script prints. Only PutCharacter leaves a trace, in chars.
class CountingHost : public qe::InterpreterHost {
 public:
  bool LoadMainScript(std::string_view) override { return false; }
  void ResetInterpreterWait() override {}
  void PutCharacter(std::string_view) override { ++chars; }
  void NewPage() override {}
  bool WindowOpen() const override { return true; }
  void CursorDown() override {}
  void EndTextRow() override {}
  int32_t CharsOnPage() const override { return 0; }
  void DrawRuby(std::string_view) override {}
  void ShowSpeakerName(std::string_view) override {}
  void SetLargeText(bool) override {}
  void SetColourTag(int32_t) override {}
  void AppendLog(std::string_view) override {}
  void EndLogEntry() override {}
  void RecordPage() override {}
  void PlayVoiceTag(std::string_view) override {}
  void ReturnAtTopLevel() override {}
  void EndAutoAndSkip(bool) override {}
  void RefreshMenus() override {}
  void RefreshQuickButtons() override {}
  void ReportConversionError(std::string_view) override {}
  long chars = 0;
};

// Ends each line with a NUL, so {":top", "*go top"} becomes 5 + 8 = 13 bytes. The NUL is added as
// a char; as a C string it would add nothing.
std::string Bytes(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + '\0';
  return out;
}

struct Case {
  const char* name;
  std::string script;
};

// Every script raises V001 and jumps back to :top, so none runs out of lines and a step has to end
// by itself. The lines vector is reused, and each assign drops the previous case's lines.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  std::vector<std::string> lines;
  for (int i = 0; i < 2000; ++i) lines.push_back(":L" + std::to_string(i));
  // :top comes after the 2,000 other labels, so a scan from the start passes them all before it
  // matches.
  lines.insert(lines.end(), {":top", "!V001=V001+1", "*go top"});
  cases.push_back({"2,000 labels, a jump to the last", Bytes(lines)});

  // The colon is inside the line, not at its start as in a label. With the NULs this puts 80,000
  // bytes ahead of :top.
  lines.assign(20000, "a:b");
  lines.insert(lines.end(), {":top", "!V001=V001+1", "*go top"});
  cases.push_back({"20,000 lines with a colon", Bytes(lines)});

  lines.assign({":top", "!V001=V001+1"});
  lines.insert(lines.end(), 120, std::string(2000, 'x'));
  lines.push_back("*go top");
  cases.push_back({"text lines of 2,000 bytes", Bytes(lines)});

  // The assignment comes before the brace, so V001 still counts when the block is skipped.
  lines.assign({":top", "!V001=V001+1", "{"});
  lines.insert(lines.end(), 120, std::string(2000, 'y'));
  lines.insert(lines.end(), {"}", "*go top"});
  cases.push_back({"a block of 240 KB skipped", Bytes(lines)});

  lines.assign({":top", "!V001=V001+1;V002=V001*3+V002/2;V003=V001%7"});
  lines.push_back("*go top");
  cases.push_back({"a tight loop of assignments", Bytes(lines)});

  // The 12-byte start grows by 28 bytes a time, so 71 additions make exactly 2,000 bytes and 72
  // assignments.
  std::string many = "!V001=V001+1";
  while (many.size() < 2000) many += ";V002=(V002+V001*3)/2-V003%7";
  lines.assign({":top", many, "*go top"});
  cases.push_back({"assignment lines of 2,000 bytes", Bytes(lines)});

  // 134 tags of 15 bytes after the x make 2,011 bytes, the first length not below 2,000.
  std::string tags = "x";
  while (tags.size() < 2000) tags += "[? V001*3+V002]";
  lines.assign({":top", "!V001=V001+1", tags, "*go top"});
  cases.push_back({"text lines full of expression tags", Bytes(lines)});
  return cases;
}

}  // namespace

int main() {
  std::printf("%-36s %12s %12s %14s %14s\n", "script", "step us", "of 20 ms", "jump us",
              "scan jump us");
  double longestUs = 0;
  for (const Case& c : Cases()) {
    // Built anew for each case, so a V001 above zero can only come from this case's script. The
    // rounds share it, so a later round carries on from the state the earlier one left.
    qe::InterpreterState state;
    qe::ScriptWaits run;
    run.skipLevel = 1;
    int32_t autoSpeed = 0;
    qe::VariableState vars;
    qe::RandomGenerator random;
    qe::DeveloperErrorLog log;
    qe::ScriptStore store;
    qe::CommandRegistry commands;
    CountingHost host;
    if (qe::StoreScriptEntry(store, qe::kMainScript, qe::NegateScriptBytes(c.script)) !=
        qe::StoreResult::kStored) {
      std::fprintf(stderr, "%s: does not fit the script buffer\n", c.name);
      return 1;
    }
    const double stepUs = BestMicroseconds(kRounds, [&] {
      qe::InterpreterContext ctx{state, run, autoSpeed, vars, random, log, store, commands, host};
      qe::RunInterpreterStep(ctx);
    });
    if (vars.V(1) == 0) {
      std::fprintf(stderr, "%s: the script did not run\n", c.name);
      return 1;
    }
    // One jump to "top": through the index, and by scanning the script from its top.
    constexpr int kJumps = 200;
    // The index adds its positions and the scan subtracts its own, over equal rounds and jumps. A
    // label both find at 80,000 adds and removes the same total, leaving zero; a steady difference
    // between them does not cancel.
    int32_t found = 0;
    const double indexUs = BestMicroseconds(kRounds,
                                            [&] {
                                              for (int i = 0; i < kJumps; ++i)
                                                found += qe::FindLabel(store.main, "top");
                                            }) /
                           kJumps;
    const double scanUs = BestMicroseconds(kRounds,
                                           [&] {
                                             // Passing the loaded bytes instead of the script
                                             // object selects the FindLabel that scans.
                                             for (int i = 0; i < kJumps; ++i)
                                               found -= qe::FindLabel(store.main.Loaded(), "top");
                                           }) /
                          kJumps;
    if (found != 0) {
      std::fprintf(stderr, "%s: the index and the scan disagree\n", c.name);
      return 1;
    }
    std::printf("%-36s %12.0f %11.1f%% %14.3f %14.3f\n", c.name, stepUs,
                100.0 * stepUs / kIdleTickUs, indexUs, scanUs);
    // The goal is judged on the slowest case. Missing it leaves the exit status at 0; status 1
    // means a script did not fit or run, or the lookups disagreed.
    longestUs = std::max(longestUs, stepUs);
  }
  qe::bench::PrintGoal("every step within the 20 ms of an idle tick", longestUs <= kIdleTickUs);
  return 0;
}
