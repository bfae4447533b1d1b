// Upper-casing CP932 names: the word-at-a-time path over ASCII runs must give exactly what a
// byte-by-byte walk gives, wherever the two-byte characters fall.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp932_text.h"

namespace qe {
namespace {

// The plain walk: ASCII letters upper-cased, a lead byte and its trail byte kept as they are.
std::string ByteByByte(std::string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (IsCp932LeadByte(b)) {
      ++i;
    } else if (b >= 'a' && b <= 'z') {
      text[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
  return text;
}

TEST(UpperSjis, MatchesTheByteWalkOnRandomNames) {
  std::mt19937 random(7);
  // Mostly ASCII around the letters' edges, with two-byte characters whose trail bytes are
  // letters now and then ("\x82" + "a").
  const std::string alphabet = "`az{@AZ[_09 -\x82\x83\x81\xe0\xa0\xdf\xfc";
  for (int round = 0; round < 2000; ++round) {
    std::string name(random() % 40, ' ');
    for (char& c : name) c = alphabet[random() % alphabet.size()];
    SCOPED_TRACE(name);
    EXPECT_EQ(UpperSjis(name), ByteByByte(name));
  }
  EXPECT_EQ(UpperSjis("bg_event_00001_a"), "BG_EVENT_00001_A");
  EXPECT_EQ(UpperSjis("abcdefgh\x82"
                      "abcdefgh"),
            "ABCDEFGH\x82"
            "aBCDEFGH");
}

}  // namespace
}  // namespace qe
