// Texts about game data shown to people: names taken from archives are CP932 bytes of any
// value, file paths are native UTF-8. These conversions never fail: a byte that has no
// printable form on the other side is written as \xNN.
#pragma once
#include <string>
#include <string_view>

namespace qe {

// CP932 to UTF-8; control bytes and bytes that are not CP932 characters become \xNN.
std::string EscapedUtf8FromCp932(std::string_view cp932);
// UTF-8 to CP932 (for message boxes and the developer error log); control bytes, bytes of
// malformed UTF-8 and of characters without a CP932 code become \xNN.
std::string EscapedCp932FromUtf8(std::string_view utf8);

}  // namespace qe
