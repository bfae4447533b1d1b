/*
 * Checks how archive directories are parsed, using directories built byte by byte as well as ones
 * from the archive writer. Most tests hand the bytes straight to ParseArchiveDirectory together
 * with a file size, which need not match the bytes given. The limit tests go through
 * LoadArchiveIndex with a synthetic file that records its reads, or through an in-memory file.
 * Error texts are matched by fragments, so rewording a message can break a test here.
 */
#include "data/archive_directory.h"

#include <gtest/gtest.h>

#include <random>

#include "data/archive_file.h"
#include "data/memory_game_files.h"
#include "tools/lib/archive_writer.h"

namespace qe {
namespace {

// Little-endian, as the directory fields are stored.
std::string U32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

// Pads with NULs up to `width`. A name as long as the field is left without a terminator, which
// some cases below rely on.
std::string Field(const std::string& name, size_t width) {
  std::string f = name;
  f.resize(width, '\0');
  return f;
}

// The view does not own its bytes. A temporary string passed in lasts until the end of the full
// expression, which is enough for a direct call to the parser.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
// function that returns a string.
std::string Media(const std::vector<ArchiveEntrySource>& entries) {
  Result<std::string> out = BuildMediaArchive(entries);
  EXPECT_TRUE(out) << out.error();
  return out ? *out : std::string();
}

struct BadDirectory {
  const char* what;
  ArchiveLayout layout;
  std::string head;
  // A size of its own lets a case pretend to be a huge file without allocating one.
  uint64_t fileSize;  // 0: the size of `head`
  const char* expected;
};

TEST(ArchiveDirectory, RejectsDirectoriesThatDoNotFitTheFile) {
  const std::string goodName = Field("A", 4);
  // A media directory has an 8-byte header and, per entry, the name field plus 8 bytes; with one
  // name of width 4 it ends at 20. Offset 21 is therefore outside, and so is 16 + 5 = 21. The
  // wrapping case, 0xFFFFFFF0 + 0x20, would come out as 0x10 in 32 bits and look valid. A script
  // directory has a 4-byte header and 64 bytes per entry, so its first data can start at 68.
  const BadDirectory cases[] = {
      {"shorter than the header", ArchiveLayout::kMedia, "\x01\x00\x00", 0, "too short"},
      {"script header cut", ArchiveLayout::kScript, "\x01\x00", 0, "too short"},
      {"count past the end", ArchiveLayout::kMedia, U32(3) + U32(4) + goodName + U32(0) + U32(0), 0,
       "entry count 3"},
      {"count and width that overflow", ArchiveLayout::kMedia, U32(0xFFFFFFFF) + U32(0xFFFFFFFF), 0,
       "does not fit"},
      {"script count past the end", ArchiveLayout::kScript,
       U32(2) + Field("A", 56) + U32(0) + U32(0), 0, "entry count 2"},
      {"name width 0", ArchiveLayout::kMedia, U32(1) + U32(0) + U32(0) + U32(0), 0,
       "not terminated"},
      {"name fills its field", ArchiveLayout::kMedia, U32(1) + U32(4) + "ABCD" + U32(0) + U32(0), 0,
       "not terminated"},
      {"script name fills its field", ArchiveLayout::kScript,
       U32(1) + std::string(56, 'A') + U32(0) + U32(0), 0, "not terminated"},
      {"offset past the end", ArchiveLayout::kMedia, U32(1) + U32(4) + goodName + U32(21) + U32(0),
       0, "past the end"},
      {"size past the end", ArchiveLayout::kMedia, U32(1) + U32(4) + goodName + U32(16) + U32(5), 0,
       "past the end"},
      {"offset plus size wraps 32 bits", ArchiveLayout::kMedia,
       U32(1) + U32(4) + goodName + U32(0xFFFFFFF0) + U32(0x20), 0, "past the end"},
      {"script entry larger than the script buffer", ArchiveLayout::kScript,
       U32(1) + Field("BIG", 56) + U32(68) + U32(kScriptBufferBytes + 1),
       68 + kScriptBufferBytes + 1, "script buffer"},
      {"media directory larger than the limit", ArchiveLayout::kMedia,
       U32(1) + U32(kArchiveDirectoryMaxBytes), uint64_t{1} << 30, "larger than"},
      {"script directory larger than the limit", ArchiveLayout::kScript,
       U32(kArchiveDirectoryMaxBytes / kScriptEntryBytes + 1), uint64_t{1} << 30, "larger than"},
      {"second entry bad, first good", ArchiveLayout::kMedia,
       U32(2) + U32(4) + goodName + U32(0) + U32(1) + goodName + U32(0) + U32(99), 0, "entry 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The old content shows that a failed parse also clears the names output.
    std::vector<std::string> stored = {"STALE"};
    uint64_t size = c.fileSize ? c.fileSize : c.head.size();
    Result<ArchiveIndex> parsed = ParseArchiveDirectory(c.layout, Bytes(c.head), size, &stored);
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find(c.expected), std::string::npos) << parsed.error();
    EXPECT_TRUE(stored.empty());
  }
}

TEST(ArchiveDirectory, AcceptsEmptyArchivesAndEntriesAnywhereInTheFile) {
  EXPECT_EQ(ParseArchiveDirectory(ArchiveLayout::kScript, Bytes(U32(0)), 4)->count(), 0u);
  EXPECT_EQ(ParseArchiveDirectory(ArchiveLayout::kMedia, Bytes(U32(0) + U32(0)), 8)->count(), 0u);
  // Entries out of directory order, one of them empty and at the very end of the file.
  std::string file =
      U32(2) + U32(2) + Field("B", 2) + U32(26) + U32(2) + Field("A", 2) + U32(28) + U32(0) + "xy";
  // The directory ends at 8 + 2 * (2 + 8) = 28 and the file at 30. The entry at 26 thus covers the
  // directory's last two bytes and is still accepted: entries are held to the file's bounds, not
  // to the area behind the directory.
  Result<ArchiveIndex> parsed =
      ParseArchiveDirectory(ArchiveLayout::kMedia, Bytes(file), file.size());
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const ArchiveIndex& index = *parsed;
  // The parser is given bytes and no file name, so it leaves the path empty.
  EXPECT_TRUE(index.path.empty());
  EXPECT_EQ(index.nameWidth, 2u);
  EXPECT_EQ(index.Names(), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(index.offsets, (std::vector<uint32_t>{26, 28}));
  EXPECT_EQ(index.sizes, (std::vector<uint32_t>{2, 0}));
}

TEST(ArchiveDirectory, LooksNamesUpWithoutRegardToCaseFirstEntryWinning) {
  // "\x83\x61" and "\x83\x41" are two different double-byte characters: their second bytes
  // look like 'a' and 'A' but must not be folded together.
  std::string file =
      Media({{"Bg01", "1"}, {"bg01", "2"}, {"x", "3"}, {"\x83\x61", "4"}, {"\x83\x41", "5"}});
  std::vector<std::string> stored;
  Result<ArchiveIndex> parsed =
      ParseArchiveDirectory(ArchiveLayout::kMedia, Bytes(file), file.size(), &stored);
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const ArchiveIndex& index = *parsed;
  // The names output keeps the spelling of the archive, while the index holds the folded
  // upper-case form.
  EXPECT_EQ(stored[0], "Bg01");
  EXPECT_EQ(index.name(0), "BG01");
  EXPECT_EQ(index.Find("BG01"), 0);
  EXPECT_EQ(index.Find("bG01"), 0);
  EXPECT_EQ(index.Find("X"), 2);
  EXPECT_EQ(index.Find("\x83\x61"), 3);
  // Folding byte by byte would turn both names into 83 41, and this lookup would then stop at
  // entry 3.
  EXPECT_EQ(index.Find("\x83\x41"), 4);
  // A mere prefix of a stored name must not match; -1 means not found.
  EXPECT_EQ(index.Find("BG0"), -1);
}

TEST(ArchiveDirectory, NamesInErrorsAreShownAsTextNeverAsRawBytes) {
  // The first name is Shift-JIS and is shown converted to UTF-8. Control and undecodable bytes
  // appear as hex escapes, and a name of 70 characters is cut to 64 with dots after it.
  const std::pair<std::string, std::string> cases[] = {
      {"\x83\x5C\x83\x74\x83\x67", "(ソフト)"},
      {"BAD\x1B[2J", "(BAD\\x1B[2J)"},  // a terminal control sequence
      {"\xFF\xFE", "(\\xFF\\xFE)"},
      {std::string(70, 'N'), "(" + std::string(64, 'N') + "...)"},
  };
  for (const auto& [name, shown] : cases) {
    SCOPED_TRACE(shown);
    const uint32_t width = static_cast<uint32_t>(name.size() + 1);
    // Offset 1000 is past the end of each of these small files, which forces an error that quotes
    // the name.
    std::string head = U32(1) + U32(width) + Field(name, width) + U32(1000) + U32(0);
    Result<ArchiveIndex> parsed =
        ParseArchiveDirectory(ArchiveLayout::kMedia, Bytes(head), head.size());
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find("entry 0 " + shown + ": offset 1000"), std::string::npos)
        << parsed.error();
  }
}

// A file far larger than any directory, holding zeros past a header of our choosing; it
// remembers the largest read asked of it.
class HugeFile final : public ByteSource {
 public:
  explicit HugeFile(std::string header) : header_(std::move(header)) {}
  // One tebibyte, so no directory in these tests can be refused for not fitting the file.
  uint64_t Size() const override { return uint64_t{1} << 40; }
  Status ReadAt(uint64_t offset, std::span<uint8_t> dest) const override {
    largestRead = std::max<uint64_t>(largestRead, dest.size());
    for (size_t i = 0; i < dest.size(); ++i) {
      dest[i] = offset + i < header_.size() ? static_cast<uint8_t>(header_[offset + i]) : 0;
    }
    return Ok{};
  }
  // Mutable because ReadAt is const in the interface.
  mutable uint64_t largestRead = 0;

