/*
 * Joins the rig's pieces into the record an engine is built on. For each piece that can be
 * replaced, PlatformFor takes the caller's if the options name one and otherwise the rig's or the
 * system's default. The clock and window cannot be replaced, so engines on one rig share them.
 */
#include "platform/headless/headless_rig.h"

#include "shell/main.h"

namespace qe {

HeadlessRig::HeadlessRig(std::string settings_dir) : settings_(std::move(settings_dir)) {
  // Read back from the store, as `settings_dir` has been moved from. The pointers below lead to
  // the rig's own members, so a copied rig would point into the first one.
  developer_.settingsFolder = settings_.folder();
  developer_.panel = &debugPanel_;
  developer_.flagEditor = &flagEditor_;
}

HeadlessRig::~HeadlessRig() = default;

FreeTypeFonts& HeadlessRig::fonts() {
  if (!fonts_) fonts_ = std::make_unique<FreeTypeFonts>();
  return *fonts_;
}

Platform HeadlessRig::PlatformFor(const HeadlessRigOptions& options) {
  // Shared fonts win even when `fonts` is false, and the rig's own are then not opened. With
  // neither, all three font entries of the record are null.
  FreeTypeFonts* fonts = options.sharedFonts ? options.sharedFonts
                         : options.fonts     ? &this->fonts()
                                             : nullptr;
  return Platform{
      .clock = clock_,
      .window = window_,
      .pump = options.pump ? *options.pump : pump_,
      .boxes = options.boxes ? *options.boxes : boxes_,
      .settings = settings_,
      .documents = options.documents ? *options.documents : documents_,
      .files = options.files ? *options.files : SystemGameFiles(),
      .audio = options.audio ? static_cast<AudioDevice&>(audio_) : noAudio_,
      .gameDir = options.gameDir,
      .glyphs = fonts,
      .textPainter = fonts,
      .fontCatalogue = fonts,
      .writer = options.writer ? *options.writer : SystemFileWriter(),
      .saveDialog = options.saveDialog,
      .playerDir = options.playerDir,
      .slotNameDialog = &slotNameDialog_,
      .moviePlayer = &moviePlayer_,
      .developer = options.developer ? &developer_ : nullptr,
      .scriptSelector = options.developer ? &scriptSelector_ : nullptr,
      .scriptEditor = options.developer ? &scriptEditor_ : nullptr,
      .editLog = options.developer ? &editLog_ : nullptr,
      .settingsDialog = options.settingsDialog ? options.settingsDialog : &settingsDialog_,
      .nameEntryDialog = &nameEntryDialog_,
  };
}

std::unique_ptr<TForm1> HeadlessRig::NewEngine(const HeadlessRigOptions& options) {
  return std::make_unique<TForm1>(PlatformFor(options));
}

}  // namespace qe
