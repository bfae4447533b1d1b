// The demo's transition gallery through `qe run`: at the stop of every kind the window shows
// the kind's own picture above the message window, and so does the display frame (kind 0
// leaves the screen alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

constexpr int kKinds = 23;
constexpr int kSceneRows = 410;  // rows above the message window

BgrPicture Png(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path);
  Result<BgrPicture> read =
      ReadPng(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_TRUE(read.ok()) << path;
  return read.ok() ? std::move(*read) : BgrPicture{};
}

// Rows of `got` above the message window that differ from `want`.
int DifferentRows(const BgrPicture& got, const BgrPicture& want) {
  if (got.width != 800 || want.width != 800 || got.height < kSceneRows ||
      want.height < kSceneRows) {
    return kSceneRows;
  }
  int rows = 0;
  for (size_t y = 0; y < kSceneRows; ++y) {
    const size_t at = y * 800 * 3;
    if (!std::equal(got.pixels.begin() + at, got.pixels.begin() + at + 800 * 3,
                    want.pixels.begin() + at)) {
      ++rows;
    }
  }
  return rows;
}

TEST(DemoTransitions, EveryKindEndsOnItsNewPicture) {
  TempDir out, config;
  std::string events;
  for (int i = 0; i < kDemoStops; ++i) {
    const std::string stem = (out.path() / ("s" + std::to_string(i))).string();
    if (i > 0) events += "click 400 300\n";
    events += "until-stop 10000\nstate " + stem + ".json\nshot " + stem + "w.png\nframe " + stem +
              "f.png\n";
  }
  const std::string script = out.Write("gallery.events", events);
  ASSERT_EQ(RunProgram({QE_TOOL, "run", std::string(QE_BINARY_DIR) + "/demo", "--events", script},
                       std::chrono::seconds(300), ConfigEnv(config)),
            0);
  std::vector<std::string> dumps;
  for (int i = 0; i < kDemoStops; ++i) {
    dumps.push_back(ReadFile(out.path() / ("s" + std::to_string(i) + ".json")));
  }
  const std::vector<nlohmann::json> stops = ParseStops(dumps);
  int previous_stop = -1;
  for (int kind = 0; kind < kKinds; ++kind) {
    SCOPED_TRACE(kind);
    const int stop = StopShowing(stops, "切り替え " + std::to_string(kind) + "：");
    ASSERT_GE(stop, 0);
    EXPECT_GT(stop, previous_stop);  // the kinds in order, one stop each
    previous_stop = stop;
    char name[16];
    std::snprintf(name, sizeof name, "AKIND%02d", kind);
    EXPECT_EQ(stops[stop]["layers"]["background"], name);
    const BgrPicture want = Png(std::filesystem::path(QE_BINARY_DIR) / "demo-src" / "gra" /
                                (std::string(name) + ".png"));
    const std::string stem = "s" + std::to_string(stop);
    const int display_rows = DifferentRows(Png(out.path() / (stem + "f.png")), want);
    const int window_rows = DifferentRows(Png(out.path() / (stem + "w.png")), want);
    if (kind == 0) {
      // The number 0 changes the layer without an update: the old picture stays.
      EXPECT_GT(display_rows, 0);
      EXPECT_GT(window_rows, 0);
    } else {
      EXPECT_EQ(display_rows, 0);
      EXPECT_EQ(window_rows, 0);
    }
  }
}

}  // namespace
}  // namespace qe::testing
