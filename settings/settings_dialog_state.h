// What the engine keeps of the settings dialog between its showings.
#pragma once
#include <set>
#include <string>

namespace qe {

struct SettingsDialogState {
  // A font, weight, size, anti-aliasing or window-colour change since the dialog opened:
  // closing rebuilds the window skin and the glyphs and redraws the scene.
  bool textSettingsChanged = false;
  // Face names (CP932) that are not installed and were told to the developer error log.
  std::set<std::string> missingFontsNoted;
};

}  // namespace qe
