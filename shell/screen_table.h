// Which screen owns each idle mode and each overlay. A mode or overlay nobody has registered
// ignores its input and paints the display frame.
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

  // Registers the screen of idle mode `mode` (0-9); it replaces any earlier one.
  void SetMode(int mode, std::unique_ptr<Screen> screen);
  void SetOverlay(Overlay overlay, std::unique_ptr<Screen> screen);

  // The screen of `mode`; an inert one for a mode nobody registered or a value out of range.
  Screen& Mode(int mode);
  Screen& OverlayScreen(Overlay overlay);
  // Every registered screen, modes first, then overlays in their order.
  std::vector<const Screen*> Registered() const;

 private:
  std::array<std::unique_ptr<Screen>, kModeCount> modes_;
  std::array<std::unique_ptr<Screen>, kOverlayCount> overlays_;
  Screen inert_;
};

}  // namespace qe
