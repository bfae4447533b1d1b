// The end roll of "special 5": the credit lines of "endroll" scroll up two rows a frame
// through a strip at the right edge, brightening from its bottom and darkening to its top,
// beside the left part of the background. It stops early only when the game is quitting.
#include <algorithm>
#include <cstring>

#include "modes/credits/credits_screens.h"
#include "modes/credits/roll_entries.h"
#include "modes/credits/roll_frames.h"
#include "modes/credits/roll_pictures.h"
#include "modes/credits/roll_text.h"
#include "platform/cp932.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {
namespace {

constexpr int kLinePitch = 32;
constexpr int kTextHeight = 30;
// The first line starts a screen's height down, so the roll begins empty; the picture
// reaches a screen's height past the last line so that line shows whole.
constexpr int kLeadRows = 600;
constexpr int kStripX = 544;
constexpr int kScrollStep = 2;
// The background beside the strip is drawn again on the first frames and on the frames after
// the second marker's row.
constexpr int kFirstBackgroundFrames = 65;
constexpr int kMarkerBackgroundFrames = 130;

// The credit lines written white onto a one-byte-a-pixel picture.
RollTextImage DrawCredits(TForm1& e, const std::vector<std::string>& lines) {
  RollTextImage image;
  image.width = kEndRollTextWidth;
  image.height = kLeadRows + kLinePitch * static_cast<int>(lines.size()) + kLeadRows;
  image.bits.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), 0);
  Bitmap line;
  if (!line.Resize(kEndRollTextWidth, kLinePitch)) return image;
  const PlainTextStyle style{Sjis(kCreditsFaceUtf8), kTextHeight, false, {255, 255, 255}};
  for (size_t i = 0; i < lines.size(); ++i) {
    line.Fill(0, 0, 0);
    DrawRollText(e.platform().textPainter, line, 0, 0, lines[i], style);
    const size_t top = kLeadRows + kLinePitch * i;
    for (int y = 0; y < kLinePitch; ++y) {
      const uint8_t* row = line.Row(y);
      uint8_t* out = image.bits.data() + (top + y) * static_cast<size_t>(image.width);
      for (int x = 0; x < image.width; ++x) {
        // One bit a pixel: the anti-aliased ink is either on or off.
        out[x] = row[3 * x + 1] >= 128 ? 255 : 0;
      }
    }
  }
  return image;
}

// A close asked for during the roll is answered now; OK quits, which stops the roll.
void AnswerCloseRequest(TForm1& e) {
  if (e.run.interruptRequest != 2) {
    e.run.interruptRequest = 0;
    return;
  }
  e.run.interruptRequest = 0;
  const BoxAnswer answer = e.platform().boxes.Show(Sjis("ゲームを終了しますか？"), Sjis("確認"),
                                                   BoxIcon::kQuestion, BoxButtons::kOkCancel);
  if (answer == BoxAnswer::kOk) e.run.quitRequested = 1;
}

}  // namespace

void RunEndRoll(TForm1& e) {
  if (!e.LoadScript("endroll", kAuxScript)) {
    ReportRollProblem(e, "endroll: no entry \"endroll\"");
    return;
  }
  Result<EndRollText> read = ReadEndRoll(e.scripts.aux.Loaded());
  if (!read) {
    ReportRollProblem(e, read.error());
    return;
  }
  if (!read->problem.empty()) ReportRollProblem(e, read->problem);
  RunState& run = e.run;
  EnterBlockingMode(run);
  const RollTextImage text = DrawCredits(e, read->lines);
  const int64_t marker = int64_t{kLinePitch} * read->markerRows[1];
  const int64_t end = int64_t{kLinePitch} * static_cast<int64_t>(read->lines.size()) + kLeadRows;
  Bitmap strip;
  FrameSet& frames = e.frames;
  int64_t frame = 0;
  int64_t markerFrame = -1;
  Clock& clock = e.platform().clock;
  for (int64_t y = 0; y < end; y += kScrollStep, ++frame) {
    const int64_t deadline = clock.NowMs() + read->period;
    if (markerFrame < 0 && y >= marker) markerFrame = frame;
    const bool background = frame < kFirstBackgroundFrames ||
                            (markerFrame >= 0 && frame - markerFrame < kMarkerBackgroundFrames);
    if (background) {
      CopyRect(frames.background, 0, 0, kStripX, kSceneHeight, frames.display, 0, 0);
      ShowDisplayPart(e, 0, 0, kStripX, kSceneHeight);
    }
    BuildEndRollStrip(text, y, strip);
    CopyRect(strip, 0, 0, strip.width(), strip.height(), frames.display, kStripX, 0);
    ShowDisplayPart(e, kStripX, 0, kEndRollStripWidth, kEndRollStripHeight);
    e.WaitUntil(deadline);
    AnswerCloseRequest(e);
    if (run.quitRequested) break;
  }
  LeaveBlockingMode(run);
}

}  // namespace qe
