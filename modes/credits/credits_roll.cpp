// The credits script of "roll": backgrounds, music and fading blocks of text in a text
// window, with waits measured against a time base that only RESET, WAIT and HOOK move, so the
// time fades and loading take counts against the next wait.
#include <algorithm>
#include <string>
#include <vector>

#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "modes/credits/credits_screens.h"
#include "modes/credits/credits_script.h"
#include "modes/credits/roll_control.h"
#include "modes/credits/roll_frames.h"
#include "modes/credits/roll_text.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {
namespace {

constexpr int kTextHeight = 32;
constexpr int kFadePeriodMs = 30;
// Both the longest sleep between two event pumps and the unit of WAIT, so changing it changes the
// timing of the scripts.
constexpr int kWaitSliceMs = 100;
constexpr int kEndRollArgument = '5';

// The argument of "roll": the entry's name up to the end of the line, without spaces around.
std::string EntryName(std::string_view argument) {
  while (!argument.empty() && (argument.front() == ' ' || argument.front() == '\t')) {
    argument.remove_prefix(1);
  }
  while (!argument.empty() && (argument.back() == ' ' || argument.back() == '\r')) {
    argument.remove_suffix(1);
  }
  return std::string(TruncateSjis(argument, kScriptNameMaxBytes));
}

class CreditsScreen final : public Screen {
 public:
  explicit CreditsScreen(TForm1& engine) : e_(engine) {
    e_.commands.Register(Command::kRoll, [this](const CommandCall& call) {
      // Auto and skip end before the roll whatever the player's setting.
      e_.EndAutoAndSkip(true);
      RunCreditsScript(call.argument);
      return 1;
    });
    e_.commands.Register(Command::kSpecial, [this](const CommandCall& call) {
      // This test comes before the kind is looked at, so skipping with EFX_CUT set leaves out the
      // end roll too.
      if (e_.run.skipLevel != 0 && e_.settings.EFX_CUT != 0) return 1;
      if (!call.argument.empty() && call.argument[0] == kEndRollArgument) {
        RunEndRoll(e_);
      } else {
        e_.SpecialEffect(call.argument);  // the screen effects of every other kind
      }
      return 1;
    });
  }

