#include "data/config_error.h"

#include <cstdio>

#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

constexpr bool IsCp932TrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Whether one character's bytes show as a character: not a control character (C0, DEL or
// C1) and a code that CP932 assigns.
bool Shows(std::string_view character) {
  unsigned char first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1 && (first < 0x20 || first == 0x7F)) return false;
  std::string utf8 = Cp932ToUtf8(character);
  if (utf8 == "\xEF\xBF\xBD") return false;  // the replacement character: no CP932 code
  return !(utf8.size() == 2 && static_cast<unsigned char>(utf8[0]) == 0xC2 &&
           static_cast<unsigned char>(utf8[1]) < 0xA0);
}

}  // namespace

std::string ShowInvisibleBytes(std::string_view cp932) {
  std::string out;
  size_t i = 0;
  while (i < cp932.size()) {
    size_t length = 1;
    if (IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() &&
        IsCp932TrailByte(static_cast<unsigned char>(cp932[i + 1]))) {
      length = 2;
    }
    std::string_view character = cp932.substr(i, length);
    if (Shows(character)) {
      out += character;
    } else {
      for (unsigned char b : character) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", b);
        out += escaped;
      }
    }
    i += length;
  }
  return out;
}

}  // namespace qe
