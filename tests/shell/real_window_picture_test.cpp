// The real window under Xvfb: the demo opens on its first background, and the screen shows
// that picture's exact pixels (the view converts the engine's blue-green-red surface itself).
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

namespace fs = std::filesystem;

std::optional<BgrPicture> ReadPngFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  const std::string bytes = ReadFile(path);
  Result<BgrPicture> picture =
      ReadPng(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  if (!picture) return std::nullopt;
  return std::move(*picture);
}

// Whether `picture` appears whole somewhere on `screen`: its middle row locates it, then every
// row must match.
bool Shows(const BgrPicture& screen, const BgrPicture& picture) {
  const size_t row = static_cast<size_t>(picture.width) * 3;
  const int probe = picture.height / 2;
  const uint8_t* wanted = picture.pixels.data() + row * probe;
  for (int y = probe; y + (picture.height - probe) <= screen.height; ++y) {
    for (int x = 0; x + picture.width <= screen.width; ++x) {
      const uint8_t* at = screen.pixels.data() + (static_cast<size_t>(y) * screen.width + x) * 3;
      if (std::memcmp(at, wanted, row) != 0) continue;
      bool all = true;
      for (int r = 0; r < picture.height && all; ++r) {
        const uint8_t* s =
            screen.pixels.data() + (static_cast<size_t>(y - probe + r) * screen.width + x) * 3;
        all = std::memcmp(s, picture.pixels.data() + row * r, row) == 0;
      }
      if (all) return true;
    }
  }
  return false;
}

TEST(RealWindow, TheDemoOpensOnItsFirstBackgroundUnderXvfb) {
  const std::optional<BgrPicture> background =
      ReadPngFile(fs::path(QE_BINARY_DIR) / "demo-src" / "gra" / "ABG01.png");
  ASSERT_TRUE(background) << "the demo's generated background is missing";
  // The message window covers the rows from 410 down as soon as the first text arrives; the
  // scene above it shows the picture unchanged.
  BgrPicture scene_part = *background;
  scene_part.height = 410;
  scene_part.pixels.resize(static_cast<size_t>(scene_part.width) * scene_part.height * 3);

  TempDir dir;
  // A copy of the demo: the player's run writes its global data into its game folder, which
  // must stay as the build packed it for the other tests.
  const fs::path demo = dir.path() / "demo";
  fs::copy(fs::path(QE_BINARY_DIR) / "demo", demo, fs::copy_options::recursive);
  TempDir runtime;
  fs::permissions(runtime.path(), fs::perms::owner_all);
  // A display number nobody uses, so runs side by side do not meet.
  std::random_device random;
  std::string display;
  for (int tries = 0; tries < 100 && display.empty(); ++tries) {
    const int n = 300 + static_cast<int>(random() % 600);
    std::error_code ec;
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ec)) display = ":" + std::to_string(n);
  }
  ASSERT_FALSE(display.empty());
  ProcessId server = Spawn({"Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  ASSERT_GT(server, 0);
  struct End {
    ProcessId pid;
    ~End() {
      Terminate(pid);
      WaitFor(pid, std::chrono::seconds(10));
    }
  } end_server{server};
  const std::vector<std::string> game_env = {
      "DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "SDL_AUDIODRIVER=dummy",
      "XDG_RUNTIME_DIR=" + runtime.str(), "XDG_CONFIG_HOME=" + dir.str()};

  ProcessId game = -1;
  const fs::path shot = dir.path() / "screen.png";
  bool shown = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!shown && std::chrono::steady_clock::now() < deadline) {
    // The server is ready once a screenshot can be taken; then the game starts.
    const int taken = RunProgram({"import", "-display", display, "-window", "root", shot.string()},
                                 std::chrono::seconds(20));
    if (taken == 0 && game < 0) {
      game = Spawn({(demo / "qengine").string()}, game_env);
      ASSERT_GT(game, 0);
    } else if (taken == 0) {
      const std::optional<BgrPicture> screen = ReadPngFile(shot);
      shown = screen && Shows(*screen, scene_part);
    }
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  if (game > 0) {
    Terminate(game);
    WaitFor(game, std::chrono::seconds(10));
  }
  EXPECT_TRUE(shown) << "the screen never showed ABG01 (last screenshot: " << shot << ")";
}

}  // namespace
}  // namespace qe::testing
