// Mode 6's mouse handlers and idle step: hover highlights that fade, page turns, view switches,
// the full-screen CG, the music tracks, the scene replay and the way out.
#include <string>

#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

// Turns mouse moves, clicks and idle ticks into drawing and actions on the open view. A move
// hit-tests the point, lights the rectangle found from the highlight picture and leaves its code
// in v.hovered. A click acts on that stored code without testing the point again, so it depends on
// the last move. Between moves the idle step counts down v.hover for the codes the mouse has left
// and blends their rectangles back towards the normal picture.
constexpr int kHoverTicks = 16;
constexpr int kPulseTicks = 32;
constexpr int kFadeStep = 8;  // blend weight per remaining tick

bool IsItem(int code) {
  return code >= 1 && code <= kViewMaxEntriesPerItem;
}

// Copies the lit rectangle of `code` from `from` into the display frame; its scene part.
ScenePixels CopyHitRect(const ViewDefinition& view, int code, const Bitmap& from, Bitmap& to) {
  const ScenePixels r = OnScene(HitRect(view, code));
  if (r.width > 0) CopyRect(from, r.x, r.y, r.width, r.height, to, r.x, r.y);
  return r;
}

}  // namespace

void TForm1::ViewMouseMove(int x, int y) {
  CgViewerState& v = viewer;
  if (!v.open || v.cgShown) return;
  const ViewDefinition& view = v.view;
  const int c = ViewHitTest(view, v.statuses.pages[v.page], v.page, x, y);
  auto light = [&](int code) {
    const ScenePixels r = CopyHitRect(view, code, v.highlight, frames.display);
    if (r.width > 0) PresentDisplayRect(r.x, r.y, r.width, r.height);
  };
  const ScenePixels caption = OnScene(view.caption);
  auto restoreCaption = [&] {
    CopyRect(v.normal, caption.x, caption.y, caption.width, caption.height, frames.display,
             caption.x, caption.y);
  };
  if (IsItem(c)) {
    light(c);
    // v.hovered still holds the previous code here, so the caption is drawn once on entering an
    // item and not on every move within it. Storing the new code earlier would keep the caption
    // from appearing.
    if (view.kind == ViewKind::kSceneList && c != v.hovered && view.caption.Defined()) {
      restoreCaption();
      const ViewRect& r = view.caption;
      // A caption from x 100 to 300 gives a centre of 400 / 2 - 10 = 190; from y 500 to 540 with a
      // font size of 24 the top is 500 + (40 - 24) / 2 - 3 = 505.
      const int64_t centre = (int64_t{r.x1} + r.x2) / 2 - 10;
      const int64_t top = r.y1 + (int64_t{r.y2} - r.y1 - config.FONT_SIZE) / 2 - 3;
      DrawStringCentred(view.pages[v.page].items[c].caption, static_cast<int>(centre),
                        frames.display, 0, static_cast<int>(top));
      if (caption.width > 0)
        PresentDisplayRect(caption.x, caption.y, caption.width, caption.height);
    }
  } else if (c == kHitNext || c == kHitPrev) {
    if (view.pageCount != 1) light(c);
  } else if (c == kHitExit || (c >= kHitPageJump && c < kHitViewSwitch)) {
    light(c);
  }
  if (c != 0) {
    v.hover[c] = kHoverTicks;
  } else if (view.caption.Defined() && caption.width > 0) {
    restoreCaption();
    PresentDisplayRect(caption.x, caption.y, caption.width, caption.height);
  }
  v.hovered = c;
}

