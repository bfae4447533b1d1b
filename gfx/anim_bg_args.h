// The argument of "bg_anim": stop ("END"), release ("RELEASE"), a loop built from the scene
// shifted per frame ("OFS"), or a loop of pictures. Fields are separated by ",".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

inline constexpr int kBgAnimSlots = 32;
inline constexpr int kBgAnimSequenceMax = 128;

struct BgAnimShift {
  int32_t opacity = 0;  // 0: the shifted copy only; else the weight of the blended row
  int32_t dx = 0;
  int32_t dy = 0;
};

struct BgAnimArgs {
  enum class Form { kNothing, kEnd, kRelease, kOffset, kPictures };
  Form form = Form::kNothing;
  int32_t rate = 0;                 // idle ticks per frame, as written
  std::vector<std::string> names;   // kPictures: one picture per slot, at most 32
  std::vector<BgAnimShift> shifts;  // kOffset: one per slot, at most 32
  bool hasSequence = false;
  bool playOnce = false;          // a ">" sequence: played once at once, blocking
  std::vector<uint8_t> sequence;  // slot numbers, at most 128
};

// Reads the argument. Field 0 (any letter case) names the form; otherwise it is the rate and
// the picture names follow, ended by an empty field or a sequence field ("#" or ">" and the
// slots as "0"-"9" and "A"-"Z" for 10-35, up to the first other character). "OFS" takes the
// rate and triples of opacity, dx and dy, optionally ended by a "#" sequence of digits.
// Without a first picture (or triple) the form is kNothing.
BgAnimArgs ParseBgAnimArgs(std::string_view argument);

}  // namespace qe
