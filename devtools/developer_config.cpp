// The engine's view of the developer configuration: whether the run is one, and its settings.
#include "shell/main.h"

namespace qe {

DeveloperSettings TForm1::DeveloperSettingsFile() const {
  if (!platform_.developer) return DeveloperSettings();
  return DeveloperSettings(DeveloperSettingsPath(platform_.developer->settingsFolder),
                           platform_.writer);
}

}  // namespace qe
