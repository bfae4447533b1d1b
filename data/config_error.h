// A fault in the game's configuration block that stops start-up: the message names the key
// and the line, so the game's authors can find it.
#pragma once
#include <stdexcept>
#include <string>

namespace qe {

class ConfigError : public std::runtime_error {
 public:
  // `line` is the whole CP932 line, `lineNumber` counts from 1.
  ConfigError(const std::string& key, int lineNumber, const std::string& line,
              const std::string& reason)
      : std::runtime_error("_config line " + std::to_string(lineNumber) + " \"" + line +
                           "\": " + key + ": " + reason),
        key_(key),
        lineNumber_(lineNumber) {}
  const std::string& key() const { return key_; }
  int lineNumber() const { return lineNumber_; }

 private:
  std::string key_;
  int lineNumber_;
};

}  // namespace qe
