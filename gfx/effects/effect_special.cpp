// The "special" command's screen effects: the white flash, the vertical shake, the darkened
// band, the sepia flash-back and the completion rate.
#include <algorithm>
#include <string>
#include <vector>

#include "gfx/effects/effect_pixels.h"
#include "script/script_number.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kFlashes = 7;
constexpr int kFlashPeriodMs = 20;
constexpr int kShakeSteps = 10;
constexpr int kShakeOffset = 20;
constexpr int kShakeStepMs = 50;
constexpr int kRateCellHeight = 32;
constexpr int kRateRight = 570;
constexpr int kRateTop = 12;

// The numbers after the sub-command character, separated by ",".
std::vector<int32_t> BandNumbers(std::string_view rest) {
  std::vector<int32_t> numbers;
  size_t start = 0;
  // The <= lets the empty field after a last comma still be read; after the last field start
  // passes the size and ends the loop.
  while (numbers.size() < 3 && start <= rest.size()) {
    const size_t comma = std::min(rest.find(',', start), rest.size());
    numbers.push_back(ParseLeadingNumber(rest.substr(start, comma - start)).value);
    start = comma + 1;
  }
  // Fields left out count as 0, so callers can index all three: "40,300" gives 40, 300, 0.
  numbers.resize(3, 0);
  return numbers;
}

}  // namespace

// Only the first character that is not a space picks the effect. Cases 0 and 1 put the picture or
// the window position back when done, while 2 and 6 draw into the display frame itself, so their
// result stays in it afterwards.
void TForm1::SpecialEffect(std::string_view argument) {
  const size_t first = argument.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  uint8_t* surface = platform_.window.Surface();
  switch (argument[first]) {
    case '0': {
      // The copy is taken from the window and not from a frame, so anything drawn straight onto
      // the window comes back too.
      const std::vector<uint8_t> screen(surface, surface + kSceneStride * kSceneHeight);
      StartFrameClock();
      for (int i = 0; i < kFlashes; ++i) {
        std::fill(surface, surface + screen.size(), uint8_t{255});
        platform_.window.Present();
        WaitFrame(kFlashPeriodMs);
        std::copy(screen.begin(), screen.end(), surface);
        platform_.window.Present();
        WaitFrame(kFlashPeriodMs);
      }
      return;
    }
    case '1': {
      const Point home = platform_.window.Position();
      StartFrameClock();
      for (int i = 0; i < kShakeSteps; ++i) {
        MoveWindowFrom(home, {0, i % 2 == 0 ? kShakeOffset : -kShakeOffset});
        WaitFrame(kShakeStepMs);
      }
      platform_.window.Move(home.x, home.y);
      return;
    }
    case '2': {
      // "2" and then n, r, f: a separator may follow the 2.
      std::string_view rest = argument.substr(first + 1);
      // Without this the separator would make an empty first field and shift n, r and f by one:
      // "2,5,9,1" must give 5, 9, 1.
      if (!rest.empty() && (rest[0] == ',' || rest[0] == ' ')) rest.remove_prefix(1);
      const std::vector<int32_t> band = BandNumbers(rest);
      DarkenOutsideBand(frames.display, band[0], band[1], band[2]);
      ShowFrame(frames.display);
      return;
    }
    case '3':
    case '4':
      SepiaFlashback();
      return;
    case '6': {
      int count = 0;
      for (const FlagRange& range : kCompletionFlags) {
        for (int n = range.first; n <= range.last; ++n) count += vars.flagsE.Test(n) ? 1 : 0;
      }
      // Integer division rounds down, so 100 appears only when count reaches kCompletionFlagCount.
      const std::string rate = std::to_string(count * 100 / kCompletionFlagCount);
      // Taking the width off keeps the right edge at 570 for one, two or three digits.
      const int x = kRateRight - PlainTextWidth(rate, kRateCellHeight);
      DrawPlainText(frames.display, x, kRateTop, rate, kRateCellHeight, TextRgb{});
      ShowFrame(frames.display);
      return;
    }
    default:
      // 5, the end roll, belongs to the credits; other characters do nothing.
      return;
  }
}

}  // namespace qe
