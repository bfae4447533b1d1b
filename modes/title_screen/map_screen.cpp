// The title-unique screen of idle mode 4, the map: three questions of three options each over
// the map picture with the meters and the day plate; the pointer lights an option, a click
// answers (V110 + question), the right button goes back a question. Also the day plate that
// the compositor lays over the scene while S4 is set.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "modes/title_screen/map_questions.h"
#include "modes/title_screen/title_pictures.h"
#include "modes/title_screen/title_screens.h"
#include "platform/cp932.h"
#include "script/system_variables.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {
namespace {

constexpr int kDayPlateX = 630;
constexpr int kDayPlateY = 20;
constexpr int kStripX = 60;
constexpr int kStripY = 350;
// The strip's bitmap is twice this wide, with the picture and its mask side by side.
constexpr int kStripWidth = 680;
constexpr int kStripRow = 70;
constexpr int kOptionX = 190;
constexpr std::array<int, kMapOptions> kOptionY{430, 480, 530};
constexpr int kSlideStart = 380;
constexpr int kLabelX = 200;
constexpr int kLabelY = 3;
constexpr int kLabelPitch = 11;
constexpr int kHalfMask = 128;
// Counted in idle steps, not in milliseconds.
constexpr int kHoverTicks = 16;
// The answers to the three questions go to V110, V111 and V112.
constexpr int kFirstAnswer = 110;

// A visit starts with OpenMap, which loads the pictures, builds `base_` and shows the first
// question. Frames are then composed anew from `base_`, the options and the strip. Hover keeps the
// option under the pointer, MouseDown answers with it, and after the last question the pictures
// are released and the script goes on.
class TitleScreen final : public Screen {
 public:
  // The callbacks registered here hold `this`, so the screen must live as long as the engine can
  // call them.
  explicit TitleScreen(TForm1& engine) : e_(engine) {
    e_.commands.Register(Command::kMap, [this](const CommandCall& call) {
      OpenMap(call.argument);
      e_.EndAutoAndSkip(false);
      return 1;
    });
    e_.commands.Register(Command::kChgprm, [this](const CommandCall&) {
      ShowParameterChange(e_);
      return 1;
    });
    e_.windowLayers.Add([this] {
      // While the map is open the idle mode is another one and this layer stays out; the map has
      // the plate in `base_` already.
      if (e_.run.idleMode == idle::kScript && e_.vars.S(4) != 0 &&
          e_.vars.S(sysvar::kNovelMode) == 0) {
        DrawDayPlate(e_.frames.display);
      }
    });
  }

  // dayPlateShown_ stays empty here, so the first drawing still looks up the plate for V100.
  void StartUp() override { (void)e_.LoadImage("day01", dayPlate_); }
  TickFlow IdleStep(int64_t) override;
  void MouseMove(int x, int y) override;
  void MouseDown(MouseButton button, int x, int y) override;
  PaintSource Paint() override {
    e_.ShowFrame(e_.frames.display);
    return PaintSource::kSelf;
  }
  void LeaveForTitle() override { ReleaseMap(); }
  std::vector<std::string> StateKeys() const override { return {"map"}; }
  void WriteState(nlohmann::json& out) const override {
    out["map"] = {
        {"loaded", loaded_}, {"question", question_}, {"hovered", hovered_}, {"busy", busy_}};
  }

 private:
  void OpenMap(std::string_view section);
  void ReleaseMap();
  void DrawDayPlate(Bitmap& picture);
  // Row q of the strip over `picture` at its place.
  void DrawStripRow(Bitmap& picture, int q);
  void DrawOptions(Bitmap& picture, const std::array<int, kMapOptions>& strength,
                   const std::array<int, kMapOptions>& y);
  void ShowQuestion();
  void Hover(int x, int y);
  void Answer(int option);
  // The effect flags for the animations that pump; clicks then wait.
  void BeginAnimation();
  void EndAnimation();

