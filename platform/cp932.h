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
// Cp932ToUtf8 with one converter opened for many texts: for the loops that convert a text a
// character at a time (the glyphs of a line). Not for use by two threads at once.
class Cp932Decoder {
 public:
  Cp932Decoder();
  ~Cp932Decoder();
  Cp932Decoder(const Cp932Decoder&) = delete;
  Cp932Decoder& operator=(const Cp932Decoder&) = delete;
  // The same as Cp932ToUtf8(cp932).
  std::string ToUtf8(std::string_view cp932);

 private:
  void* cd_;  // the iconv descriptor
};

// The engine's literal texts are written in UTF-8 in the sources; this gives their CP932 form.
// Aborts on a text that has no CP932 form, which is a programming error.
std::string Sjis(std::string_view utf8);

// Texts made safe to print on a terminal or in a one-line message: control characters
// (U+0000-U+001F, DEL, U+0080-U+009F), bytes that do not form a valid character and the
// backslash itself are written as escapes ("\x0A", "\x1B", "\\"), so a name can neither break
// a line nor send a terminal sequence, and every escape reads back unambiguously.
// Converts a CP932 text to UTF-8 on the way.
std::string Cp932ToPrintableUtf8(std::string_view cp932);
// The same for a UTF-8 text, such as a file name from disk.
std::string PrintableUtf8(std::string_view utf8);
// The same escapes for texts the engine shows in a message box or the developer error log,
// which are CP932: from a UTF-8 text (a file path, a reason), where a character without a
// CP932 code is written as the escapes of its UTF-8 bytes, and from a CP932 text.
std::string Utf8ToPrintableCp932(std::string_view utf8);
std::string PrintableCp932(std::string_view cp932);

}  // namespace qe
