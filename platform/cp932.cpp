#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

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

std::string Cp932ToUtf8(std::string_view cp932) {
  Converter conv("UTF-8", "CP932");
  std::string out;
  while (!cp932.empty()) {
    size_t used = Convert(conv.get(), cp932, &out);
    cp932.remove_prefix(used);
    if (cp932.empty()) break;
    // Skip the offending byte (or lead/trail pair) and mark it.
    out += "\xEF\xBF\xBD";
    cp932.remove_prefix(1);
    iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

std::string Sjis(std::string_view utf8) {
  std::string out;
  if (!Utf8ToCp932(utf8, &out)) std::abort();
  return out;
}

}  // namespace qe
