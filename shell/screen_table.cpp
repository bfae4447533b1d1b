/*
 * Owns the screens in three tables, by idle mode, overlay and choice mode, and hands them out by
 * reference. A lookup that finds no screen yields the shared inert_ one, so callers such as the
 * mouse router need no null check.
 */
#include "shell/screen_table.h"

namespace qe {

void ScreenTable::SetMode(int mode, std::unique_ptr<Screen> screen) {
  // An out-of-range mode registers nothing, and the screen passed in is destroyed on return.
  if (mode < 0 || mode >= kModeCount) return;
  // Replacing a screen destroys the earlier one, so references Mode returned for it dangle.
  modes_[static_cast<size_t>(mode)] = std::move(screen);
}

void ScreenTable::SetOverlay(Overlay overlay, std::unique_ptr<Screen> screen) {
  overlays_[static_cast<size_t>(overlay)] = std::move(screen);
}

void ScreenTable::SetChoice(int choiceMode, std::unique_ptr<Screen> screen) {
  if (choiceMode < 0 || choiceMode >= kChoiceModeCount) return;
  choices_[static_cast<size_t>(choiceMode)] = std::move(screen);
}

Screen& ScreenTable::Choice(int choiceMode) {
  if (choiceMode < 0 || choiceMode >= kChoiceModeCount) return inert_;
  Screen* screen = choices_[static_cast<size_t>(choiceMode)].get();
  return screen ? *screen : inert_;
}

void ScreenTable::StartUp() {
  // Registered gives const pointers, but the tables own non-const screens, so the cast is sound.
  // Start-up runs modes first, then overlays, then choices.
  for (const Screen* s : Registered()) const_cast<Screen*>(s)->StartUp();
}

Screen& ScreenTable::Mode(int mode) {
  if (mode < 0 || mode >= kModeCount) return inert_;
  Screen* screen = modes_[static_cast<size_t>(mode)].get();
  return screen ? *screen : inert_;
}

Screen& ScreenTable::OverlayScreen(Overlay overlay) {
  Screen* screen = overlays_[static_cast<size_t>(overlay)].get();
  return screen ? *screen : inert_;
}

std::vector<const Screen*> ScreenTable::Registered() const {
  std::vector<const Screen*> out;
  for (const auto& s : modes_) {
    // Empty slots are skipped, so an index here is not a mode number.
    if (s) out.push_back(s.get());
  }
  for (const auto& s : overlays_) {
    if (s) out.push_back(s.get());
  }
  for (const auto& s : choices_) {
    if (s) out.push_back(s.get());
  }
  return out;
}

}  // namespace qe
