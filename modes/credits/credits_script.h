// The credits script of the "roll" command: a script entry whose lines are directives ("*" or
// "@", a keyword of at most 9 characters, its argument) or text lines. The roll runs the steps
// in order; consecutive text lines form the text block that PUT shows.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

enum class CreditsDirective {
  kText,  // a text line, not a directive
  kMusic,
  kGra,
  kWin,
  kPut,
  kEra,
  kReset,
  kWait,
  kCenter,
  kHook,
};

// A rectangle of the scene; right and bottom are exclusive.
struct CreditsWindow {
  int left = 200;
  int top = 200;
  int right = 600;
  int bottom = 600;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend bool operator==(const CreditsWindow&, const CreditsWindow&) = default;
};

// A WAIT longer than this (in 100 ms units: ten minutes) is held to it, so a roll always ends.
constexpr int32_t kCreditsWaitMax = 6000;
// A GRA picture name longer than this is cut.
constexpr size_t kCreditsPictureNameMax = 63;

struct CreditsStep {
  CreditsDirective directive = CreditsDirective::kText;
  // The text line; GRA's picture name (upper-cased); CENTER's letters.
  std::string text;
  // MUSIC's track, PUT's and ERA's mode, WAIT's count, GRA's effect.
  int32_t number = 0;
  CreditsWindow window;  // WIN
  int line = 0;          // from 1
};

struct CreditsScript {
  std::vector<CreditsStep> steps;
  // What was wrong, one line each (ASCII; names as written): an unknown directive, a number
  // outside its range, a window outside the scene. The step is dropped or its value held.
  std::vector<std::string> problems;
};

// Reads the loaded credits script (NUL-ended lines). Never fails: whatever cannot be used is
// told in `problems`.
CreditsScript ReadCreditsScript(std::string_view script);

// CENTER's letters: horizontal alignment (0 left, 1 centre, 2 right) and vertical centring.
struct CreditsAlignment {
  int horizontal = 1;
  bool vertical = true;
  friend bool operator==(const CreditsAlignment&, const CreditsAlignment&) = default;
};
CreditsAlignment ReadCreditsAlignment(std::string_view letters);

}  // namespace qe
