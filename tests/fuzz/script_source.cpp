// Fuzz target: a script source as `qe pack` reads an author's .s file, in UTF-8 or CP932 (the
// first input byte picks which). It is refused with a reason that names where the fault is, or
// converted into lines the interpreter's buffers hold.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/limits.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/lib/script_source.h"

namespace {

// Whether `text` starts "LINE:COLUMN: " with both numbers from 1.
bool StartsWithPlace(std::string_view text) {
  size_t i = 0;
  for (int field = 0; field < 2; ++field) {
    const size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == start || text[start] == '0' || i >= text.size() || text[i] != ':') return false;
    ++i;
  }
  return i < text.size() && text[i] == ' ';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto encoding = data[0] & 1 ? qe::SourceEncoding::kCp932 : qe::SourceEncoding::kUtf8;
  const std::string_view source(reinterpret_cast<const char*>(data + 1), size - 1);
  qe::Result<std::string> converted = qe::ConvertScriptSource(source, encoding);
  if (!converted) {
    const std::string& error = converted.error();
    QE_FUZZ_CHECK(!error.empty());
    // A fault of one line names its place; a fault of the whole script starts with no digit.
    QE_FUZZ_CHECK(StartsWithPlace(error) ||
                  !std::isdigit(static_cast<unsigned char>(error.front())));
    return 0;
  }
  const std::string& text = *converted;
  QE_FUZZ_CHECK(text.size() <= qe::kScriptBufferBytes);
  QE_FUZZ_CHECK(text.empty() || text.back() == '\0');
  size_t lineStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\0') continue;
    QE_FUZZ_CHECK(i - lineStart <= qe::kMaxScriptLineBytes);
    QE_FUZZ_CHECK(std::find(text.begin() + lineStart, text.begin() + i, '\r') == text.begin() + i);
    lineStart = i + 1;
  }
  return 0;
}