  // Nothing to do here: the roll runs from start to finish inside its command.
  TickFlow IdleStep(int64_t) override { return TickFlow::kPace; }
  bool TakesCloseQuestion() const override { return true; }
  // Folds the two flags into one event; `confirmed` counts only once `asking` is false. The roll's
  // loops read the outcome from `control_`, whose `paused` and `aborted` they test.
  void CloseQuestion(bool asking, bool confirmed) override {
    AbortRolls(control_, RollKind::kCreditsScript,
               asking      ? RollCloseEvent::kAsking
               : confirmed ? RollCloseEvent::kConfirmed
                           : RollCloseEvent::kDeclined);
  }
  std::vector<std::string> StateKeys() const override { return {"credits"}; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void RunCreditsScript(std::string_view argument);
  void Step(const CreditsStep& step);
  void ShowBackground(const CreditsStep& step);
  void Put(int n);
  void Erase(int n);
  void Wait(int32_t n);
  // Fades the window area from the display frame's towards `towards` (window size).
  void FadeWindow(const Bitmap& towards, bool stopOnAbort);
  void SetWindow(const CreditsWindow& window);
  int64_t Now() { return e_.platform().clock.NowMs(); }

  TForm1& e_;
  RollControl control_;
  bool running_ = false;
  // The script line of the step being run, kept for the state dump.
  int line_ = 0;
  CreditsWindow window_;
  CreditsAlignment alignment_;
  // The text lines collected since the last directive, in CP932; PUT draws them.
  std::vector<std::string> block_;
  bool blockEnded_ = true;  // the next text line starts a new block
  // Clock time in milliseconds from which the next WAIT counts.
  int64_t timeBase_ = 0;
  Bitmap text_;     // the window area of the background with the block drawn on it
  Bitmap scratch_;  // a fade's picture
  Bitmap area_;     // a window-size part of the display frame or the background
};

void CreditsScreen::WriteState(nlohmann::json& out) const {
  nlohmann::json block = nlohmann::json::array();
  for (const std::string& line : block_) block.push_back(Cp932ToUtf8(line));
  out["credits"] = {
      {"running", running_},
      {"line", line_},
      {"window", {window_.left, window_.top, window_.right, window_.bottom}},
      {"alignment", {{"horizontal", alignment_.horizontal}, {"vertical", alignment_.vertical}}},
      {"block", block},
      {"timeBase", timeBase_},
  };
}

// The three work pictures always get the window's size together, because the fades walk them row
// by row with the window's width and height.
void CreditsScreen::SetWindow(const CreditsWindow& window) {
  window_ = window;
  (void)text_.Resize(window.width(), window.height());
  (void)scratch_.Resize(window.width(), window.height());
  (void)area_.Resize(window.width(), window.height());
}

void CreditsScreen::RunCreditsScript(std::string_view argument) {
  const std::string name = EntryName(argument);
  if (name.empty() || !e_.LoadScript(name, kAuxScript)) {
    ReportRollProblem(e_, "roll: no credits script \"" + Cp932ToPrintableUtf8(name) + "\"");
    return;
  }
  // The script is turned into steps as a whole before the first one runs; the steps hold their own
  // copies of the text.
  const CreditsScript script = ReadCreditsScript(e_.scripts.aux.Loaded());
  for (const std::string& problem : script.problems) {
    ReportRollProblem(e_, name + " " + problem);
  }
  RunState& run = e_.run;
  run.idleMode = idle::kCredits;
  EnterBlockingMode(run);
  // Clears the flags a previous roll may have left; an old `aborted` would end this one after its
  // first step.
  control_ = {};
  running_ = true;
  SetWindow(CreditsWindow{});
  alignment_ = {};
  block_.clear();
  blockEnded_ = true;
  // A WAIT before the first RESET or HOOK counts from the clock's zero and not from the start of
  // the roll.
  timeBase_ = 0;
  for (const CreditsStep& step : script.steps) {
    line_ = step.line;
    Step(step);
    while (control_.paused && !control_.aborted) RollSleep(e_, kWaitSliceMs);
    // Tested after the pause loop, so that a roll aborted while paused stops before its next step.
    if (control_.aborted) break;
  }
  // A click during the roll asked for nothing.
  run.interruptRequest = 0;
  // The loop is left with `break`, so an aborted roll passes through this clean-up as well;
  // without it the engine would stay in the credits mode with its flags set.
  running_ = false;
  text_.Clear();
  scratch_.Clear();
  area_.Clear();
  block_.clear();
  run.modalActive = 0;
  run.effectBusy = 0;
  run.idleMode = idle::kScript;
}

// Text is only collected here and appears with the next PUT. The lines "A", "B", PUT, "C" make a
// block of A and B, then a new one of C. The block survives directives, so a second PUT without
// text between draws it again.
void CreditsScreen::Step(const CreditsStep& step) {
  if (step.directive == CreditsDirective::kText) {
    if (blockEnded_) block_.clear();
    blockEnded_ = false;
    block_.push_back(step.text);
    return;
  }
  blockEnded_ = true;
  switch (step.directive) {
    case CreditsDirective::kMusic:
      e_.PlayMusic(step.number);
      break;
    case CreditsDirective::kGra:
      ShowBackground(step);
      break;
    case CreditsDirective::kWin:
      SetWindow(step.window);
      break;
    case CreditsDirective::kPut:
      Put(step.number);
      break;
    case CreditsDirective::kEra:
      Erase(step.number);
      break;
    case CreditsDirective::kReset:
    // HOOK does the same as RESET: both start the time for the next WAIT at this moment.
    case CreditsDirective::kHook:
      timeBase_ = Now();
      break;
    case CreditsDirective::kWait:
      Wait(step.number);
      break;
    case CreditsDirective::kCenter:
      alignment_ = ReadCreditsAlignment(step.text);
      break;
    case CreditsDirective::kText:
      break;
  }
}

// Without a picture the scene stays as it was, but the rest still runs: the display fades or cuts
// back to the scene, which takes away the text drawn on it.
void CreditsScreen::ShowBackground(const CreditsStep& step) {
  FrameSet& frames = e_.frames;
  Bitmap picture;
  if (!e_.LoadImage(step.text, picture)) {
    ReportRollProblem(e_, "credits line " + std::to_string(step.line) + ": no picture \"" +
                              Cp932ToPrintableUtf8(step.text) + "\"");
  } else {
    // A picture of another size lies at the top-left of a black background.
    frames.scene.Fill(0, 0, 0);
    CopyRect(picture, 0, 0, picture.width(), picture.height(), frames.scene, 0, 0);
  }
  if (step.number == 1 || step.number == 2) {
    // Effect 1 climbs twice as fast as effect 2. If each frame wait returns 1, that is 16 pictures
    // against 32; other effect numbers cut straight to the scene.
    const int step_size = step.number == 1 ? 16 : 8;
    e_.StartFrameClock();
    int64_t level = 0;
    do {
      // The level can jump past the top after a slow frame, so it is capped for the blend.
      CrossfadeFrames(e_.gfx.weight, frames.scene, frames.display, frames.work,
                      static_cast<int>(std::min<int64_t>(level, kFullOpacity)));
      e_.ShowFrame(frames.work);
      // An abort ends the fade only; the copy below still leaves the display complete.
      if (control_.aborted) break;
      level += int64_t{step_size} * e_.WaitFrame(kFadePeriodMs);
    } while (level < 255);
  }
  // The loop need not show the full picture: in steps of 16 the last level drawn is 240, and 256
  // ends it. This copy finishes the change.
  CopyFrame(frames.scene, frames.display);
  e_.ShowFrame(frames.display);
}

void CreditsScreen::FadeWindow(const Bitmap& towards, bool stopOnAbort) {
  const int w = window_.width();
  const int h = window_.height();
  // The start picture is taken once, so every step blends from the same source and not from the
  // step before.
  CopyRect(e_.frames.display, window_.left, window_.top, w, h, area_, 0, 0);
  e_.StartFrameClock();
  // With a frame wait of 1, `s` runs 0, 8 and so on to 248. The steps go to the screen through
  // `scratch_` and leave the display frame alone, so the caller has to copy the final picture
  // there.
  for (int64_t s = 0; s < 255;) {
    for (int y = 0; y < h; ++y) {
      BlendPixels(e_.gfx.weight, area_.Row(y), towards.Row(y), scratch_.Row(y), static_cast<int>(s),
                  static_cast<size_t>(w));
    }
    ShowPictureAt(e_, scratch_, window_.left, window_.top);
    if (stopOnAbort && control_.aborted) return;
    s += int64_t{8} * e_.WaitFrame(kFadePeriodMs);
  }
}

// PUT 0 shows the block at once and PUT 1 fades it in; from 2 up the display is merely shown again
// and no text is drawn.
void CreditsScreen::Put(int n) {
  if (n >= 2) {
    e_.ShowFrame(e_.frames.display);
    return;
  }
  const int w = window_.width();
  const int h = window_.height();
  // Starts from the scene and not from the display, so the previous block disappears from the
  // window.
  CopyRect(e_.frames.scene, window_.left, window_.top, w, h, text_, 0, 0);
  TextPainter* painter = e_.platform().textPainter;
  PlainTextStyle style{Sjis(kCreditsFaceUtf8), kTextHeight, false, {255, 255, 255}};
  const int64_t lines = static_cast<int64_t>(block_.size());
  // Three lines in a window 600 high start at (600 - 96) / 2 = 252. Twenty lines need 640 and
  // start at -20, cut at both ends.
  const int64_t top = alignment_.vertical ? (h - lines * kTextHeight) / 2 : 0;
  for (size_t i = 0; i < block_.size(); ++i) {
    const int64_t y = top + kTextHeight * static_cast<int64_t>(i);
    // The 2 is the shadow's drop: a line at -32 is still drawn for its shadow, one at -34 is not.
    // Since y grows, the first line below the window ends the loop.
    if (y + kTextHeight + 2 <= 0) continue;
    if (y >= h) break;
    const int width = alignment_.horizontal == 0 ? 0 : RollTextWidth(painter, block_[i], style);
    const int x = alignment_.horizontal == 0   ? 0
                  : alignment_.horizontal == 1 ? (w - width) / 2
                                               : w - width;
    // The black shadow, 2 pixels right and down, goes first so that the white text lies over it.
    style.colour = {0, 0, 0};
    DrawRollText(painter, text_, x + 2, static_cast<int>(y) + 2, block_[i], style);
    style.colour = {255, 255, 255};
    DrawRollText(painter, text_, x, static_cast<int>(y), block_[i], style);
  }
  if (n == 1) FadeWindow(text_, true);
  CopyRect(text_, 0, 0, w, h, e_.frames.display, window_.left, window_.top);
  e_.ShowFrame(e_.frames.display);
}

// ERA 0 restores the whole frame, also text outside the present window. ERA 1 fades only the
// window's area; other numbers change nothing and show the display again.
void CreditsScreen::Erase(int n) {
  FrameSet& frames = e_.frames;
  if (n == 0) {
    CopyFrame(frames.scene, frames.display);
  } else if (n == 1) {
    // `area_` cannot hold this picture, because the fade fills it with the display's part.
    Bitmap background;
    (void)background.Resize(window_.width(), window_.height());
    CopyRect(frames.scene, window_.left, window_.top, window_.width(), window_.height(), background,
             0, 0);
    FadeWindow(background, true);
    CopyRect(background, 0, 0, window_.width(), window_.height(), frames.display, window_.left,
             window_.top);
  }
  e_.ShowFrame(frames.display);
}

void CreditsScreen::Wait(int32_t n) {
  // With a base of 10000 and WAIT 30 the deadline is 13000; if a fade has used 1200 ms of that,
  // 1800 remain. A deadline already past means no wait.
  const int64_t deadline = timeBase_ + int64_t{kWaitSliceMs} * n;
  Clock& clock = e_.platform().clock;
  while (Now() < deadline && !control_.aborted) {
    e_.platform().pump.Pump();
    // Measured anew after the pump, as handling events can take time.
    const int64_t left = deadline - Now();
    if (left <= 0) break;
    // A rest shorter than a slice is slept exactly, so slicing adds no delay.
    if (left < kWaitSliceMs) {
      clock.SleepUntilMs(deadline);
      break;
    }
    clock.SleepUntilMs(Now() + kWaitSliceMs);
  }
  // The next wait counts from the real end of this one, so lateness is not made up later.
  timeBase_ = Now();
}

}  // namespace

std::unique_ptr<Screen> MakeCreditsScreen(TForm1& engine) {
  return std::make_unique<CreditsScreen>(engine);
}

}  // namespace qe
