#include "data/escaped_text.h"

#include <cstdio>

#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

void AppendEscape(std::string& out, unsigned char b) {
  char code[5];
  std::snprintf(code, sizeof code, "\\x%02X", b);
  out += code;
}

bool IsHalfWidthKana(unsigned char b) {
  return b >= 0xA1 && b <= 0xDF;
}

bool IsControl(unsigned char b) {
  return b < 0x20 || b == 0x7F;
}

// Converts UTF-8 without control bytes; what does not convert is escaped byte by byte.
void AppendConverted(std::string& out, std::string_view utf8) {
  while (!utf8.empty()) {
    std::string part;
    size_t bad = 0;
    if (Utf8ToCp932(utf8, &part, &bad)) {
      out += part;
      return;
    }
    Utf8ToCp932(utf8.substr(0, bad), &part);
    out += part;
    AppendEscape(out, static_cast<unsigned char>(utf8[bad]));
    utf8.remove_prefix(bad + 1);
  }
}

}  // namespace

std::string EscapedUtf8FromCp932(std::string_view cp932) {
  std::string out;
  for (size_t i = 0; i < cp932.size(); ++i) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    if (!IsControl(b) && b < 0x80) {
      out += static_cast<char>(b);
    } else if (IsHalfWidthKana(b)) {
      out += Cp932ToUtf8(cp932.substr(i, 1));
    } else if (IsCp932LeadByte(b) && i + 1 < cp932.size()) {
      // A pair without a CP932 code converts to U+FFFD; only its lead byte is escaped, so a
      // following byte that is a character of its own still shows.
      std::string pair = Cp932ToUtf8(cp932.substr(i, 2));
      if (pair.find("\xEF\xBF\xBD") == std::string::npos) {
        out += pair;
        ++i;
      } else {
        AppendEscape(out, b);
      }
    } else {
      AppendEscape(out, b);
    }
  }
  return out;
}

std::string EscapedCp932FromUtf8(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    // Control bytes would break the lines of a box; they are escaped before converting.
    size_t end = 0;
    while (end < utf8.size() && !IsControl(static_cast<unsigned char>(utf8[end]))) ++end;
    AppendConverted(out, utf8.substr(0, end));
    if (end == utf8.size()) break;
    AppendEscape(out, static_cast<unsigned char>(utf8[end]));
    utf8.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace qe
