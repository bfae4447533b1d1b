// Script sources (.s files) to stored script text: CP932 lines, each ended by a NUL byte.
#pragma once
#include <string>
#include <string_view>

#include "platform/result.h"

namespace qe {

enum class SourceEncoding { kUtf8, kCp932 };

// The longest line the interpreter's line buffer holds, without its NUL.
constexpr size_t kMaxScriptLineBytes = 2047;

// Converts a source whose lines end in LF or CR LF. A UTF-8 source may start with a byte-order
// mark. Fails on a character CP932 cannot hold, a malformed byte sequence, a NUL or lone CR, a
// line longer than kMaxScriptLineBytes once in CP932, or a script larger than the script
// buffer. The Error text of a fault on one line starts with where it is, "LINE:COLUMN: "
// (both from 1, the column counted in characters), so a caller prints "FILE:" before it; a
// fault of the whole script (its size) is the message alone, which starts with no digit.
Result<std::string> ConvertScriptSource(std::string_view source, SourceEncoding encoding);

}  // namespace qe
