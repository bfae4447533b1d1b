// Which screen owns each idle mode, each overlay and each choice display of its own. A mode or
// overlay nobody has registered ignores its input and paints the display frame.
#pragma once
#include <array>
#include <memory>

#include "shell/screen.h"

namespace qe {

// The overlays, in the order the input rules consult them.
enum class Overlay {
  kConfirmationBox,  // systemBoxOpen
  kBossScreen,       // the panic picture in place of the scene
  kConfigScreen,     // configScreenOpen
  kLogView,          // logViewOpen
};

class ScreenTable {
 public:
  static constexpr int kModeCount = 10;  // idleMode 0-9
  static constexpr int kOverlayCount = 4;
  static constexpr int kChoiceModeCount = 7;  // choiceMode 0-6

  // Registers the screen of idle mode `mode` (0-9); it replaces any earlier one.
  void SetMode(int mode, std::unique_ptr<Screen> screen);
  void SetOverlay(Overlay overlay, std::unique_ptr<Screen> screen);
  // A choice display of the story that is a screen of its own (choiceMode 6, the choice tree):
  // the story hands it the pointer and the clicks while that choice mode is on.
  void SetChoice(int choiceMode, std::unique_ptr<Screen> screen);

  // The screen of `mode`; an inert one for a mode nobody registered or a value out of range.
  Screen& Mode(int mode);
  Screen& OverlayScreen(Overlay overlay);
  Screen& Choice(int choiceMode);
  bool HasChoice(int choiceMode) const {
    return choiceMode >= 0 && choiceMode < kChoiceModeCount &&
           choices_[static_cast<size_t>(choiceMode)] != nullptr;
  }
  // Start-up: every registered screen's StartUp, in the order of Registered().
  void StartUp();
  // Every registered screen, modes first, then overlays in their order.
  std::vector<const Screen*> Registered() const;

 private:
  std::array<std::unique_ptr<Screen>, kModeCount> modes_;
  std::array<std::unique_ptr<Screen>, kOverlayCount> overlays_;
  std::array<std::unique_ptr<Screen>, kChoiceModeCount> choices_;
  Screen inert_;
};

}  // namespace qe
