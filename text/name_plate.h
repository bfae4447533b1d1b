// The speaker's colour on the name plate: looked up in the configuration's speaker-name table.
#pragma once
#include <array>
#include <string_view>

#include "data/game_config.h"
#include "platform/glyph_rasteriser.h"

namespace qe {

// Names drawn during the scene rewind take this colour instead.
inline constexpr TextRgb kRewindNameColour{255, 255, 0};

// The colour of the first defined entry 1-59 whose name is `name`; white when none is.
TextRgb SpeakerColour(const std::array<SpeakerName, kSpeakerNameCount>& names,
                      std::string_view name);

// A table colour (0x00BBGGRR) as red, green, blue.
constexpr TextRgb ColourFromTable(int32_t c) {
  return {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
          static_cast<uint8_t>((c >> 16) & 0xFF)};
}

}  // namespace qe
