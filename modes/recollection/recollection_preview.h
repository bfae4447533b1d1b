// The preview of a scene on the recollection screen: the picture and sprite lines of its
// script, shown one after another in a small box.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

// The upper-cased lines of `script` (NUL-ended lines) that are "gra", "grb" or "spr" commands
// (the three letters after the command prefix), in order.
std::vector<std::string> CollectPreviewLines(std::string_view script);

// One preview step: from `position` on, "GRB" lines are passed over up to a "GRA" or "SPR"
// line. `argument` is that line after its first five characters.
struct PreviewStep {
  enum class Kind {
    kNone,     // no such line is left
    kPicture,  // "GRA" with a picture name (beginning with "A"): `argument` up to its first
               // "," or space (the fields of the picture command)
    kLayout,   // "GRA" with "B", or "SPR": a sprite layout
    kColour,   // "GRA" with "S": a solid colour code, likewise
    kOther,    // "GRA" with anything else: nothing is drawn
  };
  Kind kind = Kind::kNone;
  std::string argument;
  size_t next = 0;  // where the next step starts
};
PreviewStep NextPreviewStep(const std::vector<std::string>& lines, size_t position);

// The thumbnail that stands for picture `name`: its first letter replaced by "T".
std::string ThumbnailName(std::string_view name);

}  // namespace qe
