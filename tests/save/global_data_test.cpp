// The persistent global data files: the checksum of "save0.dat", its blocks, the merge by OR
// with the play counter's rule, and the recollection records of "kaiso.dat".
#include <gtest/gtest.h>

#include <string_view>

#include "save/global_flags.h"
#include "save/recollection_records.h"
#include "tests/save/save_samples.h"

namespace qe {
namespace {

// CRC-32 worked bit by bit (no table), without the final inversion.
uint32_t BitwiseCrc(std::span<const uint8_t> bytes, uint32_t crc) {
  for (uint8_t b : bytes) {
    crc ^= b;
    // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the polynomial
    // is XORed in only for a bit that is shifted out as 1.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}

// The four blocks draw on one filler in turn, so the order of the loops decides which bytes each
// block gets.
GlobalFlags SampleFlags(uint32_t seed) {
  testing::Filler f(seed);
  GlobalFlags g;
  for (auto& b : g.scenes.bytes) b = f.Byte();
  for (auto& b : g.cgSeen.bytes) b = f.Byte();
  for (auto& b : g.recollection.bytes) b = f.Byte();
  for (auto& b : g.readMarks.bytes) b = f.Byte();
  return g;
}

TEST(GlobalChecksum, IsTheReflectedCrcWithoutTheFinalInversion) {
  // The standard check value of CRC-32 over "123456789" is 0xCBF43926 with the start value
  // 0xFFFFFFFF and the final inversion; without the inversion it is its complement.
  const std::string_view check = "123456789";
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(check.data()),
                                       check.size());
  EXPECT_EQ(GlobalChecksum(bytes, 0xFFFFFFFFu), 0x340BC6D9u);
  // With no bytes the start value comes back as it is.
  EXPECT_EQ(GlobalChecksum({}, kGlobalChecksumStart), kGlobalChecksumStart);
}

TEST(GlobalFlagsFile, HoldsTheFourBlocksAndTheirChecksum) {
  GlobalFlags g = SampleFlags(3);
  const std::vector<uint8_t> file = EncodeGlobalFlags(g);
  // 128 bytes of scenes, 256 of cgSeen, 256 of recollection and 10240 of read marks make 10880;
  // the checksum takes the last 4.
  ASSERT_EQ(file.size(), 10884u);
  EXPECT_EQ(file[0], g.scenes.bytes[0]);
  EXPECT_EQ(file[128], g.cgSeen.bytes[0]);
  EXPECT_EQ(file[128 + 255], g.cgSeen.bytes[255]);
  EXPECT_EQ(file[384], g.recollection.bytes[0]);
  EXPECT_EQ(file[640], g.readMarks.bytes[0]);
  EXPECT_EQ(file[10879], g.readMarks.bytes[10239]);
  // The sum covers the blocks but not itself, and is worked here without the code under test.
  const uint32_t expected = BitwiseCrc(std::span(file).first(10880), kGlobalChecksumStart);
  // The checksum is stored low byte first. Each byte is widened before its shift, since a plain
  // int would overflow into its sign bit at 24.
  const uint32_t stored = uint32_t{file[10880]} | uint32_t{file[10881]} << 8 |
                          uint32_t{file[10882]} << 16 | uint32_t{file[10883]} << 24;
  EXPECT_EQ(stored, expected);
  Result<GlobalFlags> back = DecodeGlobalFlags(file);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(EncodeGlobalFlags(*back), file);
}

TEST(GlobalFlagsFile, DamagedFilesAreRefused) {
  const std::vector<uint8_t> good = EncodeGlobalFlags(SampleFlags(4));
  struct Case {
    const char* name;
    size_t flip;  // a byte to change, or the size to cut to when `cut`
    bool cut;
  };
  // Byte 700 is a read mark (640 + 60) and 10883 the top byte of the checksum. Cutting to 10880
  // leaves every flag whole but takes the checksum away.
  const Case cases[] = {{"a flag byte", 700, false},
                        {"the checksum", 10883, false},
                        {"short", 10880, true},
                        {"empty", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = good;
    if (c.cut) {
      bytes.resize(c.flip);
    } else {
      bytes[c.flip] ^= 0x20;
    }
    EXPECT_FALSE(DecodeGlobalFlags(bytes));
  }
}

TEST(GlobalFlagsMerge, FlagsOnlyAccumulateAndTheCounterFollowsItsRule) {
  struct Case {
    bool startUp;
    uint32_t memoryCounter;
    uint32_t fileCounter;
    uint32_t expected;
  };
  // At start-up the file's counter wins, later the one in memory, even when it is 0. The values
  // rule out other merges: 900 OR 1234 would give 2006, and the larger of the two 1234.
  const Case cases[] = {{true, 0, 1234, 1234}, {false, 900, 1234, 900}, {false, 0, 55, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startUp);
    GlobalFlags memory;
    GlobalFlags file;
    memory.scenes.Set(1);
    file.scenes.Set(2);
    memory.cgSeen.Set(3);
    file.cgSeen.Set(1999);
    file.recollection.Set(10);
    memory.readMarks.Set(80000);
    file.readMarks.Set(0);
    // The counter lives inside the cgSeen block, so the checks of flags 3 and 1999 also show that
    // it leaves them alone.
    SetPlayCounter(memory.cgSeen, c.memoryCounter);
    SetPlayCounter(file.cgSeen, c.fileCounter);
    MergeGlobalFlags(memory, file, c.startUp);
    EXPECT_TRUE(memory.scenes.Test(1) && memory.scenes.Test(2));
    EXPECT_TRUE(memory.cgSeen.Test(3) && memory.cgSeen.Test(1999));
    EXPECT_TRUE(memory.recollection.Test(10));
    EXPECT_TRUE(memory.readMarks.Test(80000) && memory.readMarks.Test(0));
    EXPECT_EQ(PlayCounter(memory.cgSeen), c.expected);
  }
}

TEST(RecollectionRecordsFile, HoldsTheLinesThenTheNames) {
  RecollectionRecords r;
  r.lines[0][0] = 17;
  r.lines[9][49] = -3;
  r.names[0] = "FIRST";
  r.names[9] = std::string(70, 'N');  // longer than its field
  const std::vector<uint8_t> file = EncodeRecollectionRecords(r);
  // Ten records of 50 four-byte entries take 2000 bytes, ten names of 64 bytes the other 640.
  ASSERT_EQ(file.size(), 2640u);
  EXPECT_EQ(file[0], 17);
  // Entry 49 of record 9 starts at (9 * 50 + 49) * 4 = 1996; -3 is 0xFFFFFFFD, low byte first.
  EXPECT_EQ(file[1996], 0xFD);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[2000])), "FIRST");
  // The last byte of the file: a name of 70 letters is cut to 63 so that its field still ends in a
  // zero.
  EXPECT_EQ(file[2000 + 9 * 64 + 63], 0);
  Result<RecollectionRecords> back = DecodeRecollectionRecords(file);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->lines, r.lines);
  EXPECT_EQ(back->names[9], std::string(63, 'N'));
  std::vector<uint8_t> short_file = file;
  short_file.pop_back();
  EXPECT_FALSE(DecodeRecollectionRecords(short_file));
}

}  // namespace
}  // namespace qe
