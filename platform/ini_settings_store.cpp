/*
 * Keeps settings in INI files, one file for each key path. Open maps the key path to a file below
 * the settings folder and returns a key that holds only that path; every read or write then loads
 * the file again, so keys share no cached state. Callers speak CP932 and the files UTF-8, with the
 * conversion done in the key's methods. Reads fall back to the caller's default, and writes report
 * failure as false.
 */
#include "platform/ini_settings_store.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/cp932.h"
#include "platform/file_io.h"
#include "platform/ini_text.h"

namespace qe {

namespace {

// A settings file is a few kilobytes; anything far larger is not one of ours.
constexpr uint64_t kMaxSettingsFile = 1 << 20;

std::optional<int32_t> ParseStoredInteger(std::string_view text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // The whole text must be a decimal number that fits 32 bits: "-5" is taken, while "12x", "+5"
  // and "2147483648" give nullopt and so the caller's default.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// One opened key, bound to a file path that may be empty. With an empty path reads return their
// defaults and writes return false, so callers need no separate check after Open.
class IniSettingsKey : public SettingsKey {
 public:
  // `path` is empty for a key path that was refused.
  explicit IniSettingsKey(std::string path) : path_(std::move(path)) {}

  int32_t ReadInteger(const std::string& section, const std::string& name,
                      int32_t defaultValue) override {
    std::optional<std::string> text = Find(section, name);
    if (!text) return defaultValue;
    return ParseStoredInteger(*text).value_or(defaultValue);
  }

  std::string ReadString(const std::string& section, const std::string& name,
                         const std::string& defaultValue) override {
    std::optional<std::string> text = Find(section, name);
    std::string cp932;
    // A stored text with a character CP932 cannot express counts as missing, so the default is
    // returned rather than a partly converted text.
    if (!text || !Utf8ToCp932(*text, &cp932)) return defaultValue;
    return cp932;
  }

  bool WriteInteger(const std::string& section, const std::string& name, int32_t value) override {
    return Write(section, name, std::to_string(value));
  }

  bool WriteString(const std::string& section, const std::string& name,
                   const std::string& value) override {
    return Write(section, name, Cp932ToUtf8(value));
  }

 private:
  // The file's text; empty for a file that does not exist; nullopt when it exists but cannot
  // be read (then writes must not replace it).
  std::optional<std::string> Load() const {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
      // An error while looking is not the same as a missing file: treating it as empty text would
      // let a write replace settings that are there.
      if (ec) return std::nullopt;
      return std::string();
    }
    Result<std::string> text = ReadWholeFile(path_, kMaxSettingsFile);
    if (!text) return std::nullopt;
    return std::move(*text);
  }

  std::optional<std::string> Find(const std::string& section, const std::string& name) const {
    if (path_.empty()) return std::nullopt;
    std::optional<std::string> text = Load();
    if (!text) return std::nullopt;
    return FindIniValue(*text, Cp932ToUtf8(section), Cp932ToUtf8(name));
  }

  bool Write(const std::string& section, const std::string& name, const std::string& utf8Value) {
    if (path_.empty()) return false;
    std::string utf8Section = Cp932ToUtf8(section), utf8Name = Cp932ToUtf8(name);
    // Refuses entries that would not read back as written, such as a value with a line break,
    // which would split into two lines.
    if (!IsWritableIniEntry(utf8Section, utf8Name, utf8Value)) return false;
    std::optional<std::string> text = Load();
    if (!text) return false;
    // A missing entry is nullopt and differs even from an empty value, so an empty value is still
    // written the first time.
    if (FindIniValue(*text, utf8Section, utf8Name) == utf8Value) return true;  // unchanged
    std::error_code ec;
    // Existing folders are no error here, so only the error code is tested, not the returned bool.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    if (ec) return false;
    return WriteFileAtomically(path_, SetIniValue(*text, utf8Section, utf8Name, utf8Value)).ok();
  }

  std::string path_;
};

}  // namespace

std::string DefaultSettingsFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/qengine";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/qengine";
  // An empty folder makes Open hand out keys without a file, instead of writing relative to the
  // working directory.
  return {};
}

IniSettingsStore::IniSettingsStore() : folder_(DefaultSettingsFolder()) {}

std::optional<std::string> SettingsFileForKeyPath(const std::string& keyPath) {
  // Converted before splitting, because the second byte of a CP932 character can be 0x5C, the code
  // of the backslash, and would be taken for a separator.
  std::string utf8 = Cp932ToUtf8(keyPath);
  std::string path;
  size_t start = 0;
  // The test includes the end position so that a trailing separator yields one more, empty part.
  // For "A\B\" the start reaches 4, the size, and the path is refused; for "A\B" it reaches 4 with
  // size 3 and the loop ends. An empty key path is refused the same way.
  while (start <= utf8.size()) {
    size_t end = utf8.find_first_of("\\/", start);
    if (end == std::string::npos) end = utf8.size();
    std::string_view part = std::string_view(utf8).substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    for (unsigned char c : part) {
      // The byte is unsigned, so UTF-8 bytes from 0x80 up are not mistaken for control characters.
      if (c < 0x20 || c == 0x7F) return std::nullopt;
    }
    if (!path.empty()) path += '/';
    path += part;
    start = end + 1;
  }
  return path + ".ini";
}

// Never returns null: a refused key path or an unknown folder gives a key with an empty path. No
// file is touched until the key is used.
std::unique_ptr<SettingsKey> IniSettingsStore::Open(const std::string& keyPath) {
  std::optional<std::string> relative = SettingsFileForKeyPath(keyPath);
  std::string path = (folder_.empty() || !relative) ? "" : folder_ + "/" + *relative;
  return std::make_unique<IniSettingsKey>(std::move(path));
}

}  // namespace qe
