// Showing parts of pictures during the rolls, and the developer error lines they give.
#pragma once
#include <string_view>

#include "gfx/bitmap.h"

namespace qe {

class TForm1;

// `picture` onto the window with its top-left at (x, y), clipped, and presented.
void ShowPictureAt(TForm1& engine, const Bitmap& picture, int x, int y);
// The rectangle of the display frame onto the window, presented.
void ShowDisplayPart(TForm1& engine, int x, int y, int width, int height);
// One developer error line (UTF-8 text).
void ReportRollProblem(TForm1& engine, std::string_view utf8);
// Pumps and sleeps `ms` of the clock.
void RollSleep(TForm1& engine, int64_t ms);

}  // namespace qe
