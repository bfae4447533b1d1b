/*
 * Writes developer settings through one object and reads them back through a second one on the
 * same developer.ini, so a value can only pass between them by way of the file. Further tests
 * start from a missing, damaged or oversized file and expect defaults or bounded lists, and others
 * expect a refused write to leave the disk as it was. Every test has its own temporary folder, so
 * they share no state and can run in any order.
 */
#include "devtools/developer_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

TEST(DeveloperSettingsTest, KeysReadBackAfterWriting) {
  TempDir dir;
  DeveloperSettings dev(DeveloperSettingsPath(dir.str()), SystemFileWriter());
  EXPECT_TRUE(dev.SetEditEnabled(true));
  EXPECT_TRUE(dev.SetScriptPath("/src/スクリプト"));
  EXPECT_TRUE(dev.SetEditorPosition({40, -12}));
  EXPECT_TRUE(dev.SetFilter(0, "goto"));
  // Filter slots run from 0 to 99, so this is the last one. The trailing blank shows that values
  // are not trimmed.
  EXPECT_TRUE(dev.SetFilter(99, "bg "));
  EXPECT_TRUE(dev.SetEditFontSize(16));
  EXPECT_TRUE(dev.SetWatches("GAME1", {"V022", "F100"}));

  DeveloperSettings again(DeveloperSettingsPath(dir.str()), SystemFileWriter());
  EXPECT_TRUE(again.EditEnabled());
  EXPECT_EQ(again.ScriptPath(), "/src/スクリプト");
  EXPECT_EQ(again.EditorPosition(), (DeveloperSettings::WindowPosition{40, -12}));
  EXPECT_EQ(again.Filter(0), "goto");
  EXPECT_EQ(again.Filter(99), "bg ");  // a trailing blank survives
  EXPECT_EQ(again.EditFontSize(), 16);
  EXPECT_EQ(again.Watches("GAME1"), (std::vector<std::string>{"V022", "F100"}));
  EXPECT_TRUE(again.Watches("OTHER").empty());

  // The raw text is checked as well, because a key misspelled the same way in reading and writing
  // would pass the checks above.
  const std::string text = ReadFile(dir.path() / "developer.ini");
  for (const char* line : {"[DBG]", "DBG_EDIT_ENA=1", "DBG_SCRIPT_PATH=/src/スクリプト",
                           "WinTop=40", "WinLeft=-12", "DBG_FILTER00=goto", "EDIT_FONTSIZE=16",
                           "[GAME1]", "WatchCount=2", "Watch00=V022", "Watch01=F100"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

TEST(DeveloperSettingsTest, DefaultsWithoutAFileOrWithDamagedValues) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file
  };
  // A value must be valid as a whole: "12pt" does not count as 12, and WinTop without a usable
  // WinLeft gives no position at all.
  const Case cases[] = {
      {"no file", nullptr},
      {"empty", ""},
      {"damaged",
       "[DBG]\nDBG_EDIT_ENA=yes\nEDIT_FONTSIZE=12pt\nWinTop=3\nWinLeft=\n[G]\nWatchCount=x\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.file) dir.Write("developer.ini", c.file);
    DeveloperSettings dev(DeveloperSettingsPath(dir.str()), SystemFileWriter());
    EXPECT_FALSE(dev.EditEnabled());
    EXPECT_EQ(dev.ScriptPath(), "");
    EXPECT_EQ(dev.EditorPosition(), std::nullopt);
    EXPECT_EQ(dev.Filter(5), "");
    EXPECT_EQ(dev.EditFontSize(), kDefaultEditFontSize);
    EXPECT_TRUE(dev.Watches("G").empty());
  }
}

TEST(DeveloperSettingsTest, WatchCountIsBoundedAndMissingNamesReadEmpty) {
  TempDir dir;
  // G lacks Watch01 and H claims far more names than may be stored.
  dir.Write("developer.ini",
            "[G]\nWatchCount=3\nWatch00=V001\nWatch02=E005\n[H]\nWatchCount=100000\n");
  DeveloperSettings dev(DeveloperSettingsPath(dir.str()), SystemFileWriter());
  // The gap stays as an empty string, so E005 keeps its index 2.
  EXPECT_EQ(dev.Watches("G"), (std::vector<std::string>{"V001", "", "E005"}));
  // The count read from the file is cut to the limit, so a damaged number cannot ask for a huge
  // list.
  EXPECT_EQ(dev.Watches("H").size(), static_cast<size_t>(kMaxStoredWatches));
}

TEST(DeveloperSettingsTest, WritesFailWithoutHarmWhereTheyCannotGo) {
  // With no file behind the object, the setter fails and the value is not kept in memory either.
  DeveloperSettings none;
  EXPECT_FALSE(none.SetEditEnabled(true));
  EXPECT_FALSE(none.EditEnabled());

  TempDir dir;
  DeveloperSettings dev(DeveloperSettingsPath(dir.str()), SystemFileWriter());
  EXPECT_FALSE(dev.SetFilter(100, "x"));
  // A line break would split the value over two lines of the ini file, so it is refused.
  EXPECT_FALSE(dev.SetScriptPath("two\nlines"));
  // Neither refused write may create the file, not even an empty one.
  EXPECT_FALSE(fs::exists(dir.path() / "developer.ini"));

  // A link at the file is never followed: the file it names stays as it was.
  dir.Write("elsewhere.ini", "[DBG]\nDBG_EDIT_ENA=0\n");
  fs::create_symlink(dir.path() / "elsewhere.ini", dir.path() / "developer.ini");
  EXPECT_FALSE(dev.SetEditEnabled(true));
  EXPECT_EQ(ReadFile(dir.path() / "elsewhere.ini"), "[DBG]\nDBG_EDIT_ENA=0\n");
}

}  // namespace
}  // namespace qe
