// Names from archives and source trees reach the terminal escaped: no line breaks, no
// terminal sequences, no bytes that are not characters.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp932.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/qe_command.h"
#include "tools/lib/archive_writer.h"
#include "tools/lib/packer.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using testing::QeResult;
using testing::Quote;
using testing::RunQe;
using testing::TempDir;
using namespace std::string_literals;

// True when `text` holds no byte a terminal acts on (C0 controls, DEL, C1 controls in UTF-8).
bool Printable(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // char may be signed; without the cast every byte from 0x80 up would be negative and count as
    // a control below 0x20.
    auto b = static_cast<unsigned char>(text[i]);
    // Only a line feed in the last position is let through; one inside the text falls to the next
    // test and fails.
    if (b == '\n' && i + 1 == text.size()) continue;  // the message's own line end
    if (b < 0x20 || b == 0x7F) return false;
    // U+0080 to U+009F are encoded as C2 80 to C2 9F. So C2 9B is rejected, while C2 A0, the
    // no-break space, passes.
    if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
      return false;
  }
  return true;
}

TEST(PrintableName, Cp932NamesAreConvertedAndEscaped) {
  struct Case {
    const char* what;
    std::string cp932;
    std::string shown;
  };
  // A real backslash is doubled, so a name that contains the text \x0A cannot be mistaken for an
  // escaped line feed. The bytes 83 5C show that characters must be split before escaping: going
  // byte by byte would double the 5C. A lead byte with no valid second byte is escaped alone, and
  // the byte after it is judged afresh, as in 83 0A.
  const Case cases[] = {
      {"plain", "bg01", "bg01"},
      {"line feed", "a\nb", "a\\x0Ab"},
      {"terminal sequence", "\x1B]0;title\x07", "\\x1B]0;title\\x07"},
      {"NUL and DEL", "\0\x7F"s, "\\x00\\x7F"},
      {"backslash", "a\\b", "a\\\\b"},
      {"double-byte character whose second byte is a backslash", "\x83\x5C", "ソ"},
      {"half-width katakana", "\xB1", "ｱ"},
      {"bytes that are no character", "\x80\xA0\xFD", "\\x80\\xA0\\xFD"},
      {"unassigned double-byte code", "\x85\x40x", "\\x85\\x40x"},
      {"lead byte before a line feed", "\x83\n", "\\x83\\x0A"},
      {"lead byte at the end", "ok\x83", "ok\\x83"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Cp932ToPrintableUtf8(c.cp932), c.shown);
  }
}

TEST(PrintableName, Utf8TextsAreEscaped) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string shown;
  };
  // The C1 case is split into two literals because a hex escape takes in every hex digit that
  // follows, and "\x9B2J" would read the 2 as part of it. In a malformed sequence only the bytes
  // that fit no character are escaped: after C3 the "(" stays as it is. Overlong forms, surrogates
  // and values past U+10FFFF have every byte escaped.
  const Case cases[] = {
      {"Japanese and accents", "ソフト/é 01.s", "ソフト/é 01.s"},
      {"controls", "a\r\n\t", "a\\x0D\\x0A\\x09"},
      {"C1 control",
       "\xC2\x9B"
       "2J",
       "\\xC2\\x9B2J"},
      {"malformed", "ab\xC3(", "ab\\xC3("},
      {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PrintableUtf8(c.utf8), c.shown);
  }
}

TEST(PrintableName, ListAndExtractEscapeStoredNames) {
  TempDir dir;
  // The names go straight to the archive writer in CP932, past the checks on a source tree. Their
  // contents have lengths 1 to 4.
  const std::vector<ArchiveEntrySource> entries = {
      {"a\nb", "1"}, {"\x1B[2J", "22"}, {"\x83\x5C", "333"}, {"\x85\x40", "4444"}};
  Result<std::string> archive = BuildMediaArchive(entries);
  ASSERT_TRUE(archive) << archive.error();
  const fs::path file = dir.Write("qe_gra.qrb", *archive);

  QeResult list = RunQe("list " + Quote(file));
  EXPECT_EQ(list.status, 0) << list.err;
  std::vector<std::string> names;
  for (size_t pos = 0; pos < list.out.size();) {
    size_t end = list.out.find('\n', pos);
    std::string line = list.out.substr(pos, end - pos);
    // The name ends at the tab before the offset. A raw line feed in "a\nb" would split its line
    // and give one name too many.
    names.push_back(line.substr(0, line.find('\t')));
    pos = end + 1;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a\\x0Ab", "\\x1B[2J", "ソ", "\\x85\\x40"}));

  // The name in this message comes from the command line, not from an archive, and has to be
  // escaped just the same.
  QeResult missing = RunQe("extract " + Quote(file) + " " + Quote("no\x1B[2Jthere"));
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find("no entry named \"no\\x1B[2Jthere\""), std::string::npos)
      << missing.err;
  EXPECT_TRUE(Printable(missing.err)) << missing.err;

  // A directory that does not fit its file names the entry it rejects.
  dir.Write("short.qrb", archive->substr(0, archive->size() - 1));
  // The archive lacks its last byte, so the last entry no longer fits. Entries are counted from 0,
  // which makes the fourth one "entry 3".
  QeResult bad = RunQe("list " + Quote(dir.path() / "short.qrb"));
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.err.find("entry 3 (\\x85\\x40)"), std::string::npos) << bad.err;
  EXPECT_TRUE(Printable(bad.err)) << bad.err;
}

TEST(PrintableName, PackErrorsShowFileAndEntryNamesEscaped) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* expected;
  };
  const Case cases[] = {
      {"bad line in a script whose name holds a line feed",
       {{"scripts2/sub/new\nline.s", "ok\r\nok\n\xFF\n"}},
       "scripts2/sub/new\\x0Aline.s:3:1: malformed UTF-8"},
      {"names equal but for case",
       {{"gra/\x1B[1m.png", "a"}, {"gra/\x1B[1M.qpi", "b"}},
       "same entry name \"\\x1B[1"},
      {"file name that is not UTF-8", {{"gra/bad\xFF.png", "a"}}, "gra/bad\\xFF.png: the file"},
      {"unknown folder", {{"\x1B[31m/x", "a"}}, "\\x1B[31m: not a folder of a source tree"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir src, parent;
    for (const auto& [rel, bytes] : c.files) src.Write(rel, bytes);
    Status packed = PackGameFolder(src.str(), (parent.path() / "game").string());
    EXPECT_FALSE(packed);
    const std::string& error = packed.error();
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // The search above covers only part of the message; this checks the rest, including any path
    // in it.
    EXPECT_TRUE(Printable(error)) << error;
  }
}

}  // namespace
}  // namespace qe
