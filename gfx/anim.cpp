// Movie animations ("anim", "animq"): a container of JPEG frames with an optional sound track,
// played to its end inside the command straight onto the window, dropping frames to keep time.
#include <algorithm>
#include <memory>
#include <vector>

#include "data/limits.h"
#include "gfx/anim_container.h"
#include "gfx/anim_doubling.h"
#include "gfx/anim_pacing.h"
#include "gfx/jpeg_image.h"
#include "gfx/layer_args.h"
#include "gfx/window_blit.h"
#include "platform/cp932.h"
#include "script/expression.h"
#include "script/script_faults.h"
#include "script/system_variables.h"
#include "shell/blocking_mode.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kAnimInterruptedVariable = 36;  // S36: a click ended the animation

struct MovieArgs {
  std::string name;
  int32_t x = 0;
  int32_t y = 0;
  std::string_view interruptible;
};

// "name, x, y, interruptible", separated by "," or " ".
MovieArgs ParseMovieArgs(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t p = 0;
  while (p < text.size() && fields.size() < 4) {
    while (p < text.size() && (text[p] == ',' || text[p] == ' ')) ++p;
    const size_t start = p;
    while (p < text.size() && text[p] != ',' && text[p] != ' ') ++p;
    if (p > start) fields.push_back(text.substr(start, p - start));
  }
  MovieArgs a;
  if (!fields.empty()) a.name = std::string(fields[0]);
  if (fields.size() > 1) a.x = LeadingNumber(fields[1]).value_or(0);
  if (fields.size() > 2) a.y = LeadingNumber(fields[2]).value_or(0);
  if (fields.size() > 3) a.interruptible = fields[3];
  return a;
}

// One playing animation: its container, its archive stream and its pictures.
class MoviePlayer {
 public:
  MoviePlayer(TForm1& e, const ByteSource& source, uint64_t base, const AnimContainer& c,
              bool quick, int x, int y)
      : e_(e), source_(source), base_(base), c_(c), quick_(quick), x_(x), y_(y) {
    if (quick_) (void)quarter_.Resize(c_.width, c_.height);
  }

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // Decodes frame i and shows it on the window (and, with `intoDisplay`, into the display
  // frame): a key frame at the origin, a partial one at its offset.
  void Show(int64_t i, bool intoDisplay) {
    if (!Decode(i)) return;
    const AnimFrame& f = c_.frames[static_cast<size_t>(i)];
    const bool partial = f.kind == AnimFrameKind::kPartial;
    ++e_.movie.drawn;
    e_.movie.frame = i;
    if (quick_) {
      CopyRect(picture_, 0, 0, picture_.width(), picture_.height(), quarter_, partial ? f.x : 0,
               partial ? f.y : 0);
      DoubleFrame(quarter_, doubled_);
      Blit(doubled_, x_, y_);
      return;
    }
    const int64_t px = int64_t{x_} + (partial ? f.x : 0);
    const int64_t py = int64_t{y_} + (partial ? f.y : 0);
    // Far outside the window nothing is drawn; the clipping below takes the rest.
    if (px < -kPictureMaxSide || px > kSceneWidth || py < -kPictureMaxSide || py > kSceneHeight) {
      return;
    }
    if (!intoDisplay) {
      Blit(picture_, static_cast<int>(px), static_cast<int>(py));
      return;
    }
    CopyRect(picture_, 0, 0, picture_.width(), picture_.height(), e_.frames.display,
             static_cast<int>(px), static_cast<int>(py));
    const int x0 = static_cast<int>(px), y0 = static_cast<int>(py);
    const int x1 = x0 + picture_.width(), y1 = y0 + picture_.height();
    if (area_.width == 0) {
      area_ = {x0, y0, x1 - x0, y1 - y0};
    } else {
      const int ax1 = std::max(area_.x + area_.width, x1),
                ay1 = std::max(area_.y + area_.height, y1);
      area_.x = std::min(area_.x, x0);
      area_.y = std::min(area_.y, y0);
      area_.width = ax1 - area_.x;
      area_.height = ay1 - area_.y;
    }
  }

  // What Show drew into the display frame, onto the window in one picture.
  void PresentDisplayArea() {
    if (area_.width == 0) return;
    const BlitRect drawn =
        BlitToSurface(e_.platform().window.Surface(), e_.frames.display, area_.x, area_.y,
                      area_.width, area_.height, area_.x, area_.y, false);
    if (drawn.width > 0) {
      e_.platform().window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
    }
  }

 private:
  bool Decode(int64_t i) {
    if (failed()) return false;
    const AnimFrame& f = c_.frames[static_cast<size_t>(i)];
    bytes_.resize(f.size);
    if (Status read = source_.ReadAt(base_ + f.offset, bytes_); !read) {
      error_ = "frame " + std::to_string(i) + ": " + read.error();
      return false;
    }
    try {
      // A frame is never larger than the window, or than the double-size player's frames.
      DecodeJpeg(bytes_, picture_, quick_ ? quarter_.width() : kSceneWidth,
                 quick_ ? quarter_.height() : kSceneHeight);
    } catch (const JpegError& err) {
      error_ = "frame " + std::to_string(i) + ": " + err.what();
      return false;
    }
    return true;
  }

  void Blit(const Bitmap& picture, int x, int y) {
    const BlitRect drawn = BlitToSurface(e_.platform().window.Surface(), picture, 0, 0,
                                         picture.width(), picture.height(), x, y, false);
    if (drawn.width > 0) {
      e_.platform().window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
    }
  }

