// The frame animations' costs, each beside its reference in the same run:
// - one 800 x 600 key frame of a movie animation as the engine plays it (read from the
//   archive, decoded, shown on the window), beside a bare libjpeg decode of the same JPEG
//   into one buffer (the goal: at most 1.1 times);
// - one step of a background loop animation (its frame copied to the window), beside a
//   memcpy of one 800 x 600 frame (the goal: at most 1.2 times).
//   bench_anim_frames [FOLDER]   the game is packed into a new folder below FOLDER (/tmp)
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bare_jpeg.h"
#include "bench/bench_game.h"
#include "bench/best_time.h"
#include "bench/goal.h"
#include "gfx/anim_container.h"
#include "platform/file_io.h"
#include "platform/file_writer.h"
#include "platform/headless/headless_rig.h"
#include "shell/main.h"
#include "tools/lib/anim_codec.h"
#include "tools/lib/image_codec.h"
#include "tools/lib/packer.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kFrames = 30;
constexpr int kRounds = 8;

// Smooth shading, edges and fine detail, different in every frame.
qe::BgrPicture Frame(int k) {
  qe::BgrPicture p{800, 600, std::vector<uint8_t>(800 * 600 * 3)};
  uint32_t noise = 12345 + k;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      noise = noise * 1103515245 + 12345;
      const double wave = std::sin((x + 9 * k) * 0.02) * std::cos(y * 0.03);
      uint8_t* q = &p.pixels[(static_cast<size_t>(y) * 800 + x) * 3];
      q[0] = static_cast<uint8_t>(128 + 100 * wave + (noise >> 28));
      q[1] = static_cast<uint8_t>((x * 255) / 800 + ((x / 100 + y / 75 + k) % 2 ? 40 : 0));
      q[2] = static_cast<uint8_t>((y * 255) / 600);
    }
  }
  return p;
}

bool MakeGame(const std::string& root, std::string& movie) {
  qe::FileWriter& w = qe::SystemFileWriter();
  for (const char* folder :
       {"/source", "/source/scripts", "/source/gra", "/source/anim", "/settings"}) {
    if (!w.MakeFolder(root + folder)) return false;
  }
  std::vector<qe::BgrPicture> frames;
  for (int k = 0; k < kFrames; ++k) frames.push_back(Frame(k));
  qe::AnimEncodeOptions options;
  options.period = 1;
  options.keyEvery = 1;
  options.quality = 90;
  qe::Result<std::string> anim = qe::EncodeAnimation(frames, options);
  if (!anim) return false;
  movie = *anim;
  for (int k = 0; k < 4; ++k) {
    qe::Result<std::string> picture = qe::EncodePackedImage(frames[k].pixels, 800, 600);
    if (!picture || !qe::WriteFileAtomically(root + "/source/gra/LOOP" + std::to_string(k) + ".qpi",
                                             *picture)) {
      return false;
    }
  }
  return qe::WriteFileAtomically(root + "/source/anim/MOV.qan", *anim).ok() &&
         qe::WriteFileAtomically(root + "/source/scripts/_config.s",
                                 "QED_ANIM:1\nTXW_OFS_X:0\nTXW_OFS_Y:440\nTXW_SIZE_X:800\n"
                                 "TXW_SIZE_Y:160\n")
             .ok() &&
         qe::WriteFileAtomically(root + "/source/scripts/main.s", "\\\n").ok() &&
         qe::PackGameFolder(root + "/source", root + "/game").ok();
}

}  // namespace

int main(int argc, char** argv) {
  std::string movie;
  const std::optional<std::string> root = qe::bench::MakeGameFolder(
      argc, argv, "anim", [&](const std::string& r) { return MakeGame(r, movie); });
  if (!root) return 1;
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(movie.data()), movie.size());
  qe::Result<qe::AnimContainer> container = qe::ParseAnimContainer(bytes);
  if (!container) return 1;
  qe::HeadlessRig rig(*root + "/settings");
  qe::TForm1 engine(rig.PlatformFor({.gameDir = *root + "/game"}));
  engine.FormCreate();
  for (int i = 0; i < 3; ++i) engine.AppIdle();

  // Every frame is a key frame of its own picture; the engine decodes one more at the end
  // (the last picture into the display frame).
  std::vector<uint8_t> buffer;
  const double bareUs = BestMicroseconds(kRounds, [&] {
    for (const qe::AnimFrame& f : container->frames)
      qe::bench::BareJpegDecode(bytes.subspan(f.offset, f.size), buffer);
    qe::bench::BareJpegDecode(
        bytes.subspan(container->frames.back().offset, container->frames.back().size), buffer);
  });
  const double movieUs =
      BestMicroseconds(kRounds, [&] { engine.PlayMovieAnimation("MOV,0,0,0", false); });
  if (engine.movie.dropped != 0 || engine.movie.drawn != kFrames + 1) {
    std::fprintf(stderr, "the movie did not show every frame (%lld drawn, %lld dropped)\n",
                 static_cast<long long>(engine.movie.drawn),
                 static_cast<long long>(engine.movie.dropped));
    return 1;
  }

  engine.BackgroundAnimationCommand("1,LOOP0,LOOP1,LOOP2,LOOP3");
  if (!engine.bgAnim.running()) return 1;
  std::vector<uint8_t> surface(static_cast<size_t>(qe::kSceneStride) * qe::kSceneHeight);
  const qe::Bitmap& frame = engine.bgAnim.slots[1].frame;
  const double copyUs =
      BestMicroseconds(200, [&] { std::memcpy(surface.data(), frame.data(), surface.size()); });
  const double stepUs = BestMicroseconds(200, [&] { engine.StepBackgroundAnimation(); });

  const double perFrameBare = bareUs / (kFrames + 1);
  const double perFrameMovie = movieUs / (kFrames + 1);
  std::printf("movie frame, 800 x 600 key frame\n");
  std::printf("reference: bare libjpeg decode into a buffer   %10.1f us\n", perFrameBare);
  std::printf("ours: read, decode and show one frame          %10.1f us\n", perFrameMovie);
  std::printf("ratio ours / reference                         %10.3f  (goal <= 1.1)\n",
              perFrameMovie / perFrameBare);
  std::printf("loop animation step\n");
  std::printf("reference: memcpy of one 800 x 600 frame       %10.1f us\n", copyUs);
  std::printf("ours: one step onto the window                 %10.1f us\n", stepUs);
  std::printf("ratio ours / reference                         %10.3f  (goal <= 1.2)\n",
              stepUs / copyUs);
  qe::bench::PrintGoal("a movie frame at most 1.1x the bare decode",
                       perFrameMovie / perFrameBare <= 1.1);
  qe::bench::PrintGoal("a loop animation step at most 1.2x the frame copy", stepUs / copyUs <= 1.2);
  std::filesystem::remove_all(*root);
  return 0;
}
