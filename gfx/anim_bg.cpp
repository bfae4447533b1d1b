// The background loop animation ("bg_anim"): up to 32 full-screen frames cycled by the idle
// tick while the story goes on, the message window and its text kept on every frame.
#include <algorithm>
#include <numeric>

#include "gfx/anim_bg_args.h"
#include "gfx/anim_bg_frames.h"
#include "gfx/scene.h"
#include "gfx/window_blit.h"
#include "script/system_variables.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

// A ">" sequence plays at this many milliseconds per idle tick of its rate.
constexpr int kOnceMsPerTick = 30;

// A picture of any size at the top-left of a black 800 x 600 frame.
void PlaceFrame(const Bitmap& picture, Bitmap& frame) {
  // If the frame cannot be given the window's size, it is left without the picture.
  if (frame.width() != kSceneWidth || frame.height() != kSceneHeight) {
    if (!frame.Resize(kSceneWidth, kSceneHeight)) return;
  }
  if (picture.width() == kSceneWidth && picture.height() == kSceneHeight) {
    CopyFrame(picture, frame);
    return;
  }
  // Black goes on first, so the part a smaller picture does not cover shows nothing of the frame's
  // earlier content.
  frame.Fill(0, 0, 0);
  CopyRect(picture, 0, 0, picture.width(), picture.height(), frame, 0, 0);
}

// Grows the slot list until index k exists: with 2 slots, k = 3 adds two. Growing can move the
// slots in memory, so a reference from an earlier call must not be used after a later one.
BgAnimSlot& SlotAt(BgAnimState& bg, int k) {
  while (static_cast<int>(bg.slots.size()) <= k) {
    bg.slots.emplace_back();
    (void)bg.slots.back().frame.Resize(kSceneWidth, kSceneHeight);
  }
  return bg.slots[static_cast<size_t>(k)];
}

}  // namespace

// In the window-hidden mode the display frame is the right answer even while a loop runs, because
// StepBackgroundAnimation copies the current picture there.
const Bitmap& TForm1::ShownFrame() const {
  if (bgAnim.running() && run.idleMode == idle::kScript &&
      bgAnim.current < static_cast<int>(bgAnim.slots.size())) {
    return bgAnim.slots[static_cast<size_t>(bgAnim.current)].frame;
  }
  return frames.display;
}

void TForm1::PresentShownRect(int x, int y, int width, int height) {
  const BlitRect drawn =
      BlitToSurface(platform_.window.Surface(), ShownFrame(), x, y, width, height, x, y, false);
  if (drawn.width > 0) platform_.window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
}

// Puts the saved area back over the window and text in each slot in use, not just the one shown,
// since the idle tick may turn to another next. After a stop slotsInUse() is 0 and nothing is
// copied.
void TForm1::RestoreAnimWindowAreas() {
  for (int i = 0; i < bgAnim.slotsInUse(); ++i) {
    BgAnimSlot& s = bgAnim.slots[static_cast<size_t>(i)];
    CopyRect(s.clean, 0, 0, s.clean.width(), s.clean.height(), s.frame, config.TXW_OFS_X,
             config.TXW_OFS_Y);
  }
}

// Rebuilds the window copies from the clean copies and the current skin without touching the
// frames. ShowWindowOnAnimFrames puts the copies on the frames, so it has to come after this to
// show a changed skin.
void TForm1::ComposeAnimWindowBackgrounds() {
  for (int i = 0; i < bgAnim.slotsInUse(); ++i) {
    BgAnimSlot& s = bgAnim.slots[static_cast<size_t>(i)];
    if (s.windowCopy.width() != config.TXW_SIZE_X || s.windowCopy.height() != config.TXW_SIZE_Y) {
      if (!s.windowCopy.Resize(config.TXW_SIZE_X, config.TXW_SIZE_Y)) s.windowCopy.Clear();
    }
    BlendWindowBackground(s.clean, window.skin, 0, 0, s.windowCopy);
  }
}

