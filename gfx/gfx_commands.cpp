// The layer commands: background, sprites, overlay, rule picture and parts.
#include <algorithm>
#include <vector>

#include "gfx/layer_args.h"
#include "gfx/scene.h"
#include "gfx/window_blit.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "save/global_flags.h"
#include "script/conversion_error.h"
#include "script/expression.h"
#include "script/script_faults.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kRedrawAfterClrbTag = 4;  // the inline clrb tag redraws with a cut
constexpr int kPtsetFields = 6;

std::string LayerName(std::string_view name) {
  return std::string(TruncateSjis(name, kLayerNameMaxBytes));
}

// An empty name gives 0, which matches no case in LayerCommand unless bg turns it into A.
char FirstUpper(std::string_view name) {
  if (name.empty()) return 0;
  const char c = name[0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A background picture of any size at the top-left of the black 800x600 background.
void PlaceBackground(const Bitmap& picture, Bitmap& background) {
  if (picture.width() == background.width() && picture.height() == background.height()) {
    CopyFrame(picture, background);
    return;
  }
  // A smaller picture leaves black to its right and below; a larger one is cut to the frame's
  // size.
  background.Fill(0, 0, 0);
  const int w = std::min(picture.width(), background.width());
  const int h = std::min(picture.height(), background.height());
  for (int y = 0; y < h; ++y) std::copy_n(picture.Row(y), w * 3, background.Row(y));
}

}  // namespace

// A picture shown as a background counts as seen when it is one of the gallery's CGs.
void TForm1::MarkCgSeen(std::string_view name) {
  const int bit = unlocks.CgIndex(UpperSjis(name));
  if (bit >= 0) vars.cgSeen.Set(bit);
}

void TForm1::CountSpriteDisplay() {
  // The global data's play counter: every sprite layout shown while not skipping.
  if (run.skipLevel != 0 || gfx.layers.layout.count == 0) return;
  SetPlayCounter(vars.cgSeen, PlayCounter(vars.cgSeen) + 1);
}

// Runs gra, grb and bg, which differ mainly in when they draw. The first letter of the name picks
// the layer: A a background picture, B the sprites, S a solid colour; other letters do nothing.
// gra draws at once; grb sets layers.deferred and can leave its change in the layer state for a
// later update; bg does not set the flag but obeys what the last gra or grb left.
void TForm1::LayerCommand(Command command, std::string_view argument) {
  const LayerArgs args = ParseLayerArgs(argument);
  LayerState& layers = gfx.layers;
  SpriteLayout& layout = layers.layout;
  const int t = args.transition;
  char kind = FirstUpper(args.name);
  // The record first takes the former background, and a successful load replaces it below. After a
  // failed load it therefore still names the former picture.
  if (command == Command::kBg) {
    layers.editor.background = layers.backgroundName;
    layers.editor.backgroundPos = scripts.lineStart;
    layers.editor.count = 0;
    // bg shows a picture for any name but a colour code.
    if (kind != 'S') kind = 'A';
  } else {
    layers.deferred = command == Command::kGrb;
  }
  switch (kind) {
    case 'A': {
      layers.backgroundName = LayerName(args.name);
      MarkCgSeen(args.name);
      // Loading into a local bitmap keeps frames.background whole when the load fails.
      Bitmap picture;
      if (!LoadImage(args.name, picture)) {  // the screen stays as it is
        errorLog.Add(ScriptFaultEntry(scripts, MissingPictureFault(args.name)));
        return;
      }
      PlaceBackground(picture, frames.background);
      layers.backgroundChanged = true;
      // A grb with a transition number other than 0 draws at once all the same: with t = 3 keep is
      // false, with t = 0 it is true. For bg the number does not count, only the flag.
      const bool keep = command == Command::kBg ? layers.deferred : layers.deferred && t == 0;
      if (!keep) {
        // Showing a new background takes the sprites off; a deferred one leaves the layout as it
        // is.
        layout.Clear();
        UpdateScreen(t);
      }
      layers.editor.background = layers.backgroundName;
      layers.editor.backgroundPos = scripts.lineStart;
      return;
    }
    case 'B': {
      const std::string name = UpperSjis(args.name);
      if (args.side == 'L') {
        layout.names[0] = name;
        NoteLayoutCut(layout.names[0] + "," + layout.names[1]);
        layout.JoinFirstTwo();
      } else if (args.side == 'R') {
        // A lone sprite gives way to the new right one: layout X with Y on the right becomes an
        // empty left and Y. With two sprites the left one stays.
        if (layout.count == 1) layout.names[0].clear();
        layout.names[1] = name;
        NoteLayoutCut(layout.names[0] + "," + layout.names[1]);
        layout.JoinFirstTwo();
      } else {
        for (std::string& n : layout.names) n.clear();
        NoteLayoutCut(name);
        layout.text = std::string(TruncateSjis(name, kLayoutTextMaxBytes));
      }
      layers.editor.layout = layout.text;
      layers.editor.layoutPos = scripts.lineStart;
      layers.editor.count = layout.count;
      // The argument is a copy because SetSpriteLayout writes the layout that this text belongs
      // to.
      SetSpriteLayout(std::string(layout.text));
      if (!layers.deferred) {
        UpdateScreen(t);
        CountSpriteDisplay();
      }
      return;
    }
    case 'S': {
      const SolidColour colour = ColourFromCode(args.name);
      layers.backgroundName = LayerName(args.name);
      frames.background.Fill(colour.blue, colour.green, colour.red);
      layers.backgroundChanged = true;
      if (!layers.deferred) {
        layout.Clear();
        UpdateScreen(t);
      }
      return;
    }
    default:
      return;
  }
}

// Handles an interrupt request left pending by an effect. A request of 2 asks the player whether
// to quit; any other value is simply cleared. Returns 1 when a request was pending, whatever the
// player answers, and 0 otherwise.
int TForm1::SettleEffectInterrupt() {
  if (run.interruptRequest == 0) return 0;
  if (run.interruptRequest == 2) {
    run.scriptRunning = 0;
    uint8_t* surface = platform_.window.Surface();
    // The window's pixels are saved and put back, so whatever is drawn on the surface while the
    // box is open does not stay.
    const std::vector<uint8_t> view(surface, surface + kSceneStride * kSceneHeight);
    const BoxAnswer answer = platform_.boxes.Show(Sjis("ゲームを終了しますか？"), Sjis("確認"),
                                                  BoxIcon::kQuestion, BoxButtons::kOkCancel);
    if (answer == BoxAnswer::kOk) run.quitRequested = 1;
    std::copy(view.begin(), view.end(), surface);
    platform_.window.Present();
    run.scriptRunning = 1;
  }
  run.interruptRequest = 0;
  return 1;
}

void TForm1::RegisterGfxCommands() {
  commands.Register(Command::kGra, [this](const CommandCall& call) {
    LayerCommand(Command::kGra, call.argument);
    // Called from a tag, the request stays pending and no question is asked here.
    return call.fromTag ? 0 : SettleEffectInterrupt();
  });
  commands.Register(Command::kGrb, [this](const CommandCall& call) {
    LayerCommand(Command::kGrb, call.argument);
    return 0;
  });
  commands.Register(Command::kBg, [this](const CommandCall& call) {
    LayerCommand(Command::kBg, call.argument);
    return 0;
  });
  commands.Register(Command::kSpr, [this](const CommandCall& call) {
    const int t = SetSpriteLayout(call.argument);
    EditorLayerRecord& editor = gfx.layers.editor;
    editor.layout = gfx.layers.layout.text;
    editor.layoutPos = scripts.lineStart;
    editor.count = gfx.layers.layout.count;
    UpdateScreen(t);
    CountSpriteDisplay();
    return 0;
  });
  commands.Register(Command::kClrb, [this](const CommandCall& call) {
    SpriteLayout& layout = gfx.layers.layout;
    switch (ClearSideOf(call.argument)) {
      case ClearSide::kLeft:
        layout.names[0].clear();
        layout.JoinFirstTwo();
        break;
      case ClearSide::kRight:
        layout.names[1].clear();
        layout.JoinFirstTwo();
        break;
      case ClearSide::kBoth:
        layout.Clear();
        break;
    }
    UpdateScreen(LeadingNumber(call.argument).value_or(0));
    if (call.fromTag) UpdateScreen(kRedrawAfterClrbTag);
    return 0;
  });
  commands.Register(Command::kOvr, [this](const CommandCall& call) {
    const OverlayArgs args = ParseOverlayArgs(call.argument);
    gfx.layers.overlayName = LayerName(args.name);
    if (args.x) vars.S(sysvar::kOverlayX) = *args.x;
    if (args.y) vars.S(sysvar::kOverlayY) = *args.y;
    // OFF only hides the overlay; the picture already in overlayImage stays. The coordinates above
    // take effect in both cases, and one left out keeps its value.
    if (EqualsIgnoreCaseSjis(args.name, "OFF")) {
      vars.S(sysvar::kOverlayShown) = 0;
    } else {
      if (!LoadImage(args.name, frames.overlayImage)) {
        errorLog.Add(ScriptFaultEntry(scripts, MissingPictureFault(args.name)));
      }
      vars.S(sysvar::kOverlayShown) = 1;
    }
    UpdateScreen(args.transition);
    // The window is marked closed; it is not redrawn.
    page.windowOpen = false;
    return 1;
  });
  commands.Register(Command::kWipeset, [this](const CommandCall& call) {
    LoadPictureOrTell(CommaFields(call.argument)[0], frames.ruleImage);
    return 1;
  });
  commands.Register(Command::kPartsload, [this](const CommandCall& call) {
    const std::vector<std::string_view> names = CommaFields(call.argument);
    LoadPictureOrTell(names[0], frames.partsImage);
    const bool pair = names.size() > 1 && !names[1].empty();
    // The second picture shares frames.work with the transitions and effects, so it lasts only
    // until one of them draws there.
    if (pair) LoadPictureOrTell(names[1], frames.work);
    vars.S(sysvar::kPartsPair) = pair ? 1 : 0;
    return 0;
  });
  // Six expressions give the left, top, right and bottom of a part of partsImage and the window
  // position: 10,20,42,52,100,200 copies 32 x 32 pixels from (10, 20) to (100, 200). A conversion
  // error shows a box and draws nothing.
  commands.Register(Command::kPtset, [this](const CommandCall& call) {
    int32_t v[kPtsetFields] = {};
    ReportIndexOutOfRange(errorLog, scripts, call.argument);
    try {
      ExpressionContext ctx{vars, random, errorLog};
      std::string_view rest = call.argument;
      for (int32_t& value : v) {
        const EvaluationResult r = EvaluatePrefix(rest, ctx);
        value = r.value;
        rest = rest.substr(std::min(rest.size(), r.end));
        if (!rest.empty() && rest[0] == ',') rest.remove_prefix(1);
      }
    } catch (const ConversionError& e) {
      ShowErrorBox(e.what());
      return 0;
    }
    // 64-bit differences cannot overflow even for extreme script values, and the sizes are cut
    // down before the cast to int below. An empty or reversed rectangle draws nothing.
    const int64_t w = int64_t{v[2]} - v[0];
    const int64_t h = int64_t{v[3]} - v[1];
    if (w <= 0 || h <= 0) return 0;
    const BlitRect drawn =
        BlitToSurface(platform_.window.Surface(), frames.partsImage, v[0], v[1],
                      static_cast<int>(std::min<int64_t>(w, kSceneWidth * 4)),
                      static_cast<int>(std::min<int64_t>(h, kSceneHeight * 4)), v[4], v[5], true);
    if (drawn.width > 0) platform_.window.PresentRect(drawn.x, drawn.y, drawn.width, drawn.height);
    return 0;
  });
  commands.Register(Command::kDirect, [this](const CommandCall& call) {
    const DirectSpec args = ParseDirectSpec(call.argument);
    // The deadline is set before loading, so load time counts toward the wait: with 1000 ms asked
    // and 300 ms of loading, 700 remain.
    const int64_t end = platform_.clock.NowMs() + args.wait;
    run.scriptRunning = 0;
    // This replaces the picture of partsload, so a later ptset cuts from it. When loading fails
    // the wait still runs.
    if (LoadPictureOrTell(args.name, frames.partsImage)) {
      const Bitmap& parts = frames.partsImage;
      const BlitRect drawn = BlitToSurface(platform_.window.Surface(), parts, 0, 0, parts.width(),
                                           parts.height(), args.x, args.y, false);
      if (drawn.width > 0) platform_.window.Present();
    }
    // The interpreter stays here for the whole wait, however long the script asks; the
    // window's events go on being handled, and a close the player grants (which requests an
    // interrupt) ends the wait, so the game never lingers after its window has gone.
    for (;;) {
      platform_.pump.Pump();
      const int64_t now = platform_.clock.NowMs();
      if (now >= end || run.interruptRequest != 0) break;
      // Sleeps of at most 10 ms keep events handled; the last one is shortened to stop at the
      // deadline.
      platform_.clock.SleepUntilMs(std::min(end, now + 10));
    }
    run.scriptRunning = 1;
    return 0;
  });
  commands.Register(Command::kFix, [this](const CommandCall&) {
    // The screen as shown becomes the scene (the message window is not part of it).
    const uint8_t* surface = platform_.window.Surface();
    for (int y = 0; y < kSceneHeight && frames.scene.Row(y); ++y) {
      std::copy_n(surface + static_cast<size_t>(y) * kSceneStride, kSceneStride,
                  frames.scene.Row(y));
    }
    vars.S(sysvar::kOverlayOpacity) = 0;
    // The display frame must match the new scene, or the next ShowFrame of it would bring back the
    // old picture.
    CopyFrame(frames.scene, frames.display);
    MarkSceneChanged();
    return 0;
  });
}

}  // namespace qe
