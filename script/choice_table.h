// The choice table that the plate list ("select") and the clickable map ("clickmap") share:
// up to 32 entries, numbered from 1, each with its text, where its block starts and where it
// lies on the scene.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace qe {

constexpr int kChoiceEntriesMax = 32;
constexpr size_t kChoiceTextMaxBytes = 64;

// A rectangle of the 800x600 scene. A point is inside only strictly between the edges.
struct ChoiceRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool Contains(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool operator==(const ChoiceRect&) const = default;
};

// A colour of the parts picture that a map's cursor key covers: each channel's high four bits.
struct KeyColour {
  uint8_t red = 0;  // 16 x the key's red digit
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const KeyColour&) const = default;
};

struct ChoiceEntry {
  std::string text;    // CP932, at most kChoiceTextMaxBytes
  int32_t target = 0;  // read position of the first line of the entry's block
  ChoiceRect rect;     // the plate, or the map hotspot
  bool enabled = true;
  // Map hotspots named "#...": this rectangle of the parts picture is shown at (destX, destY)
  // while the hotspot is hovered.
  ChoiceRect source;
  int32_t destX = 0;
  int32_t destY = 0;
  // Map cursor keys: the entry covers the points where the parts picture has this colour, and
  // the pointer there takes the platform cursor `cursor` + 29. A key has no rectangle.
  bool cursorKey = false;
  KeyColour keyColour;
  int32_t cursor = 0;
};

}  // namespace qe