void TForm1::ShowWindowOnAnimFrames() {
  if (!page.windowOpen || page.novel) return;
  for (int i = 0; i < bgAnim.slotsInUse(); ++i) {
    BgAnimSlot& s = bgAnim.slots[static_cast<size_t>(i)];
    CopyRect(s.windowCopy, 0, 0, s.windowCopy.width(), s.windowCopy.height(), s.frame,
             config.TXW_OFS_X, config.TXW_OFS_Y);
  }
}

// Zeroing the count is enough, as running() and slotsInUse() both derive from it. The slots keep
// their pictures and names for a later command.
void TForm1::StopBackgroundAnimation() {
  bgAnim.frameCount = 0;
}

void TForm1::StepBackgroundAnimation() {
  BgAnimState& bg = bgAnim;
  if (!bg.running() || bg.length <= 0) return;
  // With a rate of 3 the loop moves on at ticks 0, 3, 6 and so on.
  if (run.idleTicks % std::max(bg.rate, 1) != 0) return;
  // The position moves before the slot is checked, so an entry that is passed over still takes its
  // turn. From 0, a length of 4 runs 1, 2, 3, 0.
  bg.position = (bg.position + 1) % bg.length;
  const int slot = bg.sequence[static_cast<size_t>(bg.position)];
  // A slot without a picture of this animation is passed over; the previous picture stays.
  if (slot >= bg.slotsInUse()) return;
  bg.current = slot;
  const BgAnimSlot& s = bg.slots[static_cast<size_t>(slot)];
  if (run.idleMode == idle::kScript) {
    ShowFrame(s.frame);
  } else if (run.idleMode == idle::kWindowHidden) {
    // The slot's frame may carry the window, so the clean area is laid over a copy in the display
    // frame. The slot itself stays as it was for the return to the script mode.
    CopyFrame(s.frame, frames.display);
    CopyRect(s.clean, 0, 0, s.clean.width(), s.clean.height(), frames.display, config.TXW_OFS_X,
             config.TXW_OFS_Y);
    ShowFrame(frames.display);
  }
}

