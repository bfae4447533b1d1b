/*
 * Reads and writes single keys of an INI file without caching any of it. Each getter ends in Load,
 * which takes the whole file from disk again, and then looks up and parses the text it needs. The
 * setters all end in Write, which loads the text, changes one entry and replaces the whole file.
 * The object holds only the path and the writer, so a stored value is visible to the next read
 * through any object with the same path.
 */
#include "devtools/developer_settings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>

#include "platform/file_io.h"
#include "platform/ini_text.h"

namespace qe {

namespace {

// The file holds a few hundred short lines; anything far larger is not ours.
constexpr uint64_t kMaxDeveloperFile = 1 << 20;

// The whole text must be the number: "-5" gives -5, while "5x", " 5", "+5", an empty text and a
// value beyond 32 bits such as "2147483648" give nullopt.
std::optional<int32_t> ParseWholeInteger(std::string_view text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Pads to two digits, so 7 with "Watch" gives "Watch07"; the callers keep n between 0 and 99.
std::string NumberedName(const char* prefix, int n) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%02d", prefix, n);
  return name;
}

}  // namespace

std::string DeveloperSettingsPath(const std::string& settingsFolder) {
  if (settingsFolder.empty()) return {};
  return settingsFolder + "/" + kDeveloperSettingsFileName;
}

std::optional<std::string> DeveloperSettings::Load() const {
  if (path_.empty()) return std::nullopt;
  std::error_code ec;
  // The status is that of a link itself, so a dangling link counts as existing and does not pass
  // for an absent file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) {
    // Any other error must not look like an empty file, or Write would build its new text from
    // nothing and drop the stored keys.
    if (ec && ec != std::errc::no_such_file_or_directory) return std::nullopt;
    return std::string();
  }
  Result<std::string> text = ReadWholeFile(path_, kMaxDeveloperFile);
  if (!text) return std::nullopt;
  return std::move(*text);
}

std::optional<std::string> DeveloperSettings::Read(std::string_view section,
                                                   std::string_view name) const {
  std::optional<std::string> text = Load();
  if (!text) return std::nullopt;
  return FindIniValue(*text, section, name);
}

int32_t DeveloperSettings::ReadInteger(std::string_view section, std::string_view name,
                                       int32_t fallback) const {
  std::optional<std::string> text = Read(section, name);
  if (!text) return fallback;
  return ParseWholeInteger(*text).value_or(fallback);
}

bool DeveloperSettings::Write(std::string_view section, std::string_view name,
                              std::string_view value) {
  if (path_.empty() || !writer_) return false;
  if (!IsWritableIniEntry(section, name, value)) return false;
  std::optional<std::string> text = Load();
  // The replacement is built from the whole old text, so without that text nothing may be written.
  if (!text) return false;
  // An absent key is nullopt and never equals `value`, so storing an empty text under a new name
  // still writes it.
  if (FindIniValue(*text, section, name) == value) return true;  // unchanged
  std::string updated = SetIniValue(*text, section, name, value);
  std::error_code ec;
  // An existing folder is no error here, which is why `ec` is tested and not the returned bool.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  if (ec) return false;
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(updated.data()), updated.size());
  return writer_->Replace(path_, bytes).ok();
}

bool DeveloperSettings::WriteInteger(std::string_view section, std::string_view name,
                                     int32_t value) {
  return Write(section, name, std::to_string(value));
}

bool DeveloperSettings::EditEnabled() const {
  // Only the number 1 means on; any other number or text reads as off.
  return ReadInteger(kDeveloperSection, "DBG_EDIT_ENA", 0) == 1;
}

bool DeveloperSettings::SetEditEnabled(bool enabled) {
  return WriteInteger(kDeveloperSection, "DBG_EDIT_ENA", enabled ? 1 : 0);
}

std::string DeveloperSettings::ScriptPath() const {
  return Read(kDeveloperSection, "DBG_SCRIPT_PATH").value_or("");
}

bool DeveloperSettings::SetScriptPath(std::string_view folder) {
  return Write(kDeveloperSection, "DBG_SCRIPT_PATH", folder);
}

std::optional<DeveloperSettings::WindowPosition> DeveloperSettings::EditorPosition() const {
  std::optional<std::string> top = Read(kDeveloperSection, "WinTop");
  std::optional<std::string> left = Read(kDeveloperSection, "WinLeft");
  // Both halves must be present and numeric, so a stored coordinate is never paired with a default
  // one.
  if (!top || !left) return std::nullopt;
  std::optional<int32_t> t = ParseWholeInteger(*top), l = ParseWholeInteger(*left);
  if (!t || !l) return std::nullopt;
  return WindowPosition{*t, *l};
}

bool DeveloperSettings::SetEditorPosition(WindowPosition position) {
  bool top = WriteInteger(kDeveloperSection, "WinTop", position.top);
  // Stored in its own statement so that the left value is tried even when the top one failed.
  bool left = WriteInteger(kDeveloperSection, "WinLeft", position.left);
  return top && left;
}

std::string DeveloperSettings::Filter(int n) const {
  if (n < 0 || n >= kDeveloperFilterCount) return {};
  return Read(kDeveloperSection, NumberedName("DBG_FILTER", n)).value_or("");
}

bool DeveloperSettings::SetFilter(int n, std::string_view text) {
  if (n < 0 || n >= kDeveloperFilterCount) return false;
  return Write(kDeveloperSection, NumberedName("DBG_FILTER", n), text);
}

int32_t DeveloperSettings::EditFontSize() const {
  return ReadInteger(kDeveloperSection, "EDIT_FONTSIZE", kDefaultEditFontSize);
}

bool DeveloperSettings::SetEditFontSize(int32_t size) {
  return WriteInteger(kDeveloperSection, "EDIT_FONTSIZE", size);
}

std::vector<std::string> DeveloperSettings::Watches(std::string_view gameId) const {
  // One load serves the count and all names, so they come from the same state of the file.
  std::optional<std::string> text = Load();
  std::vector<std::string> names;
  if (!text) return names;
  std::optional<std::string> countText = FindIniValue(*text, gameId, "WatchCount");
  int32_t count = countText ? ParseWholeInteger(*countText).value_or(0) : 0;
  // A stored count of 250 becomes 100 and -3 becomes 0, which also keeps the names at two digits.
  count = std::clamp<int32_t>(count, 0, kMaxStoredWatches);
  for (int n = 0; n < count; ++n)
    names.push_back(FindIniValue(*text, gameId, NumberedName("Watch", n)).value_or(""));
  return names;
}

bool DeveloperSettings::SetWatches(std::string_view gameId, const std::vector<std::string>& names) {
  int count = static_cast<int>(std::min<size_t>(names.size(), kMaxStoredWatches));
  bool ok = WriteInteger(gameId, "WatchCount", count);
  // Write stands before `&& ok` so that every name is tried after a failure. Names left over from
  // a longer list stay in the file, hidden by the smaller count.
  for (int n = 0; n < count; ++n) ok = Write(gameId, NumberedName("Watch", n), names[n]) && ok;
  return ok;
}

}  // namespace qe
