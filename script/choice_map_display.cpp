// The clickable map of "clickmap": hotspots from the definition entry "map", their targets
// from the brace entries after the command, highlights from the parts picture and the cursor
// keys' pointer shapes.
#include <algorithm>

#include "gfx/scene.h"
#include "script/choice_drawing.h"
#include "script/choice_entries.h"
#include "script/choice_map.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kClickMap = 4;
// A key's cursor number c names the platform cursor c + 29.
constexpr int kKeyCursorBase = 29;

// Hotspots named "*" or "#" are shown from the parts picture while hovered.
bool Highlighted(const ChoiceEntry& e) {
  return !e.cursorKey && !e.text.empty() && (e.text[0] == '*' || e.text[0] == '#');
}

ChoiceRect DestinationOf(const ChoiceEntry& e) {
  return {e.destX, e.destY, static_cast<int32_t>(int64_t{e.destX} + e.source.Width()),
          static_cast<int32_t>(int64_t{e.destY} + e.source.Height())};
}

}  // namespace

void TForm1::ShowClickMap(std::string_view mapName) {
  EndAutoAndSkip(false);
  interp.needLine = true;
  // 1. A game without a "map" entry has no hotspots.
  std::vector<ChoiceEntry> hotspots;
  if (LoadScript("map", kAuxScript)) hotspots = ReadMapDefinition(scripts.aux.Loaded(), mapName);
  // 2.
  run.choiceMode = kClickMap;
  choice.hovered = 0;
  choice.cursor = kNormalCursor;
  platform_.window.SetCursorShape(kNormalCursor);
  BraceEntries read = ReadBraceEntries(
      scripts.main.Loaded(), scripts.main.pos, ChoiceKind::kClickMap,
      [this](std::string_view text) { return ChoiceCondition(text); }, vars.names);
  // Brace entry i gives hotspot i its block; a hotspot without one goes on past the list, and
  // a brace entry without a hotspot can only be a timed branch.
  const size_t count = std::max(hotspots.size(), read.entries.size());
  hotspots.resize(count);
  for (size_t i = 0; i < count; ++i) {
    ChoiceEntry& e = hotspots[i];
    e.target = read.endPos;
    if (i >= read.entries.size()) continue;
    BraceEntry& b = read.entries[i];
    e.target = b.target;
    e.enabled = b.enabled;
    if (b.hasText) e.text = std::move(b.text);
  }
  choice.entries = std::move(hotspots);
  choice.endPos = read.endPos;
  choice.timedEntry = read.timedEntry;
  choice.countdown = read.timedTicks;
  choice.replayed = false;
  HoverChoice(input.mouse.x, input.mouse.y);
}

void TForm1::HoverMap(int x, int y) {
  std::optional<PartsPixel> pixel;
  if (const uint8_t* p = frames.partsImage.Pixel(x, y)) pixel = PartsPixel{p[0], p[1], p[2]};
  const int at = MapEntryAt(choice.entries, x, y, pixel);
  const ChoiceEntry* entered = at > 0 ? &choice.entries[static_cast<size_t>(at) - 1] : nullptr;
  // 3. The pointer's shape follows the cursor keys.
  const int cursor = entered && entered->cursorKey
                         ? static_cast<int>(std::clamp<int64_t>(
                               int64_t{entered->cursor} + kKeyCursorBase, 0, 1 << 16))
                     : !entered ? kNormalCursor
                                : choice.cursor;
  if (cursor != choice.cursor) {
    choice.cursor = cursor;
    platform_.window.SetCursorShape(cursor);
  }
  if (at == choice.hovered) return;
  if (choice.hovered > 0 && choice.hovered <= static_cast<int>(choice.entries.size())) {
    const ChoiceEntry& left = choice.entries[static_cast<size_t>(choice.hovered) - 1];
    if (Highlighted(left)) {
      ShowChoiceRect(platform_.window, frames.display, left.rect);
      if (left.text[0] == '#')
        ShowChoiceRect(platform_.window, frames.display, DestinationOf(left));
    }
  }
  choice.hovered = at;
  if (!entered) return;
  CopyFrame(frames.display, choice.highlight);
  if (!vars.Name(6).empty()) PlaySound(vars.Name(7));
  if (Highlighted(*entered)) {
    const Bitmap& parts = frames.partsImage;
    CopyChoiceRect(choice.highlight, parts, entered->rect, entered->rect.left, entered->rect.top);
    if (entered->text[0] == '#') {
      CopyChoiceRect(choice.highlight, parts, entered->source, entered->destX, entered->destY);
    }
  }
  ShowFrame(choice.highlight);
}

}  // namespace qe
