// The arguments of the layer commands, read from their argument text. Fields are separated by
// "," (and, for the picture commands, by spaces too); numbers are decimal with optional leading
// spaces and sign, and a missing number reads as 0.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

// `text` without its leading and trailing spaces (tabs and other blanks are kept).
std::string_view TrimSpaces(std::string_view text);

// The fields of a "," separated argument, each without surrounding spaces.
std::vector<std::string_view> CommaFields(std::string_view argument);

// A decimal number at the start of `text`; nothing when no digit is there. Saturates.
std::optional<int32_t> LeadingNumber(std::string_view text);

// "name[,L|R][,t]" of gra, grb and bg: the picture, sprite or colour name, the side of a
// single sprite, and the transition (the last number written; -1 when none is).
struct LayerArgs {
  std::string name;
  char side = 0;  // 'L', 'R' or 0
  int32_t transition = -1;
};
LayerArgs ParseLayerArgs(std::string_view argument);

// The colour of a code "S" + red, green, blue: "0"-"9" and "a"-"f" (either case) are that
// digit x 16, "g" is 255, anything else (or nothing) 0.
struct SolidColour {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
};
SolidColour ColourFromCode(std::string_view code);

// "name,transition,x,y" of ovr: the transition is 1 when nothing follows the name, else the
// number written (0 when it is missing); x and y only when written.
struct OverlayArgs {
  std::string name;
  int32_t transition = 1;
  std::optional<int32_t> x;
  std::optional<int32_t> y;
};
OverlayArgs ParseOverlayArgs(std::string_view argument);

// Which sprites "clrb" removes: the argument ends in "L" (left), "R" (right), else both.
enum class ClearSide { kBoth, kLeft, kRight };
ClearSide ClearSideOf(std::string_view argument);

// "name[,wait[,x[,y]]]" of direct: the script waits `wait` milliseconds.
struct DirectSpec {
  std::string name;
  int32_t wait = 0;
  int32_t x = 0;
  int32_t y = 0;
};
DirectSpec ParseDirectSpec(std::string_view argument);

}  // namespace qe
