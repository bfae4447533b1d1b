// Script sources (.s files) to stored script text: CP932 lines, each ended by a NUL byte.
#pragma once
#include <string>
#include <string_view>

namespace qe {

enum class SourceEncoding { kUtf8, kCp932 };

// The longest line the interpreter's line buffer holds, without its NUL.
constexpr size_t kMaxScriptLineBytes = 2047;

struct SourceError {
  size_t line = 0;    // from 1; 0 when the error concerns the whole file
  size_t column = 0;  // from 1, counted in characters
  std::string message;
};

// Converts a source whose lines end in LF or CR LF. A UTF-8 source may start with a byte-order
// mark. Fails on a character CP932 cannot hold, a malformed byte sequence, a NUL or lone CR, a
// line longer than kMaxScriptLineBytes once in CP932, or a script larger than the script
// buffer.
bool ConvertScriptSource(std::string_view source, SourceEncoding encoding, std::string* out,
                         SourceError* error);

}  // namespace qe
