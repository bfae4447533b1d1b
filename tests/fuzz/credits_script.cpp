// Fuzz target: the credits script of "roll" (any bytes as its NUL-ended lines). Every step
// the reader keeps can be run: a window inside the scene and not empty, a wait within its
// limit, a picture name within its length; every dropped line is told.
#include <cstdint>
#include <string_view>

#include "modes/credits/credits_script.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  const qe::CreditsScript read = qe::ReadCreditsScript(script);
  int last = 0;
  for (const qe::CreditsStep& s : read.steps) {
    QE_FUZZ_CHECK(s.line > last);
    last = s.line;
    switch (s.directive) {
      case qe::CreditsDirective::kWin:
        QE_FUZZ_CHECK(s.window.left >= 0 && s.window.right <= 800 && s.window.width() > 0);
        QE_FUZZ_CHECK(s.window.top >= 0 && s.window.bottom <= 600 && s.window.height() > 0);
        break;
      case qe::CreditsDirective::kWait:
        QE_FUZZ_CHECK(s.number >= 0 && s.number <= qe::kCreditsWaitMax);
        break;
      case qe::CreditsDirective::kGra:
        QE_FUZZ_CHECK(!s.text.empty() && s.text.size() <= qe::kCreditsPictureNameMax);
        break;
      case qe::CreditsDirective::kCenter: {
        const qe::CreditsAlignment a = qe::ReadCreditsAlignment(s.text);
        QE_FUZZ_CHECK(a.horizontal >= 0 && a.horizontal <= 2);
        break;
      }
      default:
        break;
    }
  }
  QE_FUZZ_CHECK(read.steps.size() + read.problems.size() <= size + 1);
  return 0;
}
