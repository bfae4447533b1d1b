// The CG viewer beside the 20 ms budget of one idle tick (its goal: at most 25% each): drawing
// a gallery page (two 800x600 page pictures decoded, 49 plates and the percentage drawn, the
// frame shown), the hover highlight of one thumbnail, and the idle step that fades all 49
// thumbnails and the buttons at once. The reference in the same run is a memcpy of the bytes
// of the four 800x600 frames a page draw fills.
//   bench_cg_viewer [FOLDER]   the game is packed into a new folder below FOLDER (default /tmp)
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/best_time.h"
#include "bench/goal.h"
#include "platform/file_io.h"
#include "platform/file_writer.h"
#include "platform/headless/headless_rig.h"
#include "platform/headless/png_writer.h"
#include "shell/main.h"
#include "tools/lib/packer.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kRounds = 20;
constexpr double kFrameBudgetUs = 20000;
constexpr double kGoal = 0.25;

bool Picture(const std::string& path, int width, int height, int seed) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * seed) >> 7);
  return qe::WritePngFromBgr(path, pixels.data(), width, height, width * 3).ok();
}

// A gallery of 49 thumbnails (7 x 7 of 100x80) on two pages, every second one locked.
bool MakeGame(const std::string& root) {
  qe::FileWriter& w = qe::SystemFileWriter();
  for (const char* folder : {"/source", "/source/scripts", "/source/gra", "/settings"}) {
    if (!w.MakeFolder(root + folder)) return false;
  }
  std::string view =
      ":VIEW_1\n{\nSET:2\nTHM_SIZE:100,80\nPLATE:PLATE\nPER_NUM:DIGITS\n"
      "PER_POS:700,10\nNEXT:600,560,700,600\nPREV:500,560,600,600\n"
      "EXIT:700,560,800,600\n";
  for (int k = 1; k <= 49; ++k) {
    view += std::to_string(k) + ":" + std::to_string(10 + (k - 1) % 7 * 110) + "," +
            std::to_string(10 + (k - 1) / 7 * 78) + "\n";
  }
  view += "}\n{\nGRA:PAGE,PAGEH\n";
  for (int k = 1; k <= 49; ++k) view += std::to_string(k) + ":ACG" + std::to_string(k) + "\n";
  view += "}\n{\nGRA:PAGE,PAGEH\n}\n";
  std::string main = "!S028=1\n";
  for (int k = 1; k <= 49; k += 2) main += "@gra ACG" + std::to_string(k) + ",0\n";
  main += "@viewer VIEW_1\n\\\n";
  const std::string gra = root + "/source/gra/";
  return Picture(gra + "PAGE.png", 800, 600, 3) && Picture(gra + "PAGEH.png", 800, 600, 5) &&
         Picture(gra + "PLATE.png", 200, 80, 7) && Picture(gra + "DIGITS.png", 40, 300, 11) &&
         qe::WriteFileAtomically(root + "/source/scripts/view.s", view).ok() &&
         qe::WriteFileAtomically(root + "/source/scripts/main.s", main).ok() &&
         qe::PackGameFolder(root + "/source", root + "/game").ok();
}

void Line(const char* what, double us, double referenceUs) {
  std::printf("  %-44s %8.1f us  %5.2fx the reference  %5.1f%% of the tick%s\n", what, us,
              us / referenceUs, 100 * us / kFrameBudgetUs,
              us > kGoal * kFrameBudgetUs ? "  (over the 25% goal)" : "");
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::string> root = qe::bench::MakeGameFolder(argc, argv, "viewer", MakeGame);
  if (!root) return 1;
  qe::HeadlessRig rig(*root + "/settings");
  qe::TForm1 engine(rig.PlatformFor({.gameDir = *root + "/game"}));
  engine.FormCreate();
  for (int i = 0; i < 200 && engine.run.idleMode != qe::idle::kCgViewer; ++i) engine.AppIdle();
  if (engine.run.idleMode != qe::idle::kCgViewer || engine.viewer.statuses.seen != 25) {
    std::fprintf(stderr, "the gallery did not open as built (%zu errors)\n",
                 engine.errorLog.errors.size());
    return 1;
  }

  std::vector<uint8_t> from(static_cast<size_t>(qe::kSceneStride) * qe::kSceneHeight * 4, 1);
  std::vector<uint8_t> to(from.size());
  const double referenceUs = BestMicroseconds(kRounds, [&] {
    std::memcpy(to.data(), from.data(), from.size());
    from[to[from.size() / 2] % from.size()] ^= 1;
  });
  const double drawUs = BestMicroseconds(kRounds, [&] { engine.DrawViewPage(); });
  // The pointer between two unlocked thumbnails (1 and 3): each move lights one and restores
  // the other's fade counter.
  int turn = 0;
  const double hoverUs =
      BestMicroseconds(kRounds, [&] { engine.ViewMouseMove(turn++ % 2 == 0 ? 20 : 240, 20); });
  const double fadeUs = BestMicroseconds(kRounds, [&] {
    for (int code = 1; code <= 53; ++code) engine.viewer.hover[code] = 16;
    engine.viewer.hovered = 0;
    engine.ViewStep();
  });

  std::printf(
      "best of %d rounds; reference: memcpy of four 800x600 frames %.0f us; one idle tick"
      " %.0f us\n",
      kRounds, referenceUs, kFrameBudgetUs);
  Line("draw a gallery page", drawUs, referenceUs);
  Line("hover redraw of one thumbnail", hoverUs, referenceUs);
  Line("fade step of 49 thumbnails and the buttons", fadeUs, referenceUs);
  qe::bench::PrintGoal("each at most 25% of the tick",
                       std::max({drawUs, hoverUs, fadeUs}) <= kGoal * kFrameBudgetUs);
  std::error_code ignored;
  std::filesystem::remove_all(*root, ignored);
  return 0;
}
