#include "platform/ini_settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/cp932.h"
#include "platform/ini_text.h"
#include "tests/support/temp_dir.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(IniSettingsStore, WritesTheFileOfTheKeyPathUnderXdgConfigHome) {
  TempDir dir;
  ScopedEnv xdg("XDG_CONFIG_HOME", dir.str().c_str());
  IniSettingsStore store;
  auto key = store.Open("Software\\Maker\\Demo");
  const fs::path file = dir.path() / "qengine/Software/Maker/Demo.ini";

  EXPECT_EQ(key->ReadInteger("DEMO", "Delay", 5), 5);
  EXPECT_EQ(key->ReadString("DEMO", "CDDir", "NULL"), "NULL");
  EXPECT_FALSE(fs::exists(dir.path() / "qengine"));  // reading creates nothing

  ASSERT_TRUE(key->WriteInteger("DEMO", "Delay", 1));
  ASSERT_TRUE(key->WriteString("DEMO", "PlayerName", Sjis("山田")));
  ASSERT_TRUE(key->WriteString("DEMO", "FontName", " padded "));
  EXPECT_EQ(ReadFile(file), "[DEMO]\nDelay=1\nPlayerName=山田\nFontName=\" padded \"\n");

  auto again = store.Open("Software\\Maker\\Demo");
  EXPECT_EQ(again->ReadInteger("demo", "DELAY", 5), 1);  // names ignore case
  EXPECT_EQ(again->ReadString("DEMO", "PlayerName", ""), Sjis("山田"));
  EXPECT_EQ(again->ReadString("DEMO", "FontName", ""), " padded ");
  EXPECT_EQ(again->ReadInteger("OTHER", "Delay", 7), 7);

  // An unchanged value leaves the file alone; a change replaces it. A second name for the file
  // as it was tells the two apart: it stays the same file only while nothing replaced it.
  const fs::path before = dir.path() / "before.ini";
  fs::create_hard_link(file, before);
  ASSERT_TRUE(again->WriteInteger("DEMO", "Delay", 1));
  EXPECT_TRUE(fs::equivalent(file, before));
  ASSERT_TRUE(again->WriteInteger("DEMO", "Delay", 0));
  EXPECT_FALSE(fs::equivalent(file, before));
  EXPECT_EQ(key->ReadInteger("DEMO", "Delay", 5), 0);  // another open key sees it at once
}

