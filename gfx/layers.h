// The layer state of the scene: the background name, the sprite layout with its five
// positions, the overlay name, the sprite cache's names, and the record the script editor's
// preview reads. The pictures themselves live in FrameSet (gfx/frames.h).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/limits.h"
#include "gfx/frames.h"

namespace qe {

constexpr int kLayoutPositions = 5;

// The name every cache slot starts with: no picture is called that.
inline constexpr std::string_view kEmptySlotName = "0";

struct SpriteLayout {
  int count = 0;  // positions drawn: 1 to 4 (0 none; 5 is kept but draws nothing)
  std::array<std::string, kLayoutPositions> names;  // upper-cased; "#..." is a composite
  std::array<int, kLayoutPositions> slots{};        // cache slot of each position
  std::string text;                                 // names 0 to count-1 joined with ","

  // No sprites: count 0, positions 0 and 1 and the text emptied.
  void Clear();
  // The text made again from positions 0 and 1 ("L"/"R" edits of one side).
  void JoinFirstTwo();
};

// The five slots of sprite pictures and which one the next load replaces. Slots are never
// freed; a load takes the next slot round robin.
struct SpriteCache {
  std::array<std::string, kSpriteSlots> names{
      std::string(kEmptySlotName), std::string(kEmptySlotName), std::string(kEmptySlotName),
      std::string(kEmptySlotName), std::string(kEmptySlotName)};
  int next = 0;

  // The slot holding `name`, or -1.
  int Find(std::string_view name) const;
  // Gives the next slot the name and moves on; returns that slot.
  int Take(std::string_view name);
};

// What the script editor's preview shows of the scene and where in the script it was set.
struct EditorLayerRecord {
  std::string background;
  int32_t backgroundPos = 0;
  std::string layout;
  int32_t layoutPos = 0;
  int count = 0;
};

struct LayerState {
  std::string backgroundName;
  SpriteLayout layout;
  std::string overlayName;
  bool backgroundChanged = false;  // cleared by the novel-mode path of the screen update
  bool deferred = false;           // set by grb, cleared by gra: layer changes wait
  EditorLayerRecord editor;
  // The message window's cached background no longer matches the scene.
  bool windowBackgroundStale = true;
};

// Steps 1 to 5 of a layout change: reads the layout text into the positions (a field "-"
// keeps its position's name, missing fields empty theirs), sets the count and the joined text,
// and returns the transition number: a trailing number field, else 1; 0 when nothing is left.
// Loading the pictures is the engine's part.
int ParseSpriteLayout(SpriteLayout& layout, std::string_view text);

// Names 0 to count-1 joined with ",", before any cut to the field.
std::string JoinedLayoutNames(const SpriteLayout& layout);

// The positions of layout `count` in drawing order (the centre of three last; `swap` is
// system variable S24 for the two- and four-position layouts). Empty for other counts.
std::vector<int> SpriteDrawOrder(int count, bool swap);

// The position variables of layout `count`: position k uses S(80 + first + k) for its centre
// x and S(90 + first + k) for its top, first being 0, 1, 3, 6 for layouts 1 to 4.
int LayoutVariableOffset(int count);

}  // namespace qe
