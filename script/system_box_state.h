// The confirmation box's state held by the engine object, and where the box and the notice
// band lie on the scene. The box kind itself is the run state's systemBoxOpen.
#pragma once
#include <cstdint>
#include <vector>

namespace qe {

// The box band: scene rows 150 to 237.
constexpr int kBoxTop = 150;
constexpr int kBoxRows = 88;
// The question is centred with its top at scene row 162; the answers at row 194.
constexpr int kBoxQuestionY = 162;
constexpr int kBoxAnswerY = 194;
constexpr int kBoxYesX = 300;
constexpr int kBoxNoX = 390;
// The area of "はい"; everywhere else answers "いいえ".
constexpr int kBoxYesRight = 370;
constexpr int kBoxYesBottom = 224;

// The notice band: scene rows 214 to 265.
constexpr int kNoticeTop = 214;
constexpr int kNoticeRows = 52;

constexpr bool InYesArea(int x, int y) {
  return x >= kBoxYesX && x < kBoxYesRight && y >= kBoxAnswerY && y < kBoxYesBottom;
}

struct SystemBoxState {
  // Both kBoxRows rows of the scene's width, blue, green, red. `band` is the darkened band
  // with the question, without the answers; `covered` what the box covers of the display
  // frame. Empty while no box is up.
  std::vector<uint8_t> band;
  std::vector<uint8_t> covered;
  // "はい" is highlighted; false when the box opens.
  bool yes = false;
};

}  // namespace qe
