// Packed pictures decode token by token to the exact bytes the format defines, and a picture
// whose header or tokens break a bound stops safely with a bounded, partly decoded result.
#include "gfx/packed_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/memory_byte_source.h"

namespace qe {
namespace {

using namespace std::string_literals;

// Builds dictionary-coded data token by token, with the flag bytes where the decoder reads
// them: one before the first token and one after every eighth token.
class Coded {
 public:
  // Takes a clear flag bit and one byte that goes to the output as it is, so eight literals cost
  // nine coded bytes.
  Coded& Literal(uint8_t b) { return Token(false, {b}); }
  // A run of 9 to 40 literal bytes.
  Coded& LiteralRun(const std::string& bytes) {
    // The two low bits are 3, a value ShortMatch can't produce because its lengths 2 to 4 give 0
    // to 2 there. Sizes 9 to 40 become 0 to 31, so the byte stays below 0x80: 11 bytes give (2 <<
    // 2) | 3 = 0x0B. A size outside that range would spill into another token's form.
    std::vector<uint8_t> t{static_cast<uint8_t>(((bytes.size() - 9) << 2) | 3)};
    t.insert(t.end(), bytes.begin(), bytes.end());
    return Token(true, t);
  }
  // Distance 1 to 32, length 2 to 4.
  Coded& ShortMatch(int distance, int length) {
    // Distance less one sits above two bits of length less two. Distance 2 and length 4 give (1 <<
    // 2) | 2 = 0x06, and the largest, distance 32 and length 4, gives 0x7E, still below the medium
    // form's 0x80.
    return Token(true, {static_cast<uint8_t>(((distance - 1) << 2) | (length - 2))});
  }
  // Distance 1 to 1024, length 3 to 18.
  Coded& MediumMatch(int distance, int length) {
    // The ten bits of distance less one are split six and four. Distance 1024 with length 3 gives
    // d = 1023 and the bytes 0xBF 0xF0; a larger distance would carry into the 0xC0 bit that marks
    // a long match.
    const int d = distance - 1;
    return Token(true, {static_cast<uint8_t>(0x80 | (d >> 4)),
                        static_cast<uint8_t>(((d & 0x0F) << 4) | (length - 3))});
  }
  // Distance 1 to 16384 and the raw length byte.
  Coded& LongMatch(int distance, uint8_t lengthByte) {
    // Distance less one takes 14 bits, six beside the 0xC0 mark and eight in the next byte:
    // distance 300 gives d = 299 = 0x12B and the bytes 0xC1 0x2B. The length byte goes in
    // unchanged so that tests can also write the values 0xFC to 0xFF, which don't follow the plain
    // "length less three" rule.
    const int d = distance - 1;
    return Token(
        true, {static_cast<uint8_t>(0xC0 | (d >> 8)), static_cast<uint8_t>(d & 0xFF), lengthByte});
  }
  std::string bytes() const { return out_; }

 private:
  Coded& Token(bool coded, const std::vector<uint8_t>& bytes) {
    // The flag byte is reserved as zero only when a token needs it, so data of exactly eight
    // tokens ends without a second one. The case of the missing flag byte below depends on that.
    if (count_ % 8 == 0) {
      flagAt_ = out_.size();
      out_ += '\0';
    }
    // Flags fill from the highest bit down: the first token of a group sets 0x80, the eighth 0x01.
    // The byte is reached by index because appending may move the string's storage.
    if (coded) out_[flagAt_] = static_cast<char>(out_[flagAt_] | (0x80 >> (count_ % 8)));
    out_.append(bytes.begin(), bytes.end());
    ++count_;
    return *this;
  }
  std::string out_;
  size_t flagAt_ = 0;
  int count_ = 0;
};

// A whole packed picture: header and coded data.
std::string Picture(int width, int height, const std::string& coded, uint8_t flags = 0,
                    uint32_t intermediate = 0, uint8_t bytesPerPixel = 3) {
  // The header is 16 bytes: the two letters, flags, bytes per pixel, two 32-bit sizes and two
  // 16-bit sides. Tests cut files and patch bytes by these positions, so a change here must be
  // carried into them.
  std::string out = "QP";
  out += static_cast<char>(flags);
  out += static_cast<char>(bytesPerPixel);
  // Both sizes are written low byte first. The packed size is taken from the coded data given, so
  // a test that wants a wrong one has to alter the finished string.
  for (uint32_t v : {static_cast<uint32_t>(coded.size()), intermediate}) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
  }
  for (int v : {width, height}) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  }
  return out + coded;
}

