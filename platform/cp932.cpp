#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "platform/cp932_text.h"

namespace qe {

namespace {

// One converter per direction and call; iconv descriptors are cheap and this keeps the
// functions free of shared state.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP932 support");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Converts as far as possible; returns the number of input bytes consumed.
size_t Convert(iconv_t cd, std::string_view in, std::string* out) {
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  char buffer[1024];
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    size_t rc = iconv(cd, &src, &left, &dst, &room);
    out->append(buffer, dst - buffer);
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) break;
  }
  return in.size() - left;
}

}  // namespace

bool Utf8ToCp932(std::string_view utf8, std::string* out, size_t* bad_offset) {
  Converter conv("CP932", "UTF-8");
  out->clear();
  size_t used = Convert(conv.get(), utf8, out);
  if (used == utf8.size()) return true;
  if (bad_offset) *bad_offset = used;
  return false;
}

namespace {

std::string DecodeCp932(iconv_t cd, std::string_view cp932) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // the initial state, whatever came before
  std::string out;
  while (!cp932.empty()) {
    size_t used = Convert(cd, cp932, &out);
    cp932.remove_prefix(used);
    if (cp932.empty()) break;
    // Skip the offending byte (or lead/trail pair) and mark it.
    out += "\xEF\xBF\xBD";
    cp932.remove_prefix(1);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  Converter conv("UTF-8", "CP932");
  return DecodeCp932(conv.get(), cp932);
}

Cp932Decoder::Cp932Decoder() : cd_(iconv_open("UTF-8", "CP932")) {
  if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP932 support");
}

Cp932Decoder::~Cp932Decoder() {
  iconv_close(static_cast<iconv_t>(cd_));
}

std::string Cp932Decoder::ToUtf8(std::string_view cp932) {
  return DecodeCp932(static_cast<iconv_t>(cd_), cp932);
}

namespace {

void AppendEscapes(std::string_view bytes, std::string* out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    *out += "\\x";
    *out += kHex[b >> 4];
    *out += kHex[b & 0xF];
  }
}

// Appends one ASCII byte, escaped when it is a control character or the backslash.
void AppendAscii(char c, std::string* out) {
  if (c == '\\') {
    *out += "\\\\";
  } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
    AppendEscapes(std::string_view(&c, 1), out);
  } else {
    *out += c;
  }
}

// Length of the well-formed UTF-8 sequence at s[i] (shortest form, no surrogates, at most
// U+10FFFF) and its code point; 0 when malformed.
size_t Utf8Sequence(std::string_view s, size_t i, uint32_t* cp) {
  auto b = static_cast<unsigned char>(s[i]);
  size_t len = b < 0x80                 ? 1
               : b >= 0xC2 && b <= 0xDF ? 2
               : (b & 0xF0) == 0xE0     ? 3
               : b >= 0xF0 && b <= 0xF4 ? 4
                                        : 0;
  if (len == 0 || len > s.size() - i) return 0;
  uint32_t value = len == 1 ? b : b & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    value = value << 6 | (c & 0x3F);
  }
  if ((len == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
      (len == 4 && (value < 0x10000 || value > 0x10FFFF))) {
    return 0;
  }
  *cp = value;
  return len;
}

}  // namespace

std::string Cp932ToPrintableUtf8(std::string_view cp932) {
  Converter conv("UTF-8", "CP932");
  std::string out;
  for (size_t i = 0; i < cp932.size();) {
    auto b = static_cast<unsigned char>(cp932[i]);
    if (b < 0x80) {
      AppendAscii(cp932[i++], &out);
      continue;
    }
    size_t len = 1;
    if (IsCp932LeadByte(b) && i + 1 < cp932.size()) {
      auto t = static_cast<unsigned char>(cp932[i + 1]);
      if (t >= 0x40 && t <= 0xFC && t != 0x7F) len = 2;
    }
    // Unassigned codes and stray bytes fail here and are shown as their bytes.
    std::string_view one = cp932.substr(i, len);
    std::string converted;
    if (Convert(conv.get(), one, &converted) == one.size()) {
      out += converted;
    } else {
      AppendEscapes(one, &out);
      iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);
    }
    i += len;
  }
  return out;
}

std::string PrintableUtf8(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = 0;
    size_t len = Utf8Sequence(utf8, i, &cp);
    if (len == 1) {
      AppendAscii(utf8[i], &out);
    } else if (len == 0 || (cp >= 0x80 && cp <= 0x9F)) {
      if (len == 0) len = 1;
      AppendEscapes(utf8.substr(i, len), &out);
    } else {
      out += utf8.substr(i, len);
    }
    i += len;
  }
  return out;
}

// Converts a text whose controls and malformed bytes are already escaped; a character without
// a CP932 code is written as the escapes of its UTF-8 bytes.
static std::string PrintableUtf8ToCp932(std::string_view rest) {
  std::string out;
  while (!rest.empty()) {
    std::string part;
    size_t bad = 0;
    if (Utf8ToCp932(rest, &part, &bad)) {
      out += part;
      break;
    }
    Utf8ToCp932(rest.substr(0, bad), &part);
    out += part;
    uint32_t cp = 0;
    size_t len = Utf8Sequence(rest, bad, &cp);
    if (len == 0) len = 1;
    AppendEscapes(rest.substr(bad, len), &out);
    rest.remove_prefix(bad + len);
  }
  return out;
}

std::string Utf8ToPrintableCp932(std::string_view utf8) {
  return PrintableUtf8ToCp932(PrintableUtf8(utf8));
}

std::string PrintableCp932(std::string_view cp932) {
  return PrintableUtf8ToCp932(Cp932ToPrintableUtf8(cp932));
}

std::string Sjis(std::string_view utf8) {
  std::string out;
  if (!Utf8ToCp932(utf8, &out)) std::abort();
  return out;
}

}  // namespace qe
