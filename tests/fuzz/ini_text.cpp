// Fuzz target: a player's settings file of any bytes, read and changed one value at a time.
// A value written reads back as written, and no other value of the file changes or is lost.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/cp932.h"
#include "platform/ini_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(24);
  const std::string name = input.ConsumeRandomLengthString(24);
  const std::string value = input.ConsumeRandomLengthString(48);
  const std::string otherSection = input.ConsumeRandomLengthString(24);
  const std::string otherName = input.ConsumeRandomLengthString(24);
  const std::string text = input.ConsumeRemainingBytesAsString();

  // Reading: a found value converts to the engine's text or is refused, never half-converted.
  const std::optional<std::string> found = qe::FindIniValue(text, section, name);
  if (found) {
    std::string cp932;
    size_t bad = 0;
    if (!qe::Utf8ToCp932(*found, &cp932, &bad)) QE_FUZZ_CHECK(bad < found->size());
  }
  const std::optional<std::string> other = qe::FindIniValue(text, otherSection, otherName);

  if (!qe::IsWritableIniEntry(section, name, value)) return 0;
  const std::string written = qe::SetIniValue(text, section, name, value);
  QE_FUZZ_CHECK(qe::FindIniValue(written, section, name) == value);
  if (!SameName(section, otherSection) || !SameName(name, otherName)) {
    QE_FUZZ_CHECK(qe::FindIniValue(written, otherSection, otherName) == other);
  }
  // Writing the same value again changes nothing.
  QE_FUZZ_CHECK(qe::SetIniValue(written, section, name, value) == written);
  return 0;
}