// A picture whose run-length stream `runs` is stored as dictionary literals.
std::string RunPicture(int width, int height, const std::string& runs, uint8_t moreFlags = 0) {
  // Literals alone keep the dictionary stage from changing anything, so a failure points at the
  // run-length or difference stage. The intermediate size is the length of `runs`, not of the
  // coded data, which also holds the flag bytes.
  Coded coded;
  for (char c : runs) coded.Literal(static_cast<uint8_t>(c));
  return Picture(width, height, coded.bytes(), kPackedImageRunLength | moreFlags,
                 static_cast<uint32_t>(runs.size()));
}

// The bitmap's pixel bytes without row padding.
std::string PixelBytes(const Bitmap& bitmap) {
  std::string out;
  for (int y = 0; y < bitmap.height(); ++y) {
    // Each row is fetched by its own pointer because the next one need not start at width * 3: a
    // row 5 pixels wide gives 15 bytes here, whatever padding follows it.
    const uint8_t* row = bitmap.Row(y);
    out.append(row, row + bitmap.width() * 3);
  }
  return out;
}

// Hands the whole string to the decoder as its source, with `offset` as the place where the header
// begins. The caller owns the bitmap, so a test can prepare its size and contents first and look
// at them after a failure.
Result<PackedImageDecode> Decode(const std::string& file, Bitmap& bitmap, uint64_t offset = 0) {
  MemoryByteSource source(file);
  return DecodePackedImage(source, offset, bitmap);
}

std::string Repeat(const std::string& unit, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// Bytes that count up from `first`, so a copy from the wrong place or of the wrong length shows.
// Values wrap after 0xFF, so up to 256 of them differ from each other.
std::string Distinct(size_t n, uint8_t first = 0x10) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += static_cast<char>(first + i);
  return out;
}

// A file that must decode completely, with the size and the unpadded pixel bytes, row after row,
// that it must give.
struct GoodCase {
  std::string what;
  std::string file;
  int width, height;
  std::string pixels;
};

// A failed ASSERT here leaves only this helper, so the caller's loop still goes on to its
// remaining cases; the trace names the one that failed.
void ExpectDecodes(const GoodCase& c) {
  SCOPED_TRACE(c.what);
  Bitmap bitmap;
  Result<PackedImageDecode> decoded = Decode(c.file, bitmap);
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_TRUE(decoded->complete) << decoded->stop;
  EXPECT_EQ(bitmap.width(), c.width);
  EXPECT_EQ(bitmap.height(), c.height);
  EXPECT_EQ(PixelBytes(bitmap), c.pixels);
}

