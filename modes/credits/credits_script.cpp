/*
 * Parses a credits script into a list of steps for the roll to run in order. A line starting with
 * "*" or "@" is a directive, whose word is looked up and whose argument is read according to its
 * kind; other lines, empty ones included, become text. Numbers are brought into range here, so the
 * roll can use windows and waits as they come. A line that cannot be used yields a problem with
 * its line number and no step, and reading goes on.
 */
#include "modes/credits/credits_script.h"

#include <algorithm>
#include <array>
#include <optional>

#include "gfx/layer_args.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "script/script_store.h"

namespace qe {
namespace {

// Longer than the longest keyword, so a word cut to this length cannot turn into a known one.
constexpr size_t kKeywordMax = 9;

struct Keyword {
  const char* name;
  CreditsDirective directive;
};
// Written in upper case because the word is upper-cased before the comparison; scripts may use
// either case.
constexpr std::array<Keyword, 9> kKeywords{{
    {"MUSIC", CreditsDirective::kMusic},
    {"GRA", CreditsDirective::kGra},
    {"WIN", CreditsDirective::kWin},
    {"PUT", CreditsDirective::kPut},
    {"ERA", CreditsDirective::kEra},
    {"RESET", CreditsDirective::kReset},
    {"WAIT", CreditsDirective::kWait},
    {"CENTER", CreditsDirective::kCenter},
    {"HOOK", CreditsDirective::kHook},
}};

bool EndsKeyword(char c) {
  return c == '\t' || c == ' ' || c == '\r' || c == '\0';
}

std::optional<CreditsDirective> FindKeyword(std::string_view word) {
  for (const Keyword& k : kKeywords) {
    if (word == k.name) return k.directive;
  }
  return std::nullopt;
}

std::string Where(int line) {
  return "credits line " + std::to_string(line) + ": ";
}

// "x1,y1,x2,y2": held to the scene; nothing when the rectangle is empty there.
std::optional<CreditsWindow> ReadWindow(std::string_view argument, int line,
                                        std::vector<std::string>& problems) {
  const std::vector<std::string_view> fields = CommaFields(argument);
  std::array<int32_t, 4> v{};
  for (size_t i = 0; i < v.size(); ++i) {
    // A missing field and one without a number are treated alike, and fields after the fourth are
    // ignored.
    const std::optional<int32_t> n = i < fields.size() ? LeadingNumber(fields[i]) : std::nullopt;
    if (!n) {
      problems.push_back(Where(line) + "WIN needs four numbers x1,y1,x2,y2");
      return std::nullopt;
    }
    v[i] = *n;
  }
  // "-10,0,900,600" becomes 0,0,800,600. Corners in the wrong order give a width or height of zero
  // or less and are refused below.
  const CreditsWindow held{std::clamp<int32_t>(v[0], 0, 800), std::clamp<int32_t>(v[1], 0, 600),
                           std::clamp<int32_t>(v[2], 0, 800), std::clamp<int32_t>(v[3], 0, 600)};
  if (held.width() <= 0 || held.height() <= 0) {
    problems.push_back(Where(line) + "WIN is empty inside the 800x600 scene; the window stays");
    return std::nullopt;
  }
  // Compared after the test for emptiness, so a refused window is not also reported as cut.
  if (held != CreditsWindow{v[0], v[1], v[2], v[3]}) {
    problems.push_back(Where(line) + "WIN reaches outside the 800x600 scene; it is cut to it");
  }
  return held;
}

// "name[,effect]": the name up to a comma, tab, space or CR, upper-cased; effect 1 by default.
void ReadPicture(std::string_view argument, CreditsStep& step) {
  size_t end = 0;
  while (end < argument.size() && argument[end] != ',' && !EndsKeyword(argument[end])) ++end;
  step.text = UpperSjis(TruncateSjis(argument.substr(0, end), kCreditsPictureNameMax));
  // Without a comma the effect is 1, as in "bg01"; "bg01,2" gives 2, and a comma with no number
  // after it gives 0, which shows the picture without a fade.
  step.number = 1;
  const size_t comma = argument.find(',');
  if (comma != std::string_view::npos) {
    step.number = LeadingNumber(argument.substr(comma + 1)).value_or(0);
  }
}

}  // namespace

// Starts at left and top. Letters may come in any order and others are ignored; of X (centred) and
// R (right) the last one counts, so "XR" is right-aligned.
CreditsAlignment ReadCreditsAlignment(std::string_view letters) {
  CreditsAlignment a{0, false};
  for (const char c : letters) {
    if (c == 'X' || c == 'x') a.horizontal = 1;
    if (c == 'R' || c == 'r') a.horizontal = 2;
    if (c == 'Y' || c == 'y') a.vertical = true;
  }
  return a;
}

CreditsScript ReadCreditsScript(std::string_view script) {
  CreditsScript out;
  int32_t pos = 0;
  int line = 0;
  while (pos < static_cast<int32_t>(script.size())) {
    std::string text = ReadLineAt(script, &pos);
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    CreditsStep step;
    step.line = line;
    // An empty line counts as text, so it takes up a row in its block and, after a directive,
    // begins a new one.
    if (text.empty() || (text[0] != '*' && text[0] != '@')) {
      step.text = std::move(text);
      out.steps.push_back(std::move(step));
      continue;
    }
    size_t end = 1;
    while (end < text.size() && !EndsKeyword(text[end])) ++end;
    const std::string word =
        UpperSjis(std::string_view(text).substr(1, std::min(end - 1, kKeywordMax)));
    // Skips exactly one separator; further spaces stay in the argument. The view points into
    // `text`, so what a step keeps of it is copied.
    const std::string_view argument =
        end < text.size() ? std::string_view(text).substr(end + 1) : std::string_view();
    const std::optional<CreditsDirective> directive = FindKeyword(word);
    if (!directive) {
      out.problems.push_back(Where(line) + "unknown directive \"" + Cp932ToPrintableUtf8(word) +
                             "\"");
      continue;
    }
    step.directive = *directive;
    switch (*directive) {
      case CreditsDirective::kGra:
        ReadPicture(argument, step);
        // `continue` inside the switch goes on with the next script line, so the step is never
        // added.
        if (step.text.empty()) {
          out.problems.push_back(Where(line) + "GRA names no picture");
          continue;
        }
        break;
      case CreditsDirective::kWin: {
        const std::optional<CreditsWindow> window = ReadWindow(argument, line, out.problems);
        // The problem was noted by `ReadWindow`; with no step added, the roll keeps the window it
        // has.
        if (!window) continue;
        step.window = *window;
        break;
      }
      case CreditsDirective::kWait: {
        const int32_t n = LeadingNumber(argument).value_or(0);
        // A negative wait becomes 0, and the original number is kept for the message.
        step.number = std::clamp<int32_t>(n, 0, kCreditsWaitMax);
        if (step.number != n) {
          out.problems.push_back(Where(line) + "WAIT " + std::to_string(n) + " is outside 0-" +
                                 std::to_string(kCreditsWaitMax) + "; it waits " +
                                 std::to_string(step.number));
        }
        break;
      }
      case CreditsDirective::kCenter:
        step.text = std::string(argument);
        break;
      default:
        // A directive without a number gets 0, so a bare "*PUT" shows its block at once. RESET and
        // HOOK pass here too, though the roll ignores their number.
        step.number = LeadingNumber(argument).value_or(0);
        break;
    }
    out.steps.push_back(std::move(step));
  }
  return out;
}

}  // namespace qe
