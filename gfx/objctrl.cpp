// Script objects ("obj_"): masked pictures in 32 slots, stamped on the window (and, with
// "fix", into the display frame) or composed on an off-screen page shown in one step. Every
// number is an expression, so scripts move objects with variables.
#include <algorithm>
#include <vector>

#include "gfx/mmx.h"
#include "gfx/objects_args.h"
#include "gfx/scene.h"
#include "gfx/window_blit.h"
#include "platform/cp932.h"
#include "script/conversion_error.h"
#include "script/expression.h"
#include "script/script_faults.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

// The work picture: the display frame (or the page) under the object with the object drawn
// over it through its mask.
void StampInto(ObjectSlot& slot, const Bitmap& under, int x, int y) {
  // The work picture is reused by every draw, so the previous background and object are wiped
  // before the new ones go in.
  slot.work.Fill(0, 0, 0);
  CopyRect(under, x, y, slot.work.width(), slot.work.height(), slot.work, 0, 0);
  // The work picture has the sprite's width and half the stacked height, so at (0, 0) the sprite
  // lies wholly inside it, as this unclipped blit requires.
  DrawStackedMaskedSprite(slot.work, 0, 0, slot.picture);
}

}  // namespace

// Parses one sub-command and carries it out, evaluating its operands as it needs them. A
// ConversionError ends it at that point with an error box, and what was already done stays: with
// `set`, a bad wait is met only after the object is on the window.
void TForm1::ObjectCommand(std::string_view text) {
  const ObjectCall call = ParseObjectCall(text);
  if (call.command == ObjectSub::kNone) return;
  ExpressionContext ctx{vars, random, errorLog};
  // A missing field counts as 0, so "set 3, 100" draws slot 3 at x 100, y 0.
  auto number = [&](size_t i) -> int32_t {
    if (i >= call.fields.size()) return 0;
    ReportIndexOutOfRange(errorLog, scripts, call.fields[i]);
    return Evaluate(call.fields[i], ctx);
  };
  auto slotAt = [&](int32_t n) -> ObjectSlot* {
    return n >= 0 && n < kObjectSlots ? &objects.slots[static_cast<size_t>(n)] : nullptr;
  };
  // Holds the script until `wait` ms after the sub-command began; the window's events go on
  // being handled meanwhile, as in any effect.
  auto waitFor = [&](size_t field) {
    if (field >= call.fields.size()) return;
    const int32_t wait = number(field);
    if (wait <= 0) return;
    // The earlier value is put back afterwards instead of 0, so a wait inside an already modal
    // state does not end that state.
    const int modal = run.modalActive;
    run.modalActive = 1;
    WaitFrame(wait);
    run.modalActive = modal;
  };
  try {
    switch (call.command) {
      case ObjectSub::kNone:
        return;
      case ObjectSub::kLoad: {
        ObjectSlot* slot = slotAt(number(0));
        if (!slot) return;
        // Set before the picture is read, so a slot counts as loaded even when no picture is named
        // or loading fails. The drawing sub-commands therefore test the work picture for emptiness
        // as well.
        slot->loaded = true;
        if (call.fields.size() < 2) return;
        Bitmap picture;
        if (!LoadImage(call.fields[1], picture)) return;  // the previous picture stays
        slot->picture = std::move(picture);
        // A picture under 2 rows has no image and mask halves. Its work picture is cleared, which
        // makes the drawing sub-commands pass the slot over. A 100 x 80 picture gets a 100 x 40
        // work picture.
        if (slot->picture.height() < 2 ||
            !slot->work.Resize(slot->picture.width(), slot->picture.height() / 2)) {
          slot->work.Clear();
        }
        return;
      }
      case ObjectSub::kDel: {
        ObjectSlot* slot = slotAt(number(0));
        // Only the slot is emptied; nothing is redrawn here, so `era` has to come before `del`
        // while the slot still knows its size.
        if (slot && slot->loaded) *slot = ObjectSlot();
        return;
      }
      case ObjectSub::kSet:
      case ObjectSub::kFix:
      case ObjectSub::kEra: {
        // Started before the operands are evaluated and the object drawn, so the time those take
        // counts towards the wait.
        StartFrameClock();
        ObjectSlot* slot = slotAt(number(0));
        const int32_t x = number(1);
        const int32_t y = number(2);
        if (slot && slot->loaded && !slot->work.empty()) {
          uint8_t* surface = platform_.window.Surface();
          // `era` shows the display frame itself, read at (x, y), over an area the size of the
          // object; `set` and `fix` show the freshly stamped work picture from its own corner.
          const Bitmap& shown = call.command == ObjectSub::kEra ? frames.display : slot->work;
          // The background comes from the display frame, not from the window, so an object that
          // was only `set` there is covered where the two rectangles overlap.
          if (call.command != ObjectSub::kEra) StampInto(*slot, frames.display, x, y);
          const int sx = call.command == ObjectSub::kEra ? x : 0;
          const int sy = call.command == ObjectSub::kEra ? y : 0;
          const BlitRect drawn = BlitToSurface(surface, shown, sx, sy, slot->work.width(),
                                               slot->work.height(), x, y, false);
          if (drawn.width > 0)
            platform_.window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
          // `fix` makes the object part of the display frame, so a later `era` shows it again,
          // whereas after `set` the frame is unchanged and `era` removes the object.
          if (call.command == ObjectSub::kFix) {
            CopyRect(slot->work, 0, 0, slot->work.width(), slot->work.height(), frames.display, x,
                     y);
          }
        }
        // Reached even when the slot is invalid or empty, so the script's timing does not depend
        // on the picture.
        waitFor(3);
        return;
      }
      case ObjectSub::kPageMake: {
        if (objects.pageOpen) return;
        if (!call.fields.empty()) {
          Bitmap picture;
          if (LoadImage(call.fields[0], picture)) {
            // A picture of another size may not cover the whole frame, so the old contents are
            // blacked out first.
            if (picture.width() != kSceneWidth || picture.height() != kSceneHeight) {
              frames.display.Fill(0, 0, 0);
            }
            CopyRect(picture, 0, 0, picture.width(), picture.height(), frames.display, 0, 0);
          }
        }
        // This only sizes the page; `b_reset` is what copies the display frame into it.
        if (!objects.page.Resize(kSceneWidth, kSceneHeight)) return;
        objects.pageOpen = true;
        StartFrameClock();
        return;
      }
      case ObjectSub::kPageReset:
        if (!objects.pageOpen) return;
        StartFrameClock();
        CopyFrame(frames.display, objects.page);
        return;
      case ObjectSub::kPageSet: {
        if (!objects.pageOpen) return;
        ObjectSlot* slot = slotAt(number(0));
        if (!slot || !slot->loaded || slot->work.empty()) return;
        const int32_t x = number(1);
        const int32_t y = number(2);
        // The page serves as background and then receives the result, so successive `b_set`
        // objects stack in script order without touching the window.
        StampInto(*slot, objects.page, x, y);
        CopyRect(slot->work, 0, 0, slot->work.width(), slot->work.height(), objects.page, x, y);
        return;
      }
      case ObjectSub::kPageShow:
        if (objects.pageOpen) ShowFrame(objects.page);
        return;
      case ObjectSub::kPageEnd:
        if (!objects.pageOpen) return;
        // The composed page becomes the display frame, but it is not shown here; that is the work
        // of `b_show`.
        CopyFrame(objects.page, frames.display);
        objects.page.Clear();
        objects.pageOpen = false;
        return;
    }
  } catch (const ConversionError& e) {
    ShowErrorBox(e.what());
  }
}

void TForm1::RegisterObjectsModule() {
  commands.Register(Command::kObj, [this](const CommandCall& call) {
    ObjectCommand(call.argument);
    return 0;
  });
  stateSections.Add(
      {{"objects"}, [this](nlohmann::json& out) {
         // Lists loaded slots only, with the size as drawn, which is half the stacked picture's
         // height.
         nlohmann::json loaded = nlohmann::json::array();
         for (int n = 0; n < kObjectSlots; ++n) {
           const ObjectSlot& s = objects.slots[static_cast<size_t>(n)];
           if (!s.loaded) continue;
           loaded.push_back({{"slot", n}, {"width", s.work.width()}, {"height", s.work.height()}});
         }
         out["objects"] = {{"slots", loaded}, {"pageOpen", objects.pageOpen}};
       }});
}

}  // namespace qe