TEST(DecodePackedImage, DictionaryTokensGiveTheirBytes) {
  std::vector<GoodCase> cases = {
      {"one pixel from three literals",
       Picture(1, 1, Coded().Literal(1).Literal(2).Literal(3).bytes()), 1, 1, "\x01\x02\x03"},
      {"distance 1 length 18 after one literal repeats it 19 times",
       Picture(7, 1, Coded().Literal('A').MediumMatch(1, 18).Literal('B').Literal('C').bytes()), 7,
       1, std::string(19, 'A') + "BC"},
      {"literal runs of 11 and 40 bytes",
       Picture(17, 1, Coded().LiteralRun(Distinct(11)).LiteralRun(Distinct(40, 0x40)).bytes()), 17,
       1, Distinct(11) + Distinct(40, 0x40)},
      {"a short match repeats a pattern shorter than itself",
       Picture(3, 1,
               Coded()
                   .Literal('a')
                   .Literal('b')
                   .ShortMatch(2, 4)
                   .Literal('c')
                   .Literal('d')
                   .Literal('e')
                   .bytes()),
       3, 1, "abababcde"},
  };
  {
    // 1 + 64 * 16 bytes of 'x', then 'y' and two matches 1024 back (bytes 2 to 7).
    Coded c;
    // After 1025 bytes of 'x' and the 'y', the output stands at 1026, so 1024 back is byte 2. The
    // 'y' just before the matches would show up in them if the distance were read as 1.
    c.Literal('x');
    for (int i = 0; i < 64; ++i) c.MediumMatch(1, 16);
    c.Literal('y').MediumMatch(1024, 3).MediumMatch(1024, 3).Literal('z').Literal('w').Literal('v');
    cases.push_back({"a medium match reaches 1024 bytes back", Picture(345, 1, c.bytes()), 345, 1,
                     std::string(1025, 'x') + "y" + "xxx" + "xxx" + "zwv"});
  }
  {
    // A long match 300 back, past what the medium form reaches, copies that stretch exactly.
    Coded c;
    // Ten runs of 30 bytes put the match at position 300, so its distance of 300 reaches the very
    // first byte. The length byte 3 stands for 6 bytes, and 306 bytes fill 102 pixels.
    std::string expected;
    for (int i = 0; i < 10; ++i) {
      const std::string run = Distinct(30, static_cast<uint8_t>(i * 20));
      c.LiteralRun(run);
      expected += run;
    }
    c.LongMatch(300, 6 - 3);
    expected += expected.substr(0, 6);
    cases.push_back(
        {"a long match copies from 300 bytes back", Picture(102, 1, c.bytes()), 102, 1, expected});
  }
  {
    // Nine tokens: the second flag byte follows the eighth token's bytes, here a medium match.
    Coded c;
    // One literal, six matches of 2 and one of 4 make 1 + 12 + 4 = 17 bytes in eight tokens; 'q'
    // is the ninth and needs the new flag byte.
    c.Literal('p');
    for (int i = 0; i < 6; ++i) c.ShortMatch(1, 2);
    c.MediumMatch(1, 4).Literal('q');
    cases.push_back({"the flag byte after eight tokens", Picture(6, 1, c.bytes()), 6, 1,
                     std::string(17, 'p') + "q"});
  }
  // Long matches: the length byte 0xFC..0xFF gives 255, 256, 1024 and 4096 bytes. Literals after
  // the match show exactly where it ended.
  for (auto [lengthByte, length] :
       {std::pair{0xFC, 255}, {0xFD, 256}, {0xFE, 1024}, {0xFF, 4096}}) {
    const size_t covered = 1 + static_cast<size_t>(length);
    // One to three literals round the output up to whole pixels, and there is always at least one
    // to mark the end of the match. Length 255 covers 256 bytes, so 2 more make 258, or 86 pixels.
    const size_t tail = 3 - covered % 3;
    Coded c;
    c.Literal('L').LongMatch(1, static_cast<uint8_t>(lengthByte));
    for (size_t i = 0; i < tail; ++i) c.Literal(static_cast<uint8_t>('t' + i));
    const int width = static_cast<int>((covered + tail) / 3);
    cases.push_back({"long match with length byte " + std::to_string(lengthByte),
                     Picture(width, 1, c.bytes()), width, 1,
                     std::string(covered, 'L') + Distinct(tail, 't')});
  }
  for (const GoodCase& c : cases) ExpectDecodes(c);
}

