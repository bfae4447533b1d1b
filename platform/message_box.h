// Modal message boxes. Texts are CP932; the host converts them for display.
#pragma once
#include <string>

namespace qe {

enum class BoxIcon { kNone, kError, kWarning, kInformation, kQuestion };
enum class BoxButtons { kOk, kOkCancel };
enum class BoxAnswer { kOk, kCancel };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon,
                         BoxButtons buttons) = 0;
};

}  // namespace qe