void TForm1::ViewStep() {
  CgViewerState& v = viewer;
  if (!v.open || v.cgShown) return;
  const uint32_t before = v.ticks++;
  // The music player's playing item pulses every 32 ticks, and the play button with it.
  if (v.view.kind == ViewKind::kMusicPlayer && (before & 31u) == 31u && v.playing != 0) {
    // Set before the fades below, so the pulse starts in this same step: the item's first weight
    // is 31 * 8 = 248, the play button's 15 * 8 = 120. Whichever of them is under the mouse is not
    // faded.
    v.hover[kHitNext] = kHoverTicks;
    v.hover[v.playing] = kPulseTicks;
  }
  bool drawn = false;
  auto fade = [&](int code) {
    if (code == v.hovered || v.hover[code] == 0) return;
    // Counting down before drawing makes the last pass use weight 0; the zero count then stops
    // further drawing. A rectangle outside the scene still counts down.
    const int left = --v.hover[code];
    const ScenePixels r = OnScene(HitRect(v.view, code));
    if (r.width == 0) return;
    // Whole groups of 8 pixels, as wide as the scene allows.
    const int width = std::min((r.width + 7) & ~7, kSceneWidth - r.x);
    SetBlendWeight(gfx.weight, kFadeStep * left);
    for (int y = r.y; y < r.y + r.height; ++y) {
      const size_t at = static_cast<size_t>(r.x) * 3;
      BlendPixels(gfx.weight, v.normal.Row(y) + at, v.highlight.Row(y) + at,
                  frames.display.Row(y) + at, kFadeStep * left, static_cast<size_t>(width));
    }
    drawn = true;
  };
  for (int k = 1; k <= kViewSelectableItems; ++k) fade(k);
  for (int code : {kHitNext, kHitPrev, kHitExit}) fade(code);
  for (int n = 0; n < kViewPageJumps; ++n) fade(kHitPageJump + n);
  if (drawn) ShowFrame(frames.display);
}

void TForm1::ViewMouseDown(MouseButton button) {
  CgViewerState& v = viewer;
  if (!v.open || v.busy) return;
  const ViewDefinition& view = v.view;
  const int c = v.hovered;
  if (button == MouseButton::kRight) {
    if (v.cgShown) {
      v.cgShown = false;
      DrawViewPage();
    }
    return;
  }
  // The highest codes go first because the page-jump test below has no upper bound. Code 82 opens
  // VIEW_2. OpenView replaces the viewer's contents, which `view` refers to, hence the return.
  if (c >= kHitViewSwitch) {
    OpenView("VIEW_" + std::to_string(c - kHitViewSwitch));
    return;
  }
  if (c >= kHitPageJump) {
    v.page = view.pageJumps[c - kHitPageJump].target;
    DrawViewPage();
    return;
  }
  if (view.kind == ViewKind::kSceneList && IsItem(c)) {
    ReplayViewScene(c);
    return;
  }
  if (view.kind == ViewKind::kMusicList && IsItem(c)) {
    CopyFrame(v.normal, frames.display);
    CopyHitRect(view, c, v.clean, frames.display);
    ShowFrame(frames.display);
    PlayMusic(c);
    v.playing = c;
    return;
  }
  if (view.kind == ViewKind::kMusicPlayer && c > 0) {
    if (IsItem(c)) {
      PlayMusic(c);
      v.playing = v.lastPlayed = c;
    } else if (c == kHitNext) {
      // Play resumes the last track only after a stop, which clears v.playing but keeps
      // v.lastPlayed.
      if (v.playing == 0 && v.lastPlayed != 0) {
        PlayMusic(v.lastPlayed);
        v.playing = v.lastPlayed;
      }
    } else if (c == kHitPrev) {
      PlayMusic(0);
      v.playing = 0;
    } else if (c == kHitExit) {
      LeaveView(false);
    }
    return;
  }
  // Moves are ignored while a CG is shown, so v.hovered can still name the clicked item; returning
  // here keeps another click from starting it again at entry 0.
  if (v.cgShown) {
    if (button == MouseButton::kLeft) {
      ShowViewCg();
    } else if (button == MouseButton::kMiddle) {
      v.cgShown = false;
      DrawViewPage();
    }
    return;
  }
  const int pages = std::max(view.pageCount, 1);
  if (IsItem(c)) {
    v.cgItem = c;
    v.cgEntry = 0;
    v.scroll = 0;
    v.cgShown = ShowViewCg();
  } else if (c == kHitNext) {
    // With 3 pages, NEXT on page 2 gives 0 and PREV on page 0 gives 2.
    v.page = v.page + 1 >= pages ? 0 : v.page + 1;
    DrawViewPage();
  } else if (c == kHitPrev) {
    v.page = v.page == 0 ? pages - 1 : v.page - 1;
    DrawViewPage();
  } else if (c == kHitExit) {
    LeaveView(true);
  }
}

}  // namespace qe
