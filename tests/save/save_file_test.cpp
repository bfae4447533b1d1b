// The slot file layout: the blocks at their offsets, the writer and reader over them, and the
// refusal of files no play can resume from.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/cp932.h"
#include "save/save_file.h"
#include "tests/save/save_samples.h"

namespace qe {
namespace {

using testing::SampleSaveData;

// Checks the slot file from both ends: the block table against literal numbers, then the encoder
// and the decoder over sample data. Each case starts from a fresh sample and changes only what it
// tests, so a failure points at that change. Expected places are written out as numbers and not
// asked from the block table, so a wrong table entry cannot agree with itself. The two helpers
// read raw bytes, which keeps the writer's checks independent of the reader. The later cases feed
// the reader wrong sizes and damaged states and look for the telling value in the error text.
int32_t IntegerAt(const std::vector<uint8_t>& file, size_t offset) {
  return static_cast<int32_t>(uint32_t{file[offset]} | uint32_t{file[offset + 1]} << 8 |
                              uint32_t{file[offset + 2]} << 16 | uint32_t{file[offset + 3]} << 24);
}

// Reads up to the first zero byte, so a field that lost its terminator would show up as text
// running on into the next field.
std::string TextAt(const std::vector<uint8_t>& file, size_t offset) {
  return std::string(reinterpret_cast<const char*>(file.data() + offset));
}

TEST(SaveLayout, BlocksLieAtTheirOffsets) {
  struct Case {
    SaveBlock block;
    uint32_t offset;
    uint32_t size;
  };
  // The blocks leave no gaps: each offset is the one before plus its size, as in 1280 + 4000 =
  // 5280, and the last ends at 163138 + 57600 = 220738, the size of the file. A block that grows
  // moves all the blocks after it and makes existing slots unreadable.
  const Case cases[] = {
      {SaveBlock::kHeader, 0, 96},
      {SaveBlock::kComment, 96, 32},
      {SaveBlock::kFlagsF, 128, 128},
      {SaveBlock::kReservedBank, 256, 1024},
      {SaveBlock::kVariables, 1280, 4000},
      {SaveBlock::kSystemVariables, 5280, 800},
      {SaveBlock::kReadMarks, 6080, 10240},
      {SaveBlock::kFlagsT, 16320, 1250},
      {SaveBlock::kInterpreterState, 17570, 256},
      {SaveBlock::kBacklog, 17826, 14000},
      {SaveBlock::kLineBuffer, 31826, 2048},
      {SaveBlock::kNameBlock, 33874, 1024},
      {SaveBlock::kStrings, 34898, 640},
      {SaveBlock::kPageChars, 35538, 2000},
      {SaveBlock::kPageColours, 37538, 2000},
      {SaveBlock::kHistoryPages, 39538, 100000},
      {SaveBlock::kHistoryS23, 139538, 200},
      {SaveBlock::kHistoryCentres, 139738, 2000},
      {SaveBlock::kHistoryTops, 141738, 2000},
      {SaveBlock::kHistoryScenes, 143738, 6400},
      {SaveBlock::kHistoryVoices, 150138, 12800},
      {SaveBlock::kHistoryNovel, 162938, 200},
      {SaveBlock::kThumbnail, 163138, 57600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.block));
    EXPECT_EQ(BlockOf(c.block).offset, c.offset);
    EXPECT_EQ(BlockOf(c.block).size, c.size);
  }
  EXPECT_EQ(kSaveFileBytes, 220738u);
  // Indexed by the enumerator's value, so the order of SaveNameField matters as much as the
  // offsets. The gap to the next entry is the room of a field: 360 to 420 gives the layout 60
  // bytes, 540 to 560 gives the speaker 20.
  const uint32_t name_offsets[] = {0, 270, 300, 330, 360, 420, 450, 480, 510, 540, 560};
  for (int f = 0; f < kNameFieldCount; ++f) {
    EXPECT_EQ(NameFieldOf(static_cast<SaveNameField>(f)).offset, name_offsets[f]) << f;
  }
}

TEST(SaveFile, WriterPutsEachValueAtItsLiteralPlace) {
  auto d = SampleSaveData();
  // Four different bytes, so a swapped byte order cannot give the same integer. The -2 below does
  // the same for the sign.
  d->variables[1] = 0x11223344;
  d->systemVariables[199] = -2;
  d->state[kStateResume] = 777;
  d->state[kStateScriptSize] = 1000;
  d->names.loopEffect = "SEH1LOOP";
  d->names.speaker = "NAME";
  d->names.callScripts[8] = "NINTH";
  d->strings[9] = "TENTH";
  d->history[49].s23 = 4321;
  d->history[49].spriteVars[19] = 99;
  d->thumbnail[0] = 0xAB;
  d->thumbnail.back() = 0xCD;
  const std::vector<uint8_t> file = EncodeSaveFile(*d);
  ASSERT_EQ(file.size(), 220738u);
  EXPECT_EQ(TextAt(file, 0), d->header);
  EXPECT_EQ(TextAt(file, 96), d->comment);
  EXPECT_EQ(IntegerAt(file, 1280 + 4), 0x11223344);
  // The last of 200 integers: 5280 + 796 = 6076, and the read marks begin at 6080.
  EXPECT_EQ(IntegerAt(file, 5280 + 199 * 4), -2);
  EXPECT_EQ(IntegerAt(file, 17570 + 26 * 4), 777);
  EXPECT_EQ(IntegerAt(file, 17570 + 27 * 4), 1000);
  EXPECT_EQ(TextAt(file, 33874 + 480), "SEH1LOOP");
  EXPECT_EQ(TextAt(file, 33874 + 540), "NAME");
  EXPECT_EQ(TextAt(file, 33874 + 8 * 30), "NINTH");
  EXPECT_EQ(TextAt(file, 34898 + 9 * 64), "TENTH");
  EXPECT_EQ(IntegerAt(file, 139538 + 49 * 4), 4321);
  // A page's twenty sprite variables are split over two blocks of ten, so number 19 is entry 9 of
  // the second one: 141738 + 1960 + 36 = 143734, the last integer before the scenes at 143738.
  EXPECT_EQ(IntegerAt(file, 141738 + 49 * 40 + 9 * 4), 99);
  EXPECT_EQ(file[163138], 0xAB);
  EXPECT_EQ(file[220737], 0xCD);
  // The unused name bytes and interpreter integers stay 0.
  for (size_t i = 33874 + 560; i < 33874 + 1024; ++i) ASSERT_EQ(file[i], 0) << i;
  EXPECT_EQ(IntegerAt(file, 17570 + 31 * 4), 0);
  EXPECT_EQ(IntegerAt(file, 17570 + 63 * 4), 0);
}

TEST(SaveFile, ReaderGivesBackEveryBlock) {
  auto d = SampleSaveData(7);
  const std::vector<uint8_t> file = EncodeSaveFile(*d);
  Result<SaveData> back = DecodeSaveFile(file);
  ASSERT_TRUE(back) << back.error();
  // Written again, the data gives the same bytes: nothing was lost or moved on the way.
  EXPECT_EQ(EncodeSaveFile(*back), file);
  // Compared with the source and not only with the second encoding: a field the writer dropped
  // would be missing from both files, and their bytes would still agree.
  EXPECT_EQ(back->names.layout, d->names.layout);
  EXPECT_EQ(back->names.reserved, d->names.reserved);
  EXPECT_EQ(back->history[17].spriteVars, d->history[17].spriteVars);
  EXPECT_EQ(back->readMarks.bytes, d->readMarks.bytes);
  EXPECT_EQ(back->state, d->state);
}

TEST(SaveFile, TextsAreCutAtACharacterBoundaryToTheirField) {
  auto d = SampleSaveData();
  // 30 bytes of two-byte characters and one more byte: the speaker field keeps 19 bytes,
  // which ends inside a character, so 18 are kept.
  const std::string wide = Sjis("あいうえおかきくけこさしすせそ");
  d->names.speaker = wide;
  // Fits whole in its 60-byte field, so the cut depends on the field and is not one limit for all
  // names.
  d->names.layout = std::string(40, 'L');
  d->comment = wide + wide;
  Result<SaveData> back = ParseSaveFile(EncodeSaveFile(*d));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->names.speaker, wide.substr(0, 18));
  EXPECT_EQ(back->names.layout, std::string(40, 'L'));
  EXPECT_EQ(back->comment, wide);  // the 32-byte field keeps 31 bytes: 15 whole characters
}

