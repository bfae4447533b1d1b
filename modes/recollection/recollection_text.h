// How the recollection screen writes its text: heights and colours.
#pragma once
#include "platform/glyph_rasteriser.h"

namespace qe::recollection_text {

constexpr int kListHeight = 11;   // the list, its hover and the drag label
constexpr int kPanelHeight = 12;  // the record's entries
constexpr int kNameHeight = 17;   // the record's name
constexpr TextRgb kWhite{255, 255, 255};
constexpr TextRgb kBlack{0, 0, 0};
constexpr TextRgb kLime{0, 255, 0};
constexpr TextRgb kBlue{0, 0, 255};

}  // namespace qe::recollection_text
