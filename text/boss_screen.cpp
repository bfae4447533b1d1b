// The boss screen: the plain picture "panic.bmp" of the game folder in place of the scene, the
// sound silenced, until the next click puts everything back.
#include <vector>

#include "gfx/bmp_image.h"
#include "gfx/scene.h"
#include "platform/os.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr const char* kBossPicture = "panic.bmp";

}  // namespace

void TForm1::ShowBossScreen() {
  BossScreenState& boss = views.boss;
  if (boss.shown) return;
  MuteMaster();
  if (!boss.savedDisplay.Resize(kSceneWidth, kSceneHeight)) return;
  CopyFrame(frames.display, boss.savedDisplay);
  // A missing or unreadable picture leaves the display frame as it was.
  if (Result<std::unique_ptr<ByteSource>> file =
          platform_.files.Open(JoinPath(platform_.gameDir, kBossPicture))) {
    const uint64_t size = (*file)->Size();
    if (size <= static_cast<uint64_t>(kBitmapLimit.bytes)) {
      std::vector<uint8_t> bytes(static_cast<size_t>(size));
      if ((*file)->ReadAt(0, bytes)) {
        if (Result<Bitmap> picture = DecodeBmp(bytes)) {
          // The picture takes the frame's 800 x 600 from its top-left; the rest is black.
          frames.display.Fill(0, 0, 0);
          CopyRect(*picture, 0, 0, picture->width(), picture->height(), frames.display, 0, 0);
        }
      }
    }
  }
  run.menuLock = 1;
  menuState.MenuStateChanged();
  ShowFrame(frames.display);
  boss.shown = true;
  ++run.modalActive;
  StopVoice();
}

void TForm1::HideBossScreen() {
  BossScreenState& boss = views.boss;
  if (!boss.shown) return;
  UnmuteMaster();
  CopyFrame(boss.savedDisplay, frames.display);
  ShowFrame(frames.display);
  boss = BossScreenState{};
  if (run.modalActive > 0) --run.modalActive;
  run.menuLock = 0;
  menuState.MenuStateChanged();
}

}  // namespace qe
