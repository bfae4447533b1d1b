// Where the choice plates go and which entry lies under the pointer: pure arithmetic over the
// configuration values and the plate pictures' sizes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "script/choice_table.h"

namespace qe {

// The plate list of a window-mode "select": centred on the scene horizontally and on
// SELECT_Y_POS vertically, one plate every SELECT_Y_PITCH pixels.
struct PlateList {
  int32_t left = 0;
  int32_t width = 0;     // the plate picture's width
  int32_t height = 0;    // half the plate picture's height (its lower half is the mask)
  int32_t firstTop = 0;  // top of the first plate
  int32_t pitch = 0;
  int count = 0;
};

PlateList LayoutPlateList(int count, int32_t y_pos, int32_t pitch, int32_t plate_width,
                          int32_t plate_image_height);
// The plate of entry `index` (0-based).
ChoiceRect PlateRect(const PlateList& list, int index);
// The entry (1-based) whose pitch band holds the point inside the list's column, or 0.
int PlateListEntryAt(const PlateList& list, int x, int y);

// Whether a list whose longest text has `longest_bytes` bytes needs the wide plates. With
// SELECT_EXPAND 0 the wide plates are not loaded and the normal ones always serve.
bool UseWidePlates(size_t longest_bytes, int32_t select_expand);

// The top of a plate's text: a quarter of the normal plate picture below the plate's top,
// raised by half the font size and 3 pixels.
int32_t PlateTextTop(int32_t plate_top, int32_t normal_image_height, int32_t font_size);

// The plate of a novel-mode "select" on text row `row`, centred horizontally.
ChoiceRect NovelPlateRect(int64_t row, int32_t tx2_ofs_y, int32_t tx2_pitch_y, int32_t plate_width,
                          int32_t plate_image_height);

// The first entry (1-based) whose rectangle holds the point, or 0.
int EntryAt(const std::vector<ChoiceEntry>& entries, int x, int y);

// The pixel of the parts picture under the pointer (blue, green, red), when there is one.
struct PartsPixel {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
};
// Whether a cursor key covers a pixel: its colour with the low four bits of each byte cleared.
bool KeyCovers(KeyColour key, PartsPixel pixel);
// The first map entry in definition order that the point hits (1-based), or 0: an enabled
// hotspot whose rectangle holds the point, or a cursor key covering the parts pixel there.
int MapEntryAt(const std::vector<ChoiceEntry>& entries, int x, int y,
               std::optional<PartsPixel> pixel);

}  // namespace qe
