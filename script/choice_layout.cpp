/*
 * Works out where choice plates lie and which entry a point hits, in integer arithmetic without
 * drawing or kept state. A plate takes half the height of its picture. Hit tests return 1-based
 * entry numbers, with 0 for no hit, while PlateRect takes a 0-based index.
 */
#include "script/choice_layout.h"

#include <algorithm>
#include <limits>

namespace qe {

namespace {

constexpr int64_t kSceneWidth = 800;
constexpr int64_t kSceneCentreX = kSceneWidth / 2;
constexpr int32_t kTextRaise = 3;

// Positions come from the configuration and picture sizes; they are worked out in 64 bits and
// kept within 32 bits.
int32_t Held(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

PlateList LayoutPlateList(int count, int32_t y_pos, int32_t pitch, int32_t plate_width,
                          int32_t plate_image_height) {
  PlateList list;
  list.width = plate_width;
  list.height = plate_image_height / 2;
  list.left = Held((kSceneWidth - plate_width) / 2);
  // y_pos is the middle of the list: with 300, a pitch of 50 and 3 plates the first top is 300 -
  // 25 * 3 = 225.
  list.firstTop = Held(int64_t{y_pos} - int64_t{pitch / 2} * count);
  list.pitch = pitch;
  list.count = count;
  return list;
}

ChoiceRect PlateRect(const PlateList& list, int index) {
  const int64_t top = list.firstTop + int64_t{index} * list.pitch;
  return {list.left, Held(top), Held(int64_t{list.left} + list.width), Held(top + list.height)};
}

// Hits go by pitch, not plate height, so a gap under a plate belongs to it: with a first top of
// 225 and a pitch of 50, y = 280 gives 55 / 50 + 1 = 2. Points exactly on the outer borders miss.
int PlateListEntryAt(const PlateList& list, int x, int y) {
  const int64_t half = list.width / 2;
  if (!(kSceneCentreX - half < x && x < kSceneCentreX + half)) return 0;
  const int64_t bottom = list.firstTop + int64_t{list.pitch} * list.count;
  if (!(list.firstTop < y && y < bottom) || list.pitch <= 0) return 0;
  return static_cast<int>((y - int64_t{list.firstTop}) / list.pitch) + 1;
}

bool UseWidePlates(size_t longest_bytes, int32_t select_expand) {
  if (select_expand == 0) return false;
  // A select_expand of 20 asks for wide plates from 40 bytes of text on.
  return static_cast<int64_t>(longest_bytes) >= 2 * int64_t{select_expand};
}

int32_t PlateTextTop(int32_t plate_top, int32_t normal_image_height, int32_t font_size) {
  // A quarter of the picture is half a plate: top 225, picture height 80 and font size 24 give 225
  // + 20 - 12 - 3 = 230.
  return Held(int64_t{plate_top} + normal_image_height / 4 - font_size / 2 - kTextRaise);
}

ChoiceRect NovelPlateRect(int64_t row, int32_t tx2_ofs_y, int32_t tx2_pitch_y, int32_t plate_width,
                          int32_t plate_image_height) {
  const int64_t left = (kSceneWidth - plate_width) / 2;
  const int64_t top = row * tx2_pitch_y + tx2_ofs_y;
  return {Held(left), Held(top), Held(left + plate_width), Held(top + plate_image_height / 2)};
}

int EntryAt(const std::vector<ChoiceEntry>& entries, int x, int y) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].rect.Contains(x, y)) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The pixel's low four bits are ignored: a key value of 0x30 covers 0x30 to 0x3F in its channel.
bool KeyCovers(KeyColour key, PartsPixel pixel) {
  return (pixel.red & 0xF0) == key.red && (pixel.green & 0xF0) == key.green &&
         (pixel.blue & 0xF0) == key.blue;
}

// A cursorKey entry is hit by colour alone, whatever its rectangle or enabled flag, and not at all
// without a pixel. Where entries overlap, the lowest number wins.
int MapEntryAt(const std::vector<ChoiceEntry>& entries, int x, int y,
               std::optional<PartsPixel> pixel) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const ChoiceEntry& e = entries[i];
    const bool hit =
        e.cursorKey ? pixel && KeyCovers(e.keyColour, *pixel) : e.enabled && e.rect.Contains(x, y);
    if (hit) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace qe
