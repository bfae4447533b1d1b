// Opening the backlog view with 200 stored lines and showing one scene-rewind snapshot, beside
// the 20 ms budget of one idle tick.
//   bench_views [FOLDER]   the game is packed into a new folder below FOLDER (default /tmp)
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/bench_game.h"
#include "bench/best_time.h"
#include "bench/goal.h"
#include "platform/file_io.h"
#include "platform/file_writer.h"
#include "platform/headless/headless_rig.h"
#include "shell/main.h"
#include "tools/lib/packer.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kRounds = 20;
constexpr double kFrameBudgetUs = 20000;

// 210 lines of text over a few pages, saving allowed, a window of five rows.
bool MakeGame(const std::string& root) {
  // Each step runs only if the one before it succeeded, so the folder is packed only once both
  // scripts are written. The settings folder lies outside /source and so stays out of the packed
  // game.
  qe::FileWriter& w = qe::SystemFileWriter();
  for (const char* folder : {"/source", "/source/scripts", "/source/gra", "/settings"}) {
    if (!w.MakeFolder(root + folder)) return false;
  }
  std::string script = "!S028=1\n@gra S102030,1\n";
  for (int i = 0; i < 210; ++i) {
    script += "line " + std::to_string(i) + " of the story, long enough to fill a row\n";
    if (i % 4 == 3) script += "\\\n";
  }
  script += "end\n\\\n";
  return qe::WriteFileAtomically(root + "/source/scripts/_config.s",
                                 "FONT_NAME:IPAGothic\nTXW_OFS_X:0\nTXW_OFS_Y:440\n"
                                 "TXW_SIZE_X:800\nTXW_SIZE_Y:160\nMOJI_MAX_X:60\nMOJI_MAX_Y:5\n")
             .ok() &&
         qe::WriteFileAtomically(root + "/source/scripts/main.s", script).ok() &&
         qe::PackGameFolder(root + "/source", root + "/game").ok();
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::string> root = qe::bench::MakeGameFolder(argc, argv, "views", MakeGame);
  if (!root) return 1;
  qe::HeadlessRig rig(*root + "/settings");
  qe::TForm1 engine(rig.PlatformFor({.gameDir = *root + "/game"}));
  engine.FormCreate();
  engine.interp.charByChar = false;
  // Page after page until the store is full.
  for (int i = 0; i < 2000 && engine.backlog.count < qe::kBacklogLines; ++i) {
    // Each round is one idle tick, followed by a left click if the script is waiting. Clearing the
    // guard ticks keeps a guard from one round from reaching the next. The limit of 2000 rounds
    // ends the loop if the game stops making progress.
    engine.AppIdle();
    if (engine.run.waitKind != 0) engine.PBMouseDown(qe::MouseButton::kLeft, 400, 300);
    engine.run.clickGuardTicks = 0;
  }
  // The timings count only for a full store and at least three recorded pages, so anything less is
  // an error rather than a flattering figure.
  if (engine.backlog.count < qe::kBacklogLines || engine.pageHistory.counter < 3) {
    std::fprintf(stderr, "the game did not fill the backlog (%d lines, %d pages)\n",
                 engine.backlog.count, engine.pageHistory.counter);
    return 1;
  }

  // Opening and closing are timed as a pair, so each round starts with the view closed.
  const double openUs = BestMicroseconds(kRounds, [&] {
    engine.OpenBacklog();
    engine.CloseBacklog();
  });
  // The last timed round closed the view, so it is opened again, outside the timing, for the
  // wheel. The turns follow one another in the same open view.
  engine.OpenBacklog();
  const double scrollUs = BestMicroseconds(kRounds, [&] { engine.BacklogWheel(120); });
  engine.CloseBacklog();
  // Starting and ending the rewind stay outside the timing; each round shows the same snapshot,
  // number 0.
  engine.StartRewind();
  const double snapshotUs = BestMicroseconds(kRounds, [&] { engine.ShowRewindSnapshot(0); });
  engine.EndRewind();

  std::printf("%d backlog lines, %d pages recorded; best of %d rounds; one idle tick %.0f us\n",
              engine.backlog.count, engine.pageHistory.counter, kRounds, kFrameBudgetUs);
  std::printf("  open and close the backlog view     %9.0f us   %5.1f%% of the tick\n", openUs,
              100 * openUs / kFrameBudgetUs);
  std::printf("  one wheel turn in the view          %9.0f us   %5.1f%% of the tick\n", scrollUs,
              100 * scrollUs / kFrameBudgetUs);
  std::printf("  show one rewind snapshot            %9.0f us   %5.1f%% of the tick\n", snapshotUs,
              100 * snapshotUs / kFrameBudgetUs);
  // Only this figure has a goal: 5% of 20000 us is 1000 us.
  qe::bench::PrintGoal("opening and closing the backlog view at most 5% of the tick",
                       openUs <= 0.05 * kFrameBudgetUs);
  // With an error code, a failed removal does not throw and cannot spoil a finished run.
  std::error_code ignored;
  std::filesystem::remove_all(*root, ignored);
  return 0;
}
