/*
 * Scans the speaker table in order and converts the colour of the first defined entry whose name
 * matches exactly, falling back to kWhite.
 */
#include "text/name_plate.h"

namespace qe {

TextRgb SpeakerColour(const std::array<SpeakerName, kSpeakerNameCount>& names,
                      std::string_view name) {
  // Entry 0 is never a speaker's.
  for (int n = 1; n < kSpeakerNameCount; ++n) {
    if (names[n].defined && names[n].name == name) return ColourFromTable(names[n].colour);
  }
  return ColourFromTable(kWhite);
}

}  // namespace qe
