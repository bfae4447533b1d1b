// The sprite layer: layouts, the sprite cache and composite sprites.
#include <algorithm>

#include "gfx/scene.h"
#include "gfx/sprite_sets.h"
#include "platform/cp932.h"
#include "script/script_faults.h"
#include "shell/main.h"

namespace qe {

namespace {

// The separate mask of a sprite: its name with the first character replaced by "M".
std::string MaskName(const std::string& name) {
  std::string mask = name;
  if (!mask.empty()) mask[0] = 'M';
  return mask;
}

int OffsetPosition(int base, int offset) {
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{base} + offset, -(int64_t{1} << 30), int64_t{1} << 30));
}

}  // namespace

void TForm1::LoadSpriteIntoSlot(const std::string& name, int slot) {
  Bitmap& image = frames.spriteImage[slot];
  Bitmap& mask = frames.spriteMask[slot];
  // A missing picture leaves the slot's old bitmaps under the new name; the authors find it
  // in the error log (a missing mask is not told: `qe check` warns of it).
  auto missing = [&] { errorLog.Add(ScriptFaultEntry(scripts, MissingPictureFault(name))); };
  if (config.TACHI_TYPE == 1) {
    Bitmap picture;
    if (!LoadImage(name, picture)) return missing();
    const int w = picture.width() / 2;
    if (w < 1 || !image.Resize(w, picture.height()) || !mask.Resize(w, picture.height())) return;
    for (int y = 0; y < picture.height(); ++y) {
      std::copy_n(picture.Row(y), w * 3, image.Row(y));
      std::copy_n(picture.Row(y) + w * 3, w * 3, mask.Row(y));
    }
    return;
  }
  if (!LoadImage(name, image)) missing();
  LoadImage(MaskName(name), mask);
}

void TForm1::NoteLayoutCut(std::string_view full) {
  if (full.size() <= kLayoutTextMaxBytes) return;
  errorLog.Add(Sjis("スプライト配置が") + std::to_string(kLayoutTextMaxBytes) +
               Sjis("バイトを超えたため切りました: ") + std::string(full));
}

int TForm1::SetSpriteLayout(std::string_view text) {
  SpriteLayout& layout = gfx.layers.layout;
  const int result = ParseSpriteLayout(layout, text);
  NoteLayoutCut(JoinedLayoutNames(layout));
  // 6. One load per pass until a pass finds every sprite in the cache. Five slots hold any
  //    five names, so this ends; the bound only guards the loop.
  const int positions = std::min(layout.count, kLayoutPositions);
  for (int pass = 0; pass <= 4 * kSpriteSlots; ++pass) {
    bool loaded = false;
    for (int k = 0; k < positions && !loaded; ++k) {
      const std::string& name = layout.names[k];
      if (name.empty() || name[0] == '#') continue;
      int slot = gfx.cache.Find(name);
      if (slot < 0) {
        slot = gfx.cache.Take(name);
        LoadSpriteIntoSlot(name, slot);
        loaded = true;
      }
      layout.slots[k] = slot;
    }
    if (!loaded) break;
  }
  return result;
}

void TForm1::DrawCompositeSprite(const std::string& name, int x, int y) {
  for (const CompositePart& part : FindCompositeParts(gfx.spriteSets, name)) {
    if (part.offset) {
      Bitmap image;
      Bitmap mask;
      if (!LoadImage(part.name, image) || !LoadImage(MaskName(part.name), mask)) continue;
      DrawMaskedSprite(frames.scene, image, mask, OffsetPosition(x, part.dx),
                       OffsetPosition(y, part.dy));
      continue;
    }
    int slot = gfx.cache.Find(part.name);
    if (slot < 0) {
      slot = gfx.cache.Take(part.name);
      LoadSpriteIntoSlot(part.name, slot);
    }
    DrawCachedSprite(frames.scene, frames.spriteImage[slot], frames.spriteMask[slot], x, y);
  }
}

void TForm1::LoadSpriteSets() {
  gfx.spriteSets.clear();
  if (!LoadScript("_sprset", kAuxScript)) return;
  while (AuxLinesLeft(scripts)) {
    if (!AddSpriteSetLine(gfx.spriteSets, ReadAuxLine(scripts))) break;
  }
}

}  // namespace qe