// Run-length stream pieces: a literal stretch and a run of `count` values of `value`.
std::string Stretch(const std::string& bytes) {
  // The leading byte is the size less one and must stay below 0x80, which marks a run, so a
  // stretch holds 1 to 128 bytes.
  return static_cast<char>(bytes.size() - 1) + bytes;
}
std::string RunOf(int count, const std::string& value) {
  // Count less one takes 13 bits, five in the first byte and eight in the second, and the unit
  // size less one takes the two bits above them. A count of 8192 of "AB" gives 0xBF 0xFF, the
  // largest count that fits; units are 1 to 4 bytes.
  const int c = count - 1;
  return std::string{static_cast<char>(0x80 | ((value.size() - 1) << 5) | (c >> 8)),
                     static_cast<char>(c & 0xFF)} +
         value;
}

TEST(DecodePackedImage, RunLengthStageExpandsRunsAndCutsThemAtTheEnd) {
  // The cut cases turn on the room left: 3 pixels are 9 bytes, so four "AB" units fit, the ninth
  // byte stays open and the stretch after the run fills it with 'X'.
  const std::vector<GoodCase> cases = {
      {"a run of unit 3 repeats the three bytes", RunPicture(2, 1, RunOf(2, "\x01\x02\x03")), 2, 1,
       "\x01\x02\x03\x01\x02\x03"},
      {"units 1 and 4 and a literal stretch",
       RunPicture(4, 1, RunOf(5, "a") + Stretch("xyz") + RunOf(1, "1234")), 4, 1, "aaaaaxyz1234"},
      {"a run of unit 2 and count 8192 writes 16384 bytes",
       RunPicture(5462, 1, RunOf(8192, "AB") + Stretch("XY")), 5462, 1, Repeat("AB", 8192) + "XY"},
      {"a run of unit 2 and count 8192 is cut at the picture's end",
       RunPicture(3000, 1, RunOf(8192, "AB")), 3000, 1, Repeat("AB", 4500)},
      {"a cut run keeps whole units only", RunPicture(3, 1, RunOf(8192, "AB") + Stretch("X")), 3, 1,
       "ABABABABX"},
      {"a literal stretch of 128 bytes",
       RunPicture(43, 1, Stretch(Repeat("k", 128)) + Stretch("e")), 43, 1, Repeat("k", 128) + "e"},
  };
  for (const GoodCase& c : cases) ExpectDecodes(c);
}

TEST(DecodePackedImage, DifferencesAreRunningSumsPerChannelAcrossRows) {
  // Eight pixels with all three channels at 1 to 8. The second row starts at 5, so the sums must
  // not begin again with each row.
  std::string rising;
  for (int i = 1; i <= 8; ++i) rising += std::string(3, static_cast<char>(i));
  Coded ones;
  // 3 literals, 18 bytes and 3 bytes make the 24 stored ones of a 4 x 2 picture.
  ones.Literal(1).Literal(1).Literal(1).MediumMatch(3, 18).ShortMatch(1, 3);
  // The s suffix keeps the zero bytes, at which a plain literal would end. In the second channel
  // 0x20 + 0xFF wraps to 0x1F without a carry into its neighbours.
  std::string mixed = "\x10\x20\x30"s + "\x01\xFF\x00"s + "\x01\xFF\x00"s;
  const std::vector<GoodCase> cases = {
      {"stored bytes all 1 count up through both rows",
       Picture(4, 2, ones.bytes(), kPackedImageDifferences), 4, 2, rising},
      {"with runs: the run-length output is summed",
       RunPicture(4, 2, RunOf(24, "\x01"), kPackedImageDifferences), 4, 2, rising},
      {"sums wrap modulo 256 in each channel on its own",
       RunPicture(3, 1, Stretch(mixed), kPackedImageDifferences), 3, 1,
       "\x10\x20\x30\x11\x1F\x30\x12\x1E\x30"s},
  };
  for (const GoodCase& c : cases) ExpectDecodes(c);
}