TEST(SaveFile, OtherSizesAreRefused) {
  const std::vector<uint8_t> file = EncodeSaveFile(*SampleSaveData());
  // Nothing at all, only the header and comment, one byte short and one byte over. The size must
  // match exactly, so a longer file is refused too and its extra bytes are not ignored.
  for (size_t size : {size_t{0}, size_t{128}, size_t{220737}, size_t{220739}}) {
    std::vector<uint8_t> bytes = file;
    bytes.resize(size);
    Result<SaveData> read = ParseSaveFile(bytes);
    ASSERT_FALSE(read) << size;
    EXPECT_NE(read.error().find(std::to_string(size) + " bytes"), std::string::npos)
        << read.error();
  }
}

TEST(SaveFile, ImpossibleStatesAreRefusedWithTheValue) {
  struct Case {
    const char* name;
    int index;
    int32_t value;
    const char* reason;
  };
  // Most values sit right at a limit: depth 10 is one more than the nine call script names, 262145
  // is one more than 256 KiB, and 2048 is one past the last index of the line buffer. The return
  // position case uses the second entry, which is only checked because the sample's call depth
  // reaches it.
  const Case cases[] = {
      {"negative depth", kStateCallDepth, -1, "call depth -1"},
      {"depth past the stack", kStateCallDepth, 10, "call depth 10"},
      {"script larger than a buffer", kStateScriptSize, 262145, "script size"},
      {"resume past the end", kStateResume, 1001, "resume position 1001"},
      {"negative line start", kStateLineStart, -4, "line start -4"},
      {"return position outside", kStateReturnFirst + 1, 300000, "return position 300000"},
      {"line position past the buffer", kStateLinePos, 2048, "line-buffer position 2048"},
      {"mode 2", kStateMode, 2, "engine mode 2"},
      {"mode 10", kStateMode, 10, "engine mode 10"},
      {"wait kind 3", kStateWaitKind, 3, "wait kind 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = SampleSaveData();
    // The untouched sample has to pass first. Otherwise a refusal below could come from the sample
    // and not from the one value changed.
    ASSERT_TRUE(CheckSaveState(*d)) << CheckSaveState(*d).error();
    d->state[c.index] = c.value;
    Result<SaveData> read = DecodeSaveFile(EncodeSaveFile(*d));
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(c.reason), std::string::npos) << read.error();
  }
  // A slot without the name of its loaded script has nothing to resume in, whatever its numbers
  // say.
  auto unnamed = SampleSaveData();
  unnamed->names.loadedScript.clear();
  EXPECT_FALSE(CheckSaveState(*unnamed));
  // Return positions past the depth are not in use and are not checked.
  auto shallow = SampleSaveData();
  shallow->state[kStateReturnFirst + 5] = -9;
  EXPECT_TRUE(CheckSaveState(*shallow));
}

}  // namespace
}  // namespace qe
