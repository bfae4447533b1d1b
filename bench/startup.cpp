// `qe run` from its start to the first picture presented (the first idle tick shows the black
// scene), beside starting /bin/true: the cost of loading the program, opening the game and
// running the start-up sequence. Both are started the same way, through the shell.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/best_time.h"
#include "platform/file_io.h"
#include "platform/file_writer.h"
#include "platform/headless/png_writer.h"
#include "tools/lib/packer.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kRounds = 15;
constexpr double kGoal = 20;

// A game of one script and one picture, as small as a game that starts without complaint.
bool MakeGame(const std::string& root) {
  qe::FileWriter& w = qe::SystemFileWriter();
  for (const char* folder : {"/source", "/source/scripts", "/source/gra"}) {
    if (!w.MakeFolder(root + folder)) return false;
  }
  const std::vector<uint8_t> grey(8 * 8 * 3, 128);
  return qe::WritePngFromBgr(root + "/source/gra/A01.png", grey.data(), 8, 8, 24).ok() &&
         qe::bench::WriteText(root + "/source/scripts/_config.s",
                              "MAKER_REG:Software\\qengine\\Bench\nGAME_ID:BENCH\n") &&
         qe::bench::WriteText(root + "/source/scripts/main.s", "@gra A01\n\\\n") &&
         qe::bench::WriteText(root + "/first.events", "run 1\n") &&
         qe::PackGameFolder(root + "/source", root + "/game").ok();
}

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / "qe-bench-XXXXXX").string();
  if (!mkdtemp(dir.data()) || !MakeGame(dir)) return 1;
  const std::string run = std::string(QE_TOOL) + " run " + dir + "/game --events " + dir +
                          "/first.events >/dev/null 2>&1";
  int failures = 0;
  const double oursUs =
      BestMicroseconds(kRounds, [&] { failures += std::system(run.c_str()) != 0; });
  const double trueUs =
      BestMicroseconds(kRounds, [&] { failures += std::system("/bin/true") != 0; });
  std::filesystem::remove_all(dir);
  if (failures != 0) {
    std::fprintf(stderr, "a run failed\n");
    return 1;
  }
  std::printf("reference: start /bin/true                   %10.1f us\n", trueUs);
  std::printf("ours: qe run to the first presented frame    %10.1f us\n", oursUs);
  std::printf("ratio ours / reference                       %10.1f\n", oursUs / trueUs);
  std::printf("goal: at most %.0fx                            %s\n", kGoal,
              oursUs / trueUs <= kGoal ? "met" : "NOT met");
  return 0;
}