TEST(DecodePackedImage, ReadsAtTheOffsetAndOnlyWhatTheHeaderStates) {
  // The text before and after the picture stands for neighbouring entries; 5 is the length of
  // "junk!".
  const std::string picture = Picture(1, 1, Coded().Literal(7).Literal(8).Literal(9).bytes());
  Bitmap bitmap;
  Result<PackedImageDecode> decoded = Decode("junk!" + picture + "next entry", bitmap, 5);
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_TRUE(decoded->complete);
  EXPECT_EQ(PixelBytes(bitmap), "\x07\x08\x09");
}

TEST(DecodePackedImage, SameSizeLoadsReuseThePixelsAndReplaceThem) {
  for (auto [width, height] : {std::pair{4, 2}, {5, 3}}) {  // unpadded and padded rows
    SCOPED_TRACE(width);
    const std::string expected = Repeat("\x05\x06\x07", static_cast<size_t>(width * height));
    const std::string file = RunPicture(width, height, RunOf(width * height, "\x05\x06\x07"));
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.Resize(width, height));
    bitmap.Fill(0x77, 0x77, 0x77);
    // The pixel address must survive a decode of the same size, and the 0x77 fill makes any pixel
    // that was not replaced visible.
    const uint8_t* before = bitmap.data();
    Result<PackedImageDecode> decoded = Decode(file, bitmap);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(bitmap.data(), before);
    EXPECT_EQ(PixelBytes(bitmap), expected);

    // One pixel wider than the picture, so here the decoder has to change the bitmap's size.
    Bitmap other;
    ASSERT_TRUE(other.Resize(width + 1, height));
    ASSERT_TRUE(Decode(file, other));
    EXPECT_EQ(other.width(), width);
    EXPECT_EQ(PixelBytes(other), expected);
  }
}

TEST(DecodePackedImage, RefusedHeadersLeaveTheBitmapAsItWas) {
  // This file is 20 bytes, 16 of header, a flag byte and three literals; the offset 15 before its
  // end therefore leaves one byte too few for a header.
  const std::string good = Picture(1, 1, Coded().Literal(1).Literal(2).Literal(3).bytes());
  struct Case {
    const char* what;
    std::string file;
    uint64_t offset;
    const char* error;
  } const cases[] = {
      {"header cut short", good.substr(0, 10), 0, "header is cut short"},
      {"offset past the source", good, good.size() + 1, "header is cut short"},
      {"offset leaves less than a header", good, good.size() - 15, "header is cut short"},
      {"zero width", Picture(0, 5, ""), 0, "zero"},
      {"zero height", Picture(5, 0, ""), 0, "zero"},
      {"sides past the limit", Picture(65535, 65535, ""), 0, "too long"},
      {"bytes past the limit", Picture(16384, 16384, ""), 0, "too large"},
      {"four bytes per pixel", Picture(1, 1, "", 0, 0, 4), 0, "4 bytes per pixel"},
      {"intermediate size far past the picture",
       Picture(1, 1, "", kPackedImageRunLength, 0xFFFFFFFF), 0, "intermediate size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap bitmap;
    // A size and colour that none of the files would give, so a resize or clear before the header
    // is accepted would show.
    ASSERT_TRUE(bitmap.Resize(2, 2));
    bitmap.Fill(0x55, 0x55, 0x55);
    Result<PackedImageDecode> decoded = Decode(c.file, bitmap, c.offset);
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().find(c.error), std::string::npos) << decoded.error();
    EXPECT_EQ(bitmap.width(), 2);
    EXPECT_EQ(PixelBytes(bitmap), std::string(12, '\x55'));
  }
}