 private:
  std::string header_;
};

TEST(ArchiveDirectory, ADirectoryPastTheLimitIsRefusedBeforeItIsRead) {
  // The media names alone use up the limit, so the header and the offset and size fields push the
  // directory past it. For scripts it is the count field in front of the entries that does so.
  for (const auto& [layout, header] :
       {std::pair{ArchiveLayout::kMedia, U32(2) + U32(kArchiveDirectoryMaxBytes / 2)},
        std::pair{ArchiveLayout::kScript, U32(kArchiveDirectoryMaxBytes / kScriptEntryBytes)}}) {
    HugeFile file(header);
    Result<ArchiveIndex> index = LoadArchiveIndex(file, layout);
    ASSERT_FALSE(index.ok());
    EXPECT_NE(index.error().find("larger than"), std::string::npos) << index.error();
    // No read larger than a header means that the directory itself was not requested.
    EXPECT_LE(file.largestRead, kMediaHeaderBytes);
  }
  // At the limit the directory is read.
  HugeFile file(U32(1) + U32(kArchiveDirectoryMaxBytes - kMediaHeaderBytes - 8));
  // The header, a name field of the limit less the header and 8, and 8 bytes of offset and size
  // add up to the limit exactly. The zeros behind the header read as an empty name at offset 0
  // with size 0, which is a valid entry.
  Result<ArchiveIndex> atLimit = LoadArchiveIndex(file, ArchiveLayout::kMedia);
  ASSERT_TRUE(atLimit.ok()) << atLimit.error();
  EXPECT_EQ(atLimit->count(), 1u);  // one entry with an empty name
  EXPECT_EQ(file.largestRead, kArchiveDirectoryMaxBytes);
}

TEST(ArchiveDirectory, EntriesReadWholeAreRefusedPastTheirLimitBeforeTheyAreRead) {
  MemoryGameFiles files;
  files.Add("a.qrb", Media({{"TEN", "0123456789"}, {"ONE", "x"}}));
  Result<ArchiveIndex> index = OpenArchiveIndex(files, "a.qrb", ArchiveLayout::kMedia);
  ASSERT_TRUE(index.ok()) << index.error();
  Result<std::vector<uint8_t>> refused = ReadEntryAtMost(files, *index, 0, 9);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find("entry 0 of 10 bytes is larger than the 9"), std::string::npos)
      << refused.error();
  // The limit is inclusive: ten bytes pass with a limit of 10.
  Result<std::vector<uint8_t>> read = ReadEntryAtMost(files, *index, 0, 10);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(std::string(read->begin(), read->end()), "0123456789");
  EXPECT_FALSE(ReadEntryAtMost(files, *index, 2, 100).ok());  // no such entry
}

TEST(ArchiveDirectory, GarbageNeverYieldsAnEntryOutsideTheFile) {
  // The fixed seed gives the same files on every run, so a failure can be reproduced.
  std::mt19937 rng(12345);
  int accepted = 0;  // the property below must be exercised, not only the rejections
  for (int round = 0; round < 2000; ++round) {
    // Small counts and widths in the header so that some garbage directories parse.
    std::string file(8 + rng() % 120, '\0');
    for (char& c : file) c = static_cast<char>(rng());
    // Leaves a little-endian count of 0 to 3.
    file[0] = static_cast<char>(rng() % 4);
    file[1] = file[2] = file[3] = 0;
    // Odd rounds also get a media name width of 0 to 7; in the script layout the same bytes belong
    // to the first name.
    if (round % 2) file[4] = static_cast<char>(rng() % 8), file[5] = file[6] = file[7] = 0;
    for (ArchiveLayout layout : {ArchiveLayout::kScript, ArchiveLayout::kMedia}) {
      Result<ArchiveIndex> parsed = ParseArchiveDirectory(layout, Bytes(file), file.size());
      if (!parsed) {
        EXPECT_FALSE(parsed.error().empty());
        continue;
      }
      const ArchiveIndex& index = *parsed;
      ++accepted;
      for (size_t i = 0; i < index.count(); ++i) {
        // Widened to 64 bits so that the sum in this check cannot wrap and hide a bad entry.
        EXPECT_LE(uint64_t{index.offsets[i]} + index.sizes[i], file.size());
      }
    }
  }
  EXPECT_GT(accepted, 50);
}

}  // namespace
}  // namespace qe
