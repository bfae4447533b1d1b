// The settings store as INI files: key path "Software\Maker\Game" is the file
// <folder>/Software/Maker/Game.ini, a section is an INI section and a value a "name=value"
// line. <folder> is $XDG_CONFIG_HOME/qengine (XDG_CONFIG_HOME defaults to ~/.config). The files
// are UTF-8; texts are converted from and to CP932 at this edge. Every operation reads the
// file afresh, and a write that changes the file replaces it atomically (a file that is a
// symbolic link has its target replaced; the link stays). A write reports false when the file
// cannot be read or replaced.
#pragma once
#include <optional>
#include <string>

#include "platform/settings_store.h"

namespace qe {

class IniSettingsStore : public SettingsStore {
 public:
  // Files below $XDG_CONFIG_HOME/qengine, read from the environment now.
  IniSettingsStore();
  // Files below `folder`; an empty folder makes every key unusable.
  explicit IniSettingsStore(std::string folder) : folder_(std::move(folder)) {}

  std::unique_ptr<SettingsKey> Open(const std::string& keyPath) override;

  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

// The settings folder for the environment: $XDG_CONFIG_HOME/qengine when XDG_CONFIG_HOME is an
// absolute path, else $HOME/.config/qengine; empty when neither is known.
std::string DefaultSettingsFolder();
// The file path of a CP932 key path relative to the settings folder, with "\" (or "/") as
// folder separators and ".ini" added. nullopt for a key path that could leave the folder or
// is not a plain relative path: empty, starting with a separator, empty parts, "." or "..",
// control characters.
std::optional<std::string> SettingsFileForKeyPath(const std::string& keyPath);

}  // namespace qe