  TForm1& e_;
  const ByteSource& source_;
  uint64_t base_;
  const AnimContainer& c_;
  bool quick_;
  int x_;
  int y_;
  std::vector<uint8_t> bytes_;
  Bitmap picture_;
  Bitmap quarter_;
  Bitmap doubled_;
  std::string error_;
  BlitRect area_;  // of the display frame drawn by Show
};

}  // namespace

void TForm1::PlayMovieAnimation(std::string_view argument, bool quick) {
  const MovieArgs args = ParseMovieArgs(argument);
  if (!args.interruptible.empty()) ReportIndexOutOfRange(errorLog, scripts, args.interruptible);
  const EntryRef ref = FindEntry(archives, ArchiveFamily::kAnim, args.name);
  if (!ref) return;
  ExpressionContext ctx{vars, random, errorLog};
  const bool interruptible = !args.interruptible.empty() && Evaluate(args.interruptible, ctx) != 0;
  const std::string label = (quick ? "animq " : "anim ") + args.name + ": ";
  Result<std::unique_ptr<ByteSource>> source = platform_.files.Open(ref.archive->path);
  if (!source) {
    errorLog.Add(label + Utf8ToPrintableCp932(source.error()));
    return;
  }
  const uint64_t base = ref.archive->offsets[ref.index];
  Result<AnimContainer> read = ReadAnimContainer(**source, base, ref.archive->sizes[ref.index]);
  if (read && quick) {
    if (const char* problem = QuarterFrameSizeProblem(read->width, read->height)) {
      read = Error{problem};
    }
  }
  if (!read) {
    errorLog.Add(label + Utf8ToPrintableCp932(read.error()));
    return;
  }
  const AnimContainer& c = *read;
  const int64_t n = static_cast<int64_t>(c.frames.size());
  movie = MovieAnimState{true, args.name, -1, 0, 0, movie.played + 1};

  // The toolbar and the menus are closed while it plays.
  run.menuLock = 1;
  UpdateMenuState();
  bool streamed = false;
  if (c.soundSize != 0) {
    const uint64_t at = base + c.soundOffset;
    uint8_t magic[4] = {};
    const bool ogg = c.soundSize >= 4 && (*source)->ReadAt(at, magic) && magic[0] == 'O' &&
                     magic[1] == 'g' && magic[2] == 'g' && magic[3] == 'S';
    // A large "WADY" track streams like music; an Ogg track is always decoded whole.
    if (c.soundSize > kAnimStreamedSoundBytes && !ogg) {
      StartAnimStreamAt(*ref.archive, at, c.soundSize);
      streamed = true;
    } else if (c.soundSize <= kSoundEntryMaxBytes) {
      std::vector<uint8_t> track(c.soundSize);
      if ((*source)->ReadAt(at, track)) PlayAnimSoundBytes(track);
    }
  }
  if (quick) {
    // The double-size player always interpolates, whatever the setting read at start-up.
    settings.AnimQuality = 1;
    platform_.settings.Open(config.MAKER_REG)->WriteInteger(config.GAME_ID, "AnimQuality", 1);
    frames.display.Fill(255, 255, 255);
  }
  EnterBlockingMode(run);

  MoviePlayer player(*this, **source, base, c, quick, args.x, args.y);
  const AnimClock clock = quick ? QuarterClock(c.period) : MovieClock(c.period);
  const int64_t start = platform_.clock.NowMs();
  // Frames not drawn since the last whole picture: partial frames wait for the next key frame
  // or catch-up point.
  int64_t skipped = 0;
  for (int64_t i = 0; i < n && !player.failed();) {
    const AnimFrame& f = c.frames[static_cast<size_t>(i)];
    switch (f.kind) {
      case AnimFrameKind::kKey:
        player.Show(i, false);
        skipped = 0;
        break;
      case AnimFrameKind::kPartial:
        if (skipped == 0) {
          player.Show(i, false);
        } else {
          ++skipped;
        }
        break;
      case AnimFrameKind::kCatchUp:
        if (skipped > 0) {
          const int64_t key = CatchUpKeyFrame(c.frames, i, skipped);
          if (key >= 0) player.Show(key, false);
          skipped = 0;
        }
        break;
    }
    platform_.pump.Pump();
    const int64_t now = platform_.clock.NowMs();
    const AnimAdvance step = AdvanceAnim(clock, start, i, now);
    if (step.sleepMs > 0) platform_.clock.SleepUntilMs(now + step.sleepMs);
    movie.dropped += std::min(step.skipped, n - 1 - i);
    skipped += step.skipped;
    i = step.next;
    if (run.interruptRequest != 0 && interruptible) {
      vars.S(kAnimInterruptedVariable) = 1;
      break;
    }
  }
  // The last picture stays in the display frame until the next update: its key frame and
  // the partial frames after it. (The double-size player leaves the display frame white.)
  if (!quick) {
    for (int64_t j : FramesToRebuild(c.frames, n - 1)) player.Show(j, true);
    player.PresentDisplayArea();
  }
  if (player.failed()) errorLog.Add(label + Utf8ToPrintableCp932(player.error()));

  if (streamed) {
    StopAnimStream();
  } else {
    StopAnimSound();
  }
  run.effectBusy = 0;
  run.modalActive = 0;
  run.menuLock = 0;
  movie.playing = false;
  UpdateMenuState();
}

}  // namespace qe