void TForm1::BackgroundAnimationCommand(std::string_view argument) {
  const BgAnimArgs args = ParseBgAnimArgs(argument);
  BgAnimState& bg = bgAnim;
  switch (args.form) {
    case BgAnimArgs::Form::kNothing:
      return;
    case BgAnimArgs::Form::kEnd: {
      bg.frameCount = 0;
      MarkSceneChanged();
      if (bg.offsetMode) {
        bg.offsetMode = false;
        Bitmap picture;
        // Shifted frames have no picture name to become the background, so the old background is
        // loaded again; if that fails, its frame stays as it is.
        if (LoadImage(gfx.layers.backgroundName, picture)) PlaceFrame(picture, frames.background);
        ComposeScene();
        ComposeFrameWithWindow();
        ShowFrame(frames.display);
      } else if (bg.current < static_cast<int>(bg.slots.size())) {
        // The picture shown becomes the background, and stays in the display frame too, so a
        // repaint or the next transition starts from it.
        const BgAnimSlot& s = bg.slots[static_cast<size_t>(bg.current)];
        CopyFrame(s.frame, frames.background);
        // The slot's frame may hold the window and its text; the clean copy keeps them out of the
        // new background.
        CopyRect(s.clean, 0, 0, s.clean.width(), s.clean.height(), frames.background,
                 config.TXW_OFS_X, config.TXW_OFS_Y);
        gfx.layers.backgroundName = s.name;
        CopyFrame(frames.background, frames.scene);
        ComposeFrameWithWindow();
      }
      NewPage();
      UpdateMenuState();
      return;
    }
    case BgAnimArgs::Form::kRelease:
      bg.frameCount = 0;
      bg.offsetMode = false;
      // Outside the memory-saving mode the slots stay, so the same names can be played again
      // without decoding.
      if (settings.MemorySaveMode != 0) bg.slots.clear();
      MarkSceneChanged();
      ComposeWindowBackground();
      NewPage();
      UpdateMenuState();
      return;
    case BgAnimArgs::Form::kOffset:
    case BgAnimArgs::Form::kPictures:
      break;
  }

  // The count stays 0 while the slots and the sequence are rebuilt, so the loop does not count as
  // running on half-changed data.
  bg.frameCount = 0;
  bg.offsetMode = args.form == BgAnimArgs::Form::kOffset;
  bg.rate = std::max(args.rate, 1);
  int loaded = 0;
  if (bg.offsetMode) {
    for (const BgAnimShift& shift : args.shifts) {
      BgAnimSlot& s = SlotAt(bg, loaded++);
      BuildShiftedFrame(frames.scene, frames.display, shift, gfx.weight, s.frame);
      // With the name cleared, a later picture command cannot take the shifted frame for a picture
      // it has already loaded.
      s.name.clear();
    }
  } else {
    for (const std::string& name : args.names) {
      // The index advances even when a picture fails to load, so the slot numbers of a sequence
      // keep matching the order of the names.
      BgAnimSlot& s = SlotAt(bg, loaded++);
      // Each picture is decoded once per name and kept.
      if (s.name == name) continue;
      Bitmap picture;
      if (!LoadImage(name, picture)) continue;  // the slot keeps its old picture
      PlaceFrame(picture, s.frame);
      s.name = name;
    }
  }
  for (int k = 0; k < loaded; ++k) {
    BgAnimSlot& s = bg.slots[static_cast<size_t>(k)];
    if (s.clean.width() != config.TXW_SIZE_X || s.clean.height() != config.TXW_SIZE_Y) {
      if (!s.clean.Resize(config.TXW_SIZE_X, config.TXW_SIZE_Y)) s.clean.Clear();
    }
    CopyRect(s.frame, config.TXW_OFS_X, config.TXW_OFS_Y, config.TXW_SIZE_X, config.TXW_SIZE_Y,
             s.clean, 0, 0);
  }
  // By default position n plays slot n. Three pictures with "#0121" play slots 0, 1, 2, 1 with
  // length 4; a lone "#" gives length 0.
  std::iota(bg.sequence.begin(), bg.sequence.end(), uint8_t{0});
  bg.length = loaded;
  if (args.hasSequence) {
    std::copy(args.sequence.begin(), args.sequence.end(), bg.sequence.begin());
    bg.length = static_cast<int>(args.sequence.size());
  }
  bg.position = 0;
  bg.current = 0;

  if (args.playOnce) {
    // Played once, at once: the command holds the script until the last frame.
    EnterBlockingMode(run);
    // A rate of 2 gives 60 ms. The product is taken in 64 bits, so a huge rate cannot overflow
    // before the cap applies.
    const int period =
        static_cast<int>(std::min<int64_t>(int64_t{bg.rate} * kOnceMsPerTick, 60000));
    StartFrameClock();
    for (int p = 0; p < bg.length;) {
      const int slot = bg.sequence[static_cast<size_t>(p)];
      if (slot < loaded) {
        bg.current = slot;
        ShowFrame(bg.slots[static_cast<size_t>(slot)].frame);
      }
      // An entry without a loaded slot still waits its period. The step is what WaitFrame returns,
      // so the loop ends once those counts add up to the length.
      p += WaitFrame(period);
    }
    run.effectBusy = 0;
    run.modalActive = 0;
    bg.frameCount = 0;
    page.windowOpen = false;
    return;
  }
  if (bg.length == 0) return;
  // Set only now that slots, sequence and length agree: from here the idle tick and the functions
  // that walk slotsInUse() work on the new frames.
  bg.frameCount = loaded;
  UpdateMenuState();
  ComposeFrameWithWindow();
  // The animation starts on its first frame.
  const int first = bg.sequence[0];
  // The step function advances before it shows, so entry 0 has to be shown here. If it names a
  // slot that was not loaded, current stays 0.
  if (first < loaded) {
    bg.current = first;
    if (run.idleMode == idle::kScript) ShowFrame(bg.slots[static_cast<size_t>(first)].frame);
  }
}

}  // namespace qe
