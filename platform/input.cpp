/*
 * Tries a table of key names first, then a single letter or digit, then F1 to F12, and gives -1
 * when none of them fits.
 */
#include "platform/input.h"

#include <strings.h>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace qe {

int KeyCodeFromName(const char* name) {
  struct Named {
    const char* name;
    int code;
  };
  static constexpr Named kNames[] = {
      {"Backspace", key::kBack},  {"Tab", key::kTab},           {"Return", key::kReturn},
      {"Enter", key::kReturn},    {"Shift", key::kShift},       {"Ctrl", key::kControl},
      {"Control", key::kControl}, {"Escape", key::kEscape},     {"Space", key::kSpace},
      {"PageUp", key::kPageUp},   {"PageDown", key::kPageDown}, {"End", key::kEnd},
      {"Home", key::kHome},       {"Left", key::kLeft},         {"Up", key::kUp},
      {"Right", key::kRight},     {"Down", key::kDown},         {"Delete", key::kDelete},
  };
  for (const Named& n : kNames) {
    if (strcasecmp(n.name, name) == 0) return n.code;
  }
  size_t len = std::strlen(name);
  // Upper-casing makes "a" and "A" both give 0x41.
  if (len == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    return std::toupper(static_cast<unsigned char>(name[0]));
  }
  if ((name[0] == 'F' || name[0] == 'f') && len >= 2 && len <= 3) {
    char* end = nullptr;
    long n = std::strtol(name + 1, &end, 10);
    // The end test rejects trailing text: "F5" gives 0x70 + 5 - 1 = 0x74, while "F5x" and "F13"
    // fall through to -1.
    if (*end == '\0' && n >= 1 && n <= 12) return key::kF1 + static_cast<int>(n) - 1;
  }
  return -1;
}

}  // namespace qe