TEST(DecodePackedImage, TokensThatBreakABoundStopWithThePictureSoFar) {
  const std::string abc = Coded().Literal('a').Literal('b').Literal('c').bytes();
  std::string cutPackedSize =
      Picture(2, 1, Coded().Literal('a').Literal('b').Literal('c').Literal('d').bytes());
  // Index 4 is the lowest byte of the packed size, which was 5. The other two literals stay in the
  // file, so only the stated size can stop the decoder.
  cutPackedSize[4] = 3;  // the packed size covers the flag byte and two literals
  struct Case {
    const char* what;
    std::string file;
    int width, height;
    std::string decoded;  // the bytes before the stop; the rest must be zero
    const char* stop;
  } const cases[] = {
      {"no coded data", Picture(2, 1, ""), 2, 1, "", "packed data end"},
      {"packed size past the data", Picture(2, 1, abc).substr(0, 16 + 3), 2, 1, "ab",
       "packed data end"},
      {"data past the packed size is not read", cutPackedSize, 2, 1, "ab", "packed data end"},
      {"literal run past the data",
       Picture(4, 1, Coded().LiteralRun(Distinct(12)).bytes().substr(0, 10)), 4, 1, "",
       "packed data end"},
      {"long match cut after its first byte",
       Picture(2, 1, Coded().Literal('a').LongMatch(1, 3).bytes().substr(0, 4)), 2, 1, "a",
       "packed data end"},
      {"missing flag byte after eight tokens",
       Picture(4, 1,
               Coded()
                   .Literal('a')
                   .Literal('b')
                   .Literal('c')
                   .Literal('d')
                   .Literal('e')
                   .Literal('f')
                   .Literal('g')
                   .Literal('h')
                   .bytes()),
       4, 1, "abcdefgh", "packed data end"},
      {"match before the start", Picture(1, 1, Coded().ShortMatch(1, 3).bytes()), 1, 1, "",
       "before the start"},
      {"match one byte further back than written",
       Picture(2, 1, Coded().Literal('a').Literal('b').ShortMatch(3, 4).bytes()), 2, 1, "ab",
       "before the start"},
      {"match far past the end", Picture(1, 1, Coded().Literal('a').LongMatch(1, 0xFF).bytes()), 1,
       1, "a", "past the end"},
      {"run-length data end early", RunPicture(3, 1, RunOf(2, "xy")), 3, 1, "xyxy",
       "run-length data end"},
      {"run value cut short", RunPicture(3, 1, Stretch("q") + RunOf(2, "xyz").substr(0, 3)), 3, 1,
       "q", "run-length data end"},
      {"cut run that can never fill the end", RunPicture(1, 1, RunOf(9, "xy") + RunOf(9, "xy")), 1,
       1, "xy", "run-length data end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.Resize(c.width, c.height));
    // The bitmap already has the picture's size and is filled with 0x55, so the zeros expected
    // after the stop must come from the decoder, even when it keeps the pixels.
    bitmap.Fill(0x55, 0x55, 0x55);
    Result<PackedImageDecode> decoded = Decode(c.file, bitmap);
    // Unlike a refused header, a broken token still gives a result; `complete` and `stop` tell
    // that it ended early and why.
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_FALSE(decoded->complete);
    EXPECT_NE(decoded->stop.find(c.stop), std::string::npos) << decoded->stop;
    std::string expected = c.decoded;
    expected.resize(static_cast<size_t>(c.width * c.height * 3), '\0');
    EXPECT_EQ(PixelBytes(bitmap), expected);
  }
}

TEST(DecodePackedImage, ALastTokenMayRunAShortWayPastTheEnd) {
  // The match makes 1 + 255 = 256 bytes for a picture of 3 and still counts as complete, while the
  // 4096-byte match in the test above is refused whole. The surplus is dropped and must not show
  // in the pixels.
  const std::vector<GoodCase> cases = {
      {"a match 252 bytes past a one-pixel picture",
       Picture(1, 1, Coded().Literal('a').LongMatch(1, 0xFC).bytes()), 1, 1, "aaa"},
      {"a literal run past the end", Picture(3, 1, Coded().LiteralRun(Distinct(40)).bytes()), 3, 1,
       Distinct(9)},
      {"a literal stretch past the end", RunPicture(1, 1, Stretch(Distinct(100))), 1, 1,
       Distinct(3)},
  };
  for (const GoodCase& c : cases) ExpectDecodes(c);
}

}  // namespace
}  // namespace qe
