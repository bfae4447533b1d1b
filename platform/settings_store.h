// The player's settings store: named integer and text values, grouped in sections, under a
// key path such as "Software\Maker\Game". Texts are CP932. Reading never creates anything;
// a write stores the value at once.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace qe {

// One opened key path; closing it is destroying it.
class SettingsKey {
 public:
  virtual ~SettingsKey() = default;
  // The stored value, or `defaultValue` when it is absent or not an integer.
  virtual int32_t ReadInteger(const std::string& section, const std::string& name,
                              int32_t defaultValue) = 0;
  virtual std::string ReadString(const std::string& section, const std::string& name,
                                 const std::string& defaultValue) = 0;
  // False when the value could not be stored.
  virtual bool WriteInteger(const std::string& section, const std::string& name, int32_t value) = 0;
  virtual bool WriteString(const std::string& section, const std::string& name,
                           const std::string& value) = 0;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Always gives a key; a key path the store cannot use reads defaults and refuses writes.
  virtual std::unique_ptr<SettingsKey> Open(const std::string& keyPath) = 0;
};

}  // namespace qe
