/*
 * Copies picture areas to the window surface and presents just the rectangle the blit reports as
 * drawn, with a log line and a pumped pause for the roll loops.
 */
#include "modes/credits/roll_frames.h"

#include "gfx/window_blit.h"
#include "platform/cp932.h"
#include "shell/main.h"

namespace qe {

void ShowPictureAt(TForm1& engine, const Bitmap& picture, int x, int y) {
  Window& window = engine.platform().window;
  const BlitRect drawn = BlitToSurface(window.Surface(), picture, 0, 0, picture.width(),
                                       picture.height(), x, y, false);
  if (drawn.width > 0) window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
}

void ShowDisplayPart(TForm1& engine, int x, int y, int width, int height) {
  Window& window = engine.platform().window;
  const BlitRect drawn =
      BlitToSurface(window.Surface(), engine.frames.display, x, y, width, height, x, y, false);
  if (drawn.width > 0) window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
}

void ReportRollProblem(TForm1& engine, std::string_view utf8) {
  engine.errorLog.Add(Utf8ToPrintableCp932(utf8));
}

void RollSleep(TForm1& engine, int64_t ms) {
  // Pumping comes before the clock is read, so the time spent on messages is added to the pause,
  // not taken out of it.
  engine.platform().pump.Pump();
  Clock& clock = engine.platform().clock;
  clock.SleepUntilMs(clock.NowMs() + ms);
}

}  // namespace qe