TEST(IniSettingsStore, SettingsFolderFromTheEnvironment) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string want;
  };
  const Case cases[] = {
      {"/x", "/h", "/x/qengine"},
      {"", "/h", "/h/.config/qengine"},
      {"relative", "/h", "/h/.config/qengine"},
      {nullptr, "/h", "/h/.config/qengine"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultSettingsFolder(), c.want) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(IniSettingsStore, KeyPathsCannotLeaveTheFolder) {
  struct Case {
    std::string keyPath;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"Software\\Maker\\Demo", "Software/Maker/Demo.ini"},
      {"Software/Velmoore", "Software/Velmoore.ini"},
      {Sjis("Software\\会社"), "Software/会社.ini"},
      {"", std::nullopt},
      {"\\Software", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"..", std::nullopt},
      {"Software\\..\\..\\x", std::nullopt},
      {"a/./b", std::nullopt},
      {"a\\\\b", std::nullopt},
      {"a\\", std::nullopt},
      {"a\nb", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsFileForKeyPath(c.keyPath), c.want) << c.keyPath;

  TempDir dir;
  IniSettingsStore store((dir.path() / "qengine").string());
  for (const char* bad : {"..\\evil", "", "\\tmp\\evil"}) {
    auto key = store.Open(bad);
    EXPECT_FALSE(key->WriteInteger("S", "V", 1)) << bad;
    EXPECT_EQ(key->ReadInteger("S", "V", 9), 9) << bad;
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(IniSettingsStore, DamagedFilesGiveDefaultsAndKeepTheirLines) {
  TempDir dir;
  const std::string damaged =
      "Stray=1\n"           // before any section
      "\x01\xff garbage\n"  // binary noise
      "[DEMO\n"             // unterminated header: an ignored line
      "[DEMO]\r\n"          // CRLF line ends
      "Delay=abc\r\n"       // not an integer
      "Big=99999999999\n"   // too large
      "Name=\xff\xfe\n"     // not UTF-8
      "  Seen  =  0  \n"    // blanks around name and value
      "Seen=1\n"            // a second one: the first wins
      "=orphan\n"
      "; a comment\n"
      "[OTHER]\n"
      "Keep=me";  // no final line break
  dir.Write("qengine/G.ini", damaged);
  IniSettingsStore store((dir.path() / "qengine").string());
  auto key = store.Open("G");

  EXPECT_EQ(key->ReadInteger("DEMO", "Stray", -1), -1);
  EXPECT_EQ(key->ReadInteger("DEMO", "Delay", 3), 3);
  EXPECT_EQ(key->ReadString("DEMO", "Delay", ""), "abc");
  EXPECT_EQ(key->ReadInteger("DEMO", "Big", 4), 4);
  EXPECT_EQ(key->ReadString("DEMO", "Name", "dflt"), "dflt");
  EXPECT_EQ(key->ReadInteger("DEMO", "Seen", 1), 0);
  EXPECT_EQ(key->ReadString("OTHER", "Keep", ""), "me");

  ASSERT_TRUE(key->WriteInteger("DEMO", "Delay", 2));
  ASSERT_TRUE(key->WriteInteger("DEMO", "New", 5));
  std::string expected = damaged;
  expected.replace(expected.find("Delay=abc"), 9, "Delay=2");  // keeps its CR LF
  expected.insert(expected.find("=orphan"), "New=5\n");        // after the section's last value
  EXPECT_EQ(ReadFile(dir.path() / "qengine/G.ini"), expected + "\n");
}

// A settings file kept elsewhere through a link: values are read from its target, a change
// reaches the target and the link stays.
TEST(IniSettingsStore, SettingsFilesThatAreLinks) {
  TempDir dir;
  dir.Write("dotfiles/Velmoore.ini", "[lumo]\nClear=2\n");
  fs::create_directories(dir.path() / "qengine/Software");
  const fs::path link = dir.path() / "qengine/Software/Velmoore.ini";
  fs::create_symlink("../../dotfiles/Velmoore.ini", link);
  IniSettingsStore store((dir.path() / "qengine").string());
  auto key = store.Open("Software\\Velmoore");

  EXPECT_EQ(key->ReadInteger("lumo", "Clear", 0), 2);
  ASSERT_TRUE(key->WriteInteger("lumo", "Clear", 3));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(dir.path() / "dotfiles/Velmoore.ini"), "[lumo]\nClear=3\n");
  EXPECT_EQ(key->ReadInteger("lumo", "Clear", 0), 3);
}

TEST(IniSettingsStore, RefusesWhatCannotBeStoredSafely) {
  TempDir dir;
  IniSettingsStore store((dir.path() / "qengine").string());
  // A settings file that exists but cannot be read is never replaced.
  fs::create_directories(dir.path() / "qengine/Dir.ini");
  EXPECT_FALSE(store.Open("Dir")->WriteInteger("S", "V", 1));
  EXPECT_TRUE(fs::is_directory(dir.path() / "qengine/Dir.ini"));

  auto key = store.Open("K");
  EXPECT_FALSE(key->WriteString("S", "V", "two\nlines"));
  EXPECT_FALSE(key->WriteInteger("S", "A=B", 1));
  EXPECT_FALSE(key->WriteInteger("S]", "V", 1));
  EXPECT_FALSE(key->WriteInteger("S", "", 1));
  EXPECT_FALSE(fs::exists(dir.path() / "qengine/K.ini"));
}

TEST(IniText, SetsValuesInTheRightPlace) {
  struct Case {
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {"", "[S]\nV=1\n"},
      {"[T]\nA=0\n", "[T]\nA=0\n\n[S]\nV=1\n"},
      {"[s]\nA=0\n\n[T]\nB=0\n", "[s]\nA=0\nV=1\n\n[T]\nB=0\n"},
      {"[S]\nv=9\nA=0\n", "[S]\nV=1\nA=0\n"},
      {"[S]\n[S]\nV=9\n", "[S]\n[S]\nV=1\n"},  // a repeated section header is the same one
  };
  for (const Case& c : cases) {
    std::string got = SetIniValue(c.text, "S", "V", "1");
    EXPECT_EQ(got, c.want) << c.text;
    EXPECT_EQ(FindIniValue(got, "S", "V"), "1") << c.text;
  }
  EXPECT_EQ(FindIniValue("[S]\nV=\"\"\n", "S", "V"), "");
  EXPECT_EQ(FindIniValue("[S]\nV=\"a\n", "S", "V"), "\"a");
  EXPECT_EQ(FindIniValue("[S]\n", "S", "V"), std::nullopt);
}

}  // namespace
}  // namespace qe
