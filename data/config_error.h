// A fault in the game's configuration block that stops start-up: the message names the key,
// the line and, for a value of several fields, the field, so the game's authors can find it.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/cp932.h"

namespace qe {

class ConfigError : public std::runtime_error {
 public:
  // `line` is the whole CP932 line, `lineNumber` counts from 1. The message shows the line's
  // invisible bytes escaped; `reason` must already show its own.
  ConfigError(const std::string& key, int lineNumber, std::string_view line,
              const std::string& reason)
      : std::runtime_error("_config line " + std::to_string(lineNumber) + " \"" +
                           PrintableCp932(line) + "\": " + key + ": " + reason),
        key_(key),
        lineNumber_(lineNumber),
        reason_(reason) {}
  const std::string& key() const { return key_; }
  int lineNumber() const { return lineNumber_; }
  // What is wrong with the value, without the line and key (`qe check` names those itself).
  const std::string& reason() const { return reason_; }

 private:
  std::string key_;
  int lineNumber_;
  std::string reason_;
};

}  // namespace qe