  TForm1& e_;
  Bitmap dayPlate_;
  std::optional<int32_t> dayPlateShown_;  // the V100 the holder shows
  MapQuestions definition_;
  bool loaded_ = false;
  Bitmap base_;
  Bitmap strip_;
  Bitmap plate_;  // "hs_sel"
  std::array<Bitmap, kMapOptions> options_;
  Bitmap scratch_;
  int question_ = 0;
  int hovered_ = 0;
  bool busy_ = false;
  int64_t ticks_ = 0;
};

void TitleScreen::DrawDayPlate(Bitmap& picture) {
  const int32_t day = e_.vars.V(100);
  // An empty dayPlateShown_ differs from every day, so the first call and the one after a reset
  // load the plate.
  if (dayPlateShown_ != day) {
    // A day whose picture is missing keeps the plate as it was.
    if (const std::optional<std::string> name = DayPlateName(day)) {
      (void)e_.LoadImage(*name, dayPlate_);
    }
    // Stored even when no picture was found; otherwise a missing one would be looked for again at
    // each drawing.
    dayPlateShown_ = day;
  }
  if (!dayPlate_.empty()) DrawSideMaskedSprite(picture, kDayPlateX, kDayPlateY, dayPlate_);
}

void TitleScreen::BeginAnimation() {
  busy_ = true;
  EnterBlockingMode(e_.run);
}

void TitleScreen::EndAnimation() {
  LeaveBlockingMode(e_.run);
  busy_ = false;
}

void TitleScreen::DrawStripRow(Bitmap& picture, int q) {
  Bitmap row;
  // A strip too narrow to hold picture and mask draws nothing.
  if (strip_.width() < 2 * kStripWidth || !row.Resize(2 * kStripWidth, kStripRow)) return;
  // Rows are 70 pixels high, so question 2 is cut from y 140.
  CopyRect(strip_, 0, kStripRow * q, 2 * kStripWidth, kStripRow, row, 0, 0);
  DrawSideMaskedSprite(picture, kStripX, kStripY, row);
}

void TitleScreen::DrawOptions(Bitmap& picture, const std::array<int, kMapOptions>& strength,
                              const std::array<int, kMapOptions>& y) {
  for (int k = 0; k < kMapOptions; ++k) {
    // The mask is scaled from the untouched plate_ each time. Scaling the option's own mask would
    // lose it for good once the strength had been 0.
    ScaleSideMask(plate_, options_[k], strength[k]);
    DrawSideMaskedSprite(picture, kOptionX, y[k], options_[k]);
  }
}

// The definition is read and checked before anything is released, so on an error the pictures and
// the idle mode stay as they were and the script goes on.
void TitleScreen::OpenMap(std::string_view section) {
  if (!e_.LoadScript("mapctrl", kAuxScript)) {
    e_.errorLog.Add(Utf8ToPrintableCp932("map: no entry \"mapctrl\""));
    return;
  }
  Result<MapQuestions> read = ReadMapQuestions(e_.scripts.aux.Loaded(), section);
  if (!read) {
    e_.errorLog.Add(Utf8ToPrintableCp932(read.error()));
    return;
  }
  // `problem` is logged before the definition is moved out of `read`. Missing labels do not stop
  // the map.
  if (!read->problem.empty()) e_.errorLog.Add(Utf8ToPrintableCp932(read->problem));
  definition_ = std::move(*read);
  FrameSet& frames = e_.frames;
  // Each visit loads its pictures afresh (a visit left by loading a save kept the last ones).
  ReleaseMap();
  BeginAnimation();
  question_ = 0;
  // Keeps the picture now on display before it is overwritten with `base_`, so that the crossfade
  // has both ends.
  CopyFrame(frames.display, frames.previous);
  if (!loaded_) {
    Bitmap picture;
    (void)base_.Resize(kSceneWidth, kSceneHeight);
    if (e_.LoadImage(definition_.background, picture)) {
      CopyRect(picture, 0, 0, picture.width(), picture.height(), base_, 0, 0);
    } else {
      e_.errorLog.Add(Utf8ToPrintableCp932("map: no picture \"" +
                                           Cp932ToPrintableUtf8(definition_.background) + "\""));
    }
    // A missing picture is logged, but the map still opens.
    if (!e_.LoadImage(definition_.strip, strip_)) {
      e_.errorLog.Add(Utf8ToPrintableCp932("map: no picture \"" +
                                           Cp932ToPrintableUtf8(definition_.strip) + "\""));
    }
    (void)e_.LoadImage("hs_sel", plate_);
    Bitmap meterBase;
    if (e_.LoadImage("hs_meter_base", meterBase)) DrawSideMaskedSprite(base_, 0, 0, meterBase);
    // Makes DrawDayPlate load the plate afresh for this visit.
    dayPlateShown_.reset();
    DrawDayPlate(base_);
    for (Bitmap& o : options_) o = plate_;
    (void)scratch_.Resize(kStripWidth, kStripRow);
    loaded_ = true;
  }
  CopyFrame(base_, frames.display);
  e_.CrossfadeTransition(4, 10);
  BeginAnimation();
  // The meters grow to their levels, a step each 100 ms.
  VariableState& v = e_.vars;
  e_.StartFrameClock();
  for (int32_t i = 1; i <= 5; ++i) {
    // V20 to V22 are the three levels. With 3, 1 and 0 the steps are 1-1-0, 2-1-0 and 3-1-0, and
    // the loop ends at i = 4. Levels above 5 are drawn as 5.
    if (v.V(20) < i && v.V(21) < i && v.V(22) < i) break;
    // Drawn into `base_` itself, so the meters are part of every later frame of this visit.
    DrawMeters(e_, base_, std::min(v.V(20), i), std::min(v.V(21), i), std::min(v.V(22), i));
    e_.ShowFrame(base_);
    e_.WaitFrame(100);
  }
  ShowQuestion();
  e_.run.idleMode = idle::kTitleScreen;
  hovered_ = 0;
  EndAnimation();
}

// Runs two animations before it returns. Its callers put BeginAnimation and EndAnimation around
// it, so that hovering and clicks are ignored meanwhile.
void TitleScreen::ShowQuestion() {
  FrameSet& frames = e_.frames;
  CopyFrame(base_, frames.display);
  DrawStripRow(frames.display, question_);
  // The strip fades in.
  e_.StartFrameClock();
  for (int64_t s = 0; s < kFullOpacity;) {
    for (int y = 0; y < kStripRow; ++y) {
      // `display` already holds the finished strip and `base_` the picture without it; the mix
      // goes to scratch_ so that both stay intact for the next step. Pixels take three bytes,
      // hence x * 3.
      BlendPixels(e_.gfx.weight, base_.Row(kStripY + y) + kStripX * 3,
                  frames.display.Row(kStripY + y) + kStripX * 3, scratch_.Row(y),
                  static_cast<int>(s), kStripWidth);
    }
    Window& w = e_.platform().window;
    for (int y = 0; y < kStripRow; ++y) {
      // Written straight to the window's surface, and only the strip's rectangle is presented, as
      // nothing else changes during the fade.
      std::copy_n(scratch_.Row(y), kStripWidth * 3,
                  w.Surface() + (kStripY + y) * kSceneStride + kStripX * 3);
    }
    w.PresentRect(kStripX, kStripY, kStripWidth, kStripRow);
    s += int64_t{4} * e_.WaitFrame(10);
  }
  // The loop ends without drawing full opacity, so the finished frame is shown here.
  e_.ShowFrame(frames.display);
  for (int k = 0; k < kMapOptions; ++k) {
    // A fresh copy of the plate removes the label of the question before.
    options_[k] = plate_;
    // Question 1 (the second), option 2 (the third) takes label 3 * 1 + 2 = 5, which is key "6".
    const std::string& label = definition_.labels[static_cast<size_t>(kMapOptions * question_ + k)];
    if (!options_[k].empty()) {
      e_.DrawStringCentredPitch(label, kLabelX, kLabelPitch, options_[k], 0, kLabelY);
    }
  }
  // The options slide in from above their places, their masks growing to half strength.
  e_.StartFrameClock();
  for (int64_t i = 0; i <= 32;) {
    // The whole frame starts from `base_` again, which wipes the options at their previous places.
    CopyFrame(base_, frames.display);
    const int n = static_cast<int>(i);
    // At n = 32 the strength is 128, equal to kHalfMask, and the places are 430, 480 and 530,
    // equal to kOptionY, so the resting picture follows without a jump.
    DrawOptions(
        frames.display, {4 * n, 4 * n, 4 * n},
        {kSlideStart + 50 * n / 32, kSlideStart + 100 * n / 32, kSlideStart + 150 * n / 32});
    // Drawn after the options, so they come out from under the strip: they start at y 380, while
    // the strip reaches down to 420.
    DrawStripRow(frames.display, question_);
    e_.ShowFrame(frames.display);
    // The step is capped at 32, so the last position is shown however late a frame is; this break,
    // not the loop's condition, ends the slide.
    if (i == 32) break;
    i = std::min<int64_t>(32, i + int64_t{2} * e_.WaitFrame(20));
  }
}

TickFlow TitleScreen::IdleStep(int64_t) {
  // The hover follows the pointer also when it did not move (a repaint, a key).
  if (++ticks_ % kHoverTicks == 0) Hover(e_.input.mouse.x, e_.input.mouse.y);
  return TickFlow::kBackgroundStep;
}

void TitleScreen::MouseMove(int x, int y) {
  Hover(x, y);
}

void TitleScreen::Hover(int x, int y) {
  if (busy_ || !loaded_) return;
  // Options count from 1, and 0 means that the pointer is on none.
  const int h = MapOptionAt(x, y);
  // Hover is also called from the idle step, so an unchanged option must not cause a redraw.
  if (h == hovered_) return;
  hovered_ = h;
  FrameSet& frames = e_.frames;
  CopyFrame(base_, frames.display);
  std::array<int, kMapOptions> strength{};
  for (int k = 0; k < kMapOptions; ++k) strength[k] = k + 1 == h ? kFullOpacity : kHalfMask;
  DrawOptions(frames.display, strength, kOptionY);
  DrawStripRow(frames.display, question_);
  e_.ShowFrame(frames.display);
}

void TitleScreen::MouseDown(MouseButton button, int, int) {
  // The animations let events in while they run; without this test a click could start a second
  // animation inside the first.
  if (busy_ || !loaded_) return;
  if (button == MouseButton::kRight) {
    // On the first question the right button does nothing. Going back leaves the earlier answer in
    // its variable until a new one replaces it.
    if (question_ > 0) {
      BeginAnimation();
      --question_;
      hovered_ = 0;
      ShowQuestion();
      EndAnimation();
    }
    return;
  }
  // The answer is the option last lit, not one worked out from the click's own position.
  if (hovered_ != 0) Answer(hovered_);
}

void TitleScreen::Answer(int option) {
  BeginAnimation();
  e_.vars.V(kFirstAnswer + question_) = option;
  FrameSet& frames = e_.frames;
  // The chosen option blinks, the others fade, the strip fades out.
  e_.StartFrameClock();
  for (int64_t i = 0; i <= 32;) {
    const int n = static_cast<int>(i);
    CopyFrame(base_, frames.display);
    std::array<int, kMapOptions> strength{};
    for (int k = 0; k < kMapOptions; ++k) {
      // The chosen option changes every four steps: 0 to 3 hidden, 4 to 7 full, and so on. At n =
      // 32 it is hidden, and the others have come down to 128 - 4 * 32 = 0, so no option is left
      // in the last frame.
      strength[k] = k + 1 == option ? ((n / 4) % 2 == 0 ? 0 : kFullOpacity) : kHalfMask - 4 * n;
    }
    DrawOptions(frames.display, strength, kOptionY);
    DrawStripRow(frames.display, question_);
    for (int y = 0; y < kStripRow; ++y) {
      uint8_t* row = frames.display.Row(kStripY + y) + kStripX * 3;
      // Mixes in place, with `row` as both source and target. The strip's weight falls from 256 at
      // n = 0 to 0 at n = 32, where only `base_` is left.
      BlendPixels(e_.gfx.weight, base_.Row(kStripY + y) + kStripX * 3, row, row, (32 - n) * 8,
                  kStripWidth);
    }
    e_.ShowFrame(frames.display);
    if (i == 32) break;
    i = std::min<int64_t>(32, i + e_.WaitFrame(20));
  }
  // Advanced only after the animation, which still draws the answered question's strip row.
  ++question_;
  if (question_ >= kMapQuestions) {
    // After the last answer the script runs on and finds the answers in its variables.
    e_.run.idleMode = idle::kScript;
    ReleaseMap();
    e_.page.windowOpen = false;
  } else {
    hovered_ = 0;
    ShowQuestion();
  }
  EndAnimation();
}

// The day plate is not cleared, because the window layer goes on drawing it after the map has
// closed.
void TitleScreen::ReleaseMap() {
  base_.Clear();
  strip_.Clear();
  plate_.Clear();
  scratch_.Clear();
  for (Bitmap& o : options_) o.Clear();
  loaded_ = false;
  question_ = 0;
  hovered_ = 0;
}

}  // namespace

std::unique_ptr<Screen> MakeTitleScreen(TForm1& engine) {
  return std::make_unique<TitleScreen>(engine);
}

}  // namespace qe
