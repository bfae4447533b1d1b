// The Qt host's CPU while the demo waits at its first text stop, in a window (SMode=0) and in
// full screen (SMode=1) on a 1920x1080 X display (Xvfb): full screen must idle as cheaply as
// the window. The player runs as its own process; the time its threads ran on a processor
// (the scheduler's nanosecond count) is read once it has settled and again after a long stay
// in the same process, so neither start-up nor closing falls in the figure:
// idle CPU per second = (ran(settled + stay) - ran(settled)) / stay.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/goal.h"
#include "tests/shell/test_display.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kSettle = 3s;
constexpr auto kStay = 10s;
constexpr int kRounds = 5;
constexpr double kGoal = 1.25;

// Plays the demo with the screen mode, lets it settle at its first stop and measures its idle
// CPU over the stay, in ms per second; nothing when it did not start or ended by itself.
std::optional<double> IdleMsPerSecond(int screenMode) {
  // A fresh copy of the demo each time: closing the player writes its records into the game's
  // folder, and each run starts as the first.
  const qe::testing::TempDir config;
  const fs::path game = config.path() / "demo";
  std::error_code copied;
  fs::copy(fs::path(QE_BINARY_DIR) / "demo", game, fs::copy_options::recursive, copied);
  if (copied) {
    std::fprintf(stderr, "cannot copy the demo: %s\n", copied.message().c_str());
    return std::nullopt;
  }
  qe::testing::TempDir::WriteTo(config.path() / "qengine" / "Software" / "qengine" / "Demo.ini",
                                "[DEMO]\nSMode=" + std::to_string(screenMode) + "\n");
  const qe::testing::ProcessId pid = qe::testing::Spawn(
      {QE_PLAY, game.string()}, {"XDG_CONFIG_HOME=" + config.str(), "SDL_AUDIODRIVER=dummy"});
  if (pid < 0) return std::nullopt;
  std::this_thread::sleep_for(kSettle);
  const double settled = qe::testing::RunSecondsSoFar(pid);
  std::this_thread::sleep_for(kStay);
  const double stayed = qe::testing::RunSecondsSoFar(pid);
  // Still running: it had not ended by itself during the stay.
  if (qe::testing::TerminateAndTakeCpuSeconds(pid) < 0 || settled < 0 || stayed < settled) {
    return std::nullopt;
  }
  return (stayed - settled) * 1000 / std::chrono::duration<double>(kStay).count();
}

// Idle CPU milliseconds per second of wall time in the window and in full screen: the median of
// the rounds, as other work on the machine disturbs some. The rounds alternate which mode goes
// first, so that a change in the machine's load falls on both alike.
std::optional<std::array<double, 2>> MedianIdleMsPerSecond() {
  std::array<std::vector<double>, 2> rounds;
  for (int round = 0; round < kRounds; ++round) {
    for (int step = 0; step < 2; ++step) {
      const int mode = (round + step) % 2;
      const std::optional<double> idle = IdleMsPerSecond(mode);
      if (!idle) return std::nullopt;
      rounds[mode].push_back(*idle);
    }
  }
  std::array<double, 2> medians{};
  for (int mode = 0; mode < 2; ++mode) {
    std::sort(rounds[mode].begin(), rounds[mode].end());
    medians[mode] = rounds[mode][rounds[mode].size() / 2];
    std::printf("mode %d rounds:", mode);
    for (double ms : rounds[mode]) std::printf(" %.2f", ms);
    std::printf(" ms/s\n");
  }
  return medians;
}

}  // namespace

int main() {
  qe::testing::StartTestDisplay("1920x1080x24");
  if (!qe::testing::TestDisplayIsXvfb()) {
    std::printf("Xvfb could not start: the idle figures could not be taken\n");
    qe::testing::StopTestDisplay();
    return 0;
  }
  const std::optional<std::array<double, 2>> idle = MedianIdleMsPerSecond();
  qe::testing::StopTestDisplay();
  if (!idle) {
    std::fprintf(stderr, "the player did not start or did not stay open\n");
    return 1;
  }
  const double window = (*idle)[0], full = (*idle)[1];
  // A window that idles at no measurable CPU is counted as 0.1 ms a second.
  const double ratio = full / std::max(window, 0.1);
  std::printf("reference: idle CPU in a window (SMode=0)      %8.2f ms/s\n", window);
  std::printf("ours: idle CPU in full screen (SMode=1)        %8.2f ms/s\n", full);
  std::printf("ratio full screen / window                     %8.2f\n", ratio);
  qe::bench::PrintGoal("full screen idles at most 1.25x the window", ratio <= kGoal);
  return 0;
}
