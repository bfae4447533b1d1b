// The number-conversion failure: text that had to be a decimal number was not. The message
// goes to the standard error display and the rest of the script line is not executed.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace qe {

class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text)
      : std::runtime_error("Not a number: \"" + std::string(text) + "\""), text_(text) {}
  // The text that failed to convert (CP932).
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace qe
