// The staff roll of "sroll": the lines of the entry "sroll" scroll up one pixel per 30 ms
// through a 420x560 window. A click ends it once the game has been cleared (flag E999); every
// close request ends it too. It always finishes on its final position.
#include <string>
#include <vector>

#include "modes/credits/credits_screens.h"
#include "modes/credits/roll_control.h"
#include "modes/credits/roll_entries.h"
#include "modes/credits/roll_frames.h"
#include "modes/credits/roll_pictures.h"
#include "modes/credits/roll_text.h"
#include "platform/cp932.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"

namespace qe {
namespace {

constexpr int kRowPitch = 24;
constexpr int kTextWidth = 420;
constexpr int kWindowX = 270;
constexpr int kWindowY = 20;
constexpr int kWindowRows = 560;
// The final position shows the last line 240 rows above the window's bottom.
constexpr int kFinalLead = 240;
constexpr int kTextHeight = 20;
constexpr int kPeriodMs = 30;
constexpr int kClearedFlag = 999;

class StaffRollScreen final : public Screen {
 public:
  explicit StaffRollScreen(TForm1& engine) : e_(engine) {
    e_.commands.Register(Command::kSroll, [this](const CommandCall&) {
      RunStaffRoll();
      return 1;
    });
  }

  TickFlow IdleStep(int64_t) override { return TickFlow::kPace; }
  bool TakesCloseQuestion() const override { return true; }
  void CloseQuestion(bool asking, bool confirmed) override {
    AbortRolls(control_, RollKind::kStaffRoll,
               asking      ? RollCloseEvent::kAsking
               : confirmed ? RollCloseEvent::kConfirmed
                           : RollCloseEvent::kDeclined);
  }
  std::vector<std::string> StateKeys() const override { return {"staffRoll"}; }
  void WriteState(nlohmann::json& out) const override {
    out["staffRoll"] = {{"running", running_}, {"offset", offset_}, {"lines", lines_}};
  }

 private:
  void RunStaffRoll();
  // The window shows the text from row `offset`, in the display frame and on the window.
  void ShowAt(int64_t offset);
  // A click arrives as an effect interruption: it ends the roll once the game is cleared.
  void TakeClick();

  TForm1& e_;
  RollControl control_;
  Bitmap text_;
  bool running_ = false;
  int64_t offset_ = 0;
  int lines_ = 0;
};

void StaffRollScreen::ShowAt(int64_t offset) {
  offset_ = offset;
  CopyRollRows(text_, offset, e_.frames.display, kWindowX, kWindowY, kTextWidth, kWindowRows);
  ShowDisplayPart(e_, kWindowX, kWindowY, kTextWidth, kWindowRows);
}

void StaffRollScreen::TakeClick() {
  if (e_.run.interruptRequest == 0) return;
  if (e_.run.interruptRequest == 1 && e_.vars.flagsE.Test(kClearedFlag)) control_.aborted = true;
  e_.run.interruptRequest = 0;
}

void StaffRollScreen::RunStaffRoll() {
  RunState& run = e_.run;
  run.menuLock = 1;
  e_.UpdateMenuState();
  control_ = {};
  run.idleMode = idle::kStaffRoll;
  EnterBlockingMode(run);
  running_ = true;
  std::vector<std::string> lines;
  if (!e_.LoadScript("sroll", kAuxScript)) {
    ReportRollProblem(e_, "sroll: no entry \"sroll\"");
  } else if (Result<StaffRollText> read = ReadStaffRoll(e_.scripts.aux.Loaded()); !read) {
    ReportRollProblem(e_, read.error());
  } else {
    if (!read->problem.empty()) ReportRollProblem(e_, read->problem);
    lines = std::move(read->lines);
  }
  lines_ = static_cast<int>(lines.size());
  const int64_t height = int64_t{kRowPitch} * lines_;
  text_.Clear();
  if (height > 0 && text_.Resize(kTextWidth, height)) {
    const PlainTextStyle style{Sjis(kStaffRollFaceUtf8), kTextHeight, false, {255, 255, 255}};
    for (int i = 0; i < lines_; ++i) {
      DrawRollText(e_.platform().textPainter, text_, 0, kRowPitch * i, lines[i], style);
    }
  }
  e_.frames.display.Fill(0, 0, 0);
  e_.ShowFrame(e_.frames.display);
  e_.StartFrameClock();
  if (!lines.empty()) {
    for (int64_t y = 0; y < height - kFinalLead;) {
      ShowAt(y);
      e_.platform().pump.Pump();
      TakeClick();
      if (control_.aborted) break;
      y += e_.WaitFrame(kPeriodMs);
      TakeClick();
      if (control_.aborted) break;
    }
  }
  ShowAt(height - kFinalLead);
  e_.PlayMusic(0);
  text_.Clear();
  running_ = false;
  LeaveBlockingMode(run);
  run.idleMode = idle::kScript;
  run.menuLock = 0;
  e_.UpdateMenuState();
}

}  // namespace

std::unique_ptr<Screen> MakeStaffRollScreen(TForm1& engine) {
  return std::make_unique<StaffRollScreen>(engine);
}

}  // namespace qe
