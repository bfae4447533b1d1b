// Opening the recollection screen (its three pictures, the tabs, a full list and a record of
// 25 scenes) and one hover redraw over the list and over the record, beside the 20 ms budget
// of one idle tick (at most a quarter of it each) and a copy of one frame to the window.
//   bench_recollection [FOLDER]   the game is packed into a new folder below FOLDER (default /tmp)
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/best_time.h"
#include "bench/goal.h"
#include "modes/recollection/recollection_mode.h"
#include "platform/file_io.h"
#include "platform/file_writer.h"
#include "platform/headless/headless_rig.h"
#include "platform/headless/png_writer.h"
#include "shell/main.h"
#include "tools/lib/packer.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kRounds = 30;
constexpr double kFrameBudgetUs = 20000;
constexpr double kAllowedShare = 0.25;
constexpr int kScenes = 140;

bool Picture(const std::string& path, int w, int h, uint8_t shade) {
  std::vector<uint8_t> bgr(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < bgr.size(); ++i) bgr[i] = static_cast<uint8_t>(shade + i % 7);
  return qe::WritePngFromBgr(path, bgr.data(), w, h, w * 3).ok();
}

// One tab of two sub-tabs; the first section holds 140 scenes under headings, all unlocked by
// the main script, which then opens the screen.
bool MakeGame(const std::string& root) {
  qe::FileWriter& w = qe::SystemFileWriter();
  for (const char* folder : {"/source", "/source/scripts", "/source/gra", "/settings"}) {
    if (!w.MakeFolder(root + folder)) return false;
  }
  std::string list = ":SETTING\nall,more\n:all\n";
  std::string main;
  for (int i = 0; i < kScenes; ++i) {
    if (i % 20 == 0) list += "*heading " + std::to_string(i / 20) + "\n";
    list += "scene " + std::to_string(i) + ",s" + std::to_string(i) + "\n";
    main += "@call s" + std::to_string(i) + "\n";
    if (!qe::WriteFileAtomically(root + "/source/scripts/s" + std::to_string(i) + ".s", "@end\n")
             .ok()) {
      return false;
    }
  }
  list += ":more\n:END\n";
  return Picture(root + "/source/gra/ss_kaiso.png", 800, 600, 40) &&
         Picture(root + "/source/gra/ss_kaiso2.png", 800, 600, 90) &&
         Picture(root + "/source/gra/ss_kaiso_p.png", 52, 560, 60) &&
         qe::WriteFileAtomically(root + "/source/scripts/_config.s", "FONT_NAME:IPAGothic\n")
             .ok() &&
         qe::WriteFileAtomically(root + "/source/scripts/sys_flashbak.s", list).ok() &&
         qe::WriteFileAtomically(root + "/source/scripts/main.s", main + "@kaisou\n").ok() &&
         qe::PackGameFolder(root + "/source", root + "/game").ok();
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::string> root =
      qe::bench::MakeGameFolder(argc, argv, "recollection", MakeGame);
  if (!root) return 1;
  qe::HeadlessRig rig(*root + "/settings");
  qe::TForm1 engine(rig.PlatformFor({.gameDir = *root + "/game"}));
  engine.FormCreate();
  for (int i = 0; i < 400 && engine.run.idleMode != qe::idle::kRecollection; ++i) engine.AppIdle();
  if (engine.run.idleMode != qe::idle::kRecollection) {
    std::fprintf(stderr, "the game did not open the recollection screen\n");
    return 1;
  }
  for (int i = 0; i < qe::kRecordEntriesShown; ++i) {
    engine.saves.recollectionRecords.lines[0][i] = 2 + i;
  }
  qe::RecollectionMode mode(engine);

  const double openUs = BestMicroseconds(kRounds, [&] { mode.StartRecollection(); });
  int flip = 0;
  // Between two cells that hold scenes, so every move redraws.
  const double listHoverUs =
      BestMicroseconds(kRounds, [&] { mode.RecollectionMouseMove(30 + 166 * (flip++ % 2), 170); });
  const double recordHoverUs =
      BestMicroseconds(kRounds, [&] { mode.RecollectionMouseMove(600, 160 + 14 * (flip++ % 2)); });
  std::vector<uint8_t> copy(qe::kSceneStride * qe::kSceneHeight);
  const double frameCopyUs = BestMicroseconds(kRounds, [&] {
    std::memcpy(copy.data(), engine.frames.display.data(), copy.size());
    engine.platform().window.Present();
  });

  std::printf(
      "%d scenes in the list, 25 in the record; best of %d rounds; one idle tick %.0f us, "
      "%.0f%% of it allowed\n",
      static_cast<int>(engine.recollection.layout.items.size()), kRounds, kFrameBudgetUs,
      100 * kAllowedShare);
  bool within = true;
  for (const auto& [what, us] : {std::pair{"open the screen            ", openUs},
                                 std::pair{"hover redraw over the list ", listHoverUs},
                                 std::pair{"hover redraw over a record ", recordHoverUs}}) {
    const double share = us / kFrameBudgetUs;
    within = within && share <= kAllowedShare;
    std::printf("  %s %9.0f us   %5.1f%% of the tick   %6.1f x one frame copy\n", what, us,
                100 * share, us / frameCopyUs);
  }
  std::printf("  one frame copy to the window %9.1f us\n", frameCopyUs);
  std::printf("%s\n", within ? "within the budget" : "OVER THE BUDGET");
  qe::bench::PrintGoal("each at most 25% of the tick", within);
  std::error_code ignored;
  std::filesystem::remove_all(*root, ignored);
  return within ? 0 : 1;
}
