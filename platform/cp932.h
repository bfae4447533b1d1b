// Conversion between the engine's CP932 bytes and UTF-8, used only at the edges (widgets,
// file names shown to the user, JSON dumps, script sources).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qe {

// Converts UTF-8 to CP932. On failure returns false and sets *bad_offset to the byte offset
// in `utf8` of the first character that is not valid UTF-8 or has no CP932 code.
bool Utf8ToCp932(std::string_view utf8, std::string* out, size_t* bad_offset = nullptr);
// Converts CP932 to UTF-8; a byte sequence that is not CP932 becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
// The engine's literal texts are written in UTF-8 in the sources; this gives their CP932 form.
// Aborts on a text that has no CP932 form, which is a programming error.
std::string Sjis(std::string_view utf8);

}  // namespace qe
