/*
 * Feeds ConvertScriptSource small sources in both encodings and checks the whole result. One table
 * holds sources that convert, with the exact bytes expected. The other holds sources that must be
 * refused, with the place and a part of the message. The limits are tested at the last value that
 * passes and the first that fails.
 */
#include "tools/lib/script_source.h"

#include <gtest/gtest.h>

#include <cctype>

namespace qe {
namespace {

using namespace std::string_literals;

TEST(ScriptSource, ConvertsLinesToNulTerminatedCp932) {
  struct Case {
    const char* what;
    std::string source;
    SourceEncoding encoding;
    std::string expected;
  };
  // The `s` suffix keeps the NULs in the expected strings. A final line without a line end still
  // gets its NUL, while an empty source gives no line at all rather than one empty one. The
  // byte-order mark is dropped.
  const Case cases[] = {
      {"LF", "a\nb\n", SourceEncoding::kUtf8, "a\0b\0"s},
      {"CR LF and no final line end", "a\r\n\r\nb", SourceEncoding::kUtf8, "a\0\0b\0"s},
      {"byte-order mark and Japanese", "\xEF\xBB\xBF終了\n", SourceEncoding::kUtf8,
       "\x8f\x49\x97\xb9\0"s},
      {"CP932 kept as it is", "\x83\x5C\x8f\x49\r\n*gra\n", SourceEncoding::kCp932,
       "\x83\x5C\x8f\x49\0*gra\0"s},
      {"empty source", "", SourceEncoding::kUtf8, ""},
      {"longest line", std::string(kMaxScriptLineBytes, 'x'), SourceEncoding::kUtf8,
       std::string(kMaxScriptLineBytes, 'x') + '\0'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Result<std::string> out = ConvertScriptSource(c.source, c.encoding);
    ASSERT_TRUE(out) << out.error();
    EXPECT_EQ(*out, c.expected);
  }
}

TEST(ScriptSource, ErrorsNameLineAndColumn) {
  struct Case {
    const char* what;
    std::string source;
    SourceEncoding encoding;
    size_t line, column;
    const char* message;
  };
  const Case cases[] = {
      {"no CP932 code", "ok\nあい😀\n", SourceEncoding::kUtf8, 2, 3, "U+1F600"},
      {"malformed UTF-8", "ab\xC3(", SourceEncoding::kUtf8, 1, 3, "malformed UTF-8"},
      {"line too long", "\n\n" + std::string(kMaxScriptLineBytes + 1, 'x'), SourceEncoding::kUtf8,
       3, kMaxScriptLineBytes + 1, "2048 bytes"},
      // 2,046 single bytes and a double-byte character that ends past the limit.
      {"double-byte character over the limit", std::string(kMaxScriptLineBytes - 1, 'x') + "あ",
       SourceEncoding::kUtf8, 1, kMaxScriptLineBytes, "2048 bytes"},
      {"lone CR", "a\rb\n", SourceEncoding::kUtf8, 1, 2, "carriage return"},
      {"NUL byte", "x\n\x83\x5C\0"s, SourceEncoding::kCp932, 2, 2, "NUL"},
      {"lead byte without trail", "ok\n\x8f\x49\x8f", SourceEncoding::kCp932, 2, 2,
       "malformed CP932"},
      {"bad single byte", "\xFF", SourceEncoding::kCp932, 1, 1, "malformed CP932"},
      {"script over the buffer",
       [] {
         std::string s;
         // Each line is within the line limit, so only the total of 140 x 2001 = 280140 bytes can
         // be refused.
         for (int i = 0; i < 140; ++i) s += std::string(2000, 'x') + '\n';
         return s;
       }(),
       SourceEncoding::kUtf8, 0, 0, "script buffer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Result<std::string> out = ConvertScriptSource(c.source, c.encoding);
    ASSERT_FALSE(out);
    const std::string& text = out.error();
    // A fault on a line starts with its place; one of the whole script with no digit at all.
    if (c.line > 0) {
      const std::string place = std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
      EXPECT_TRUE(text.starts_with(place)) << text;
    } else {
      // isdigit is undefined for negative values, hence the cast.
      EXPECT_TRUE(!text.empty() && !std::isdigit(static_cast<unsigned char>(text[0]))) << text;
    }
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace qe
