// The Qt host's CPU while the demo waits at its first text stop, in a window (SMode=0) and in
// full screen (SMode=1) on a 1920x1080 X display (Xvfb): full screen must idle as cheaply as
// the window. The player runs as its own process; its CPU time (user + system, from wait4) is
// taken after a short and after a long stay, so that start-up and closing cancel out:
// idle CPU per second = (cpu(long) - cpu(short)) / (long - short).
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

constexpr auto kShortStay = 2s;
constexpr auto kLongStay = 8s;
constexpr int kRounds = 3;
constexpr double kGoal = 1.25;

// Plays the demo with the screen mode for `stay`, then ends it; the player's CPU seconds, or
// nothing when it did not start or ended by itself.
std::optional<double> CpuSeconds(int screenMode, std::chrono::milliseconds stay) {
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
  std::this_thread::sleep_for(stay);
  const double seconds = qe::testing::TerminateAndTakeCpuSeconds(pid);
  if (seconds < 0) return std::nullopt;
  return seconds;
}

// Idle CPU milliseconds per second of wall time in the window and in full screen: the median of
// the rounds, as the CPU times are counted in scheduler ticks and other work on the machine
// disturbs some. Each round takes both modes, so that a change in the machine's load falls on
// both alike.
std::optional<std::array<double, 2>> IdleMsPerSecond() {
  std::array<std::vector<double>, 2> rounds;
  const double span = std::chrono::duration<double>(kLongStay - kShortStay).count();
  for (int round = 0; round < kRounds; ++round) {
    for (int mode = 0; mode < 2; ++mode) {
      const std::optional<double> brief = CpuSeconds(mode, kShortStay);
      const std::optional<double> longer = CpuSeconds(mode, kLongStay);
      if (!brief || !longer) return std::nullopt;
      rounds[mode].push_back(std::max(0.0, *longer - *brief) * 1000 / span);
    }
  }
  std::array<double, 2> medians{};
  for (int mode = 0; mode < 2; ++mode) {
    std::sort(rounds[mode].begin(), rounds[mode].end());
    medians[mode] = rounds[mode][rounds[mode].size() / 2];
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
  const std::optional<std::array<double, 2>> idle = IdleMsPerSecond();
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
