// The escapes that make names and reasons safe to show, for both directions of conversion.
#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace qe {
namespace {

TEST(PrintableText, Cp932NamesBecomeReadableUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"BG01", "BG01"},
      {"\x83\x5C\x83\x74\x83\x67", "ソフト"},  // a second byte 0x5C stays part of its character
      {"\xB1\xB2", "ｱｲ"},                      // half-width katakana
      {std::string("A\x01\x1F\x7F", 4), "A\\x01\\x1F\\x7F"},
      {"\x80\xA0\xFD\xFF", "\\x80\\xA0\\xFD\\xFF"},  // no CP932 character
      {"\x83", "\\x83"},                             // lead byte at the end
      {"\x83\x01", "\\x83\\x01"},                    // lead byte before a control byte
      {std::string("\x85\x40", 2), "\\x85\\x40"},    // a pair without a code
  };
  for (const auto& [cp932, utf8] : cases) EXPECT_EQ(Cp932ToPrintableUtf8(cp932), utf8) << utf8;
}

TEST(PrintableText, Utf8BecomesCp932WithWhatHasNoCodeEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"/game/qe_data.qrb", "/game/qe_data.qrb"},
      {"/ゲーム/a", "/\x83\x51\x81\x5B\x83\x80/a"},
      {"/caf\xC3\xA9", "/caf\\xC3\\xA9"},                // é has no CP932 code
      {"x\xF0\x9F\x98\x80y", "x\\xF0\\x9F\\x98\\x80y"},  // nor has an emoji
      {"a\xFF"
       "b",
       "a\\xFFb"},                       // malformed UTF-8
      {"end\xE3\x82", "end\\xE3\\x82"},  // cut inside a character
      {"line\nbreak", "line\\x0Abreak"},
  };
  for (const auto& [utf8, cp932] : cases) EXPECT_EQ(Utf8ToPrintableCp932(utf8), cp932) << utf8;
}

TEST(PrintableText, Cp932TextsForBoxesKeepTheirCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"TXW_ALPHA2:\x7F"
       "92",
       "TXW_ALPHA2:\\x7F92"},
      {"\x83\x5C\x83\x74\x83\x67", "\x83\x5C\x83\x74\x83\x67"},  // unchanged, 0x5C and all
      {"a\tb", "a\\x09b"},
      {"\x80\xA0", "\\x80\\xA0"},
      {std::string("\x85\x40", 2), "\\x85\\x40"},
  };
  for (const auto& [cp932, shown] : cases) EXPECT_EQ(PrintableCp932(cp932), shown) << shown;
}

}  // namespace
}  // namespace qe
