// The script selector, the script editor and the edit log driven by the event script's
// `selector`, `editor` and `editlog` answers in the headless host, as `qe run` plays a game.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp932.h"
#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

namespace fs = std::filesystem;

const char kMain[] = "!V001=1\n@sleep 0\n!V002=5\n@sleep 0\n";

// A game packed from `scripts`, with the same sources in a script folder that developer.ini
// names, their encoding in the "qe-source.ini" above it.
struct DevGame {
  // `dir` holds the game, its sources and the encoding file; `settings` is handed to the run
  // separately and holds only developer.ini.
  TempDir dir, settings;
  std::string game;
  fs::path sources;
  // `encoding` only names the encoding in the ini file. The texts are written as given, so the
  // caller must pass bytes that match it.
  explicit DevGame(const std::map<std::string, std::string>& scripts,
                   const std::string& encoding = "cp932") {
    // The game is packed once, here. Later changes to the source files do not reach the pack, so a
    // changed line that runs must have come from the sources.
    game = BuildGame(dir, scripts);
    sources = dir.path() / "src";
    // The sources lie one folder below the path that developer.ini names, so the tools have to
    // look into subfolders to find them.
    for (const auto& [name, text] : scripts) dir.Write("src/sub/" + name + ".s", text);
    dir.Write("qe-source.ini", "encoding = " + encoding + "\n");
    settings.Write("developer.ini", "[DBG]\nDBG_SCRIPT_PATH=" + sources.string() + "\n");
  }
};

TEST(ScriptToolsRunTest, AnEditSavedThroughTheEditLogGoesOnInTheChangedText) {
  DevGame g(std::map<std::string, std::string>{{"main", kMain}, {"_config", "GAME_ID:DEV\n"}});
  const HeadlessRun run = RunHeadless(g.game,
                                      "run 1000\n"
                                      "panel check edit on\n"
                                      "editor line 9 nothing here\n"
                                      "editor line 3 !V002=7\n"
                                      "editor save\n"
                                      "editlog note handed over\n"
                                      "editlog save\n"
                                      "panel press editor\nrun 500\nstate\n"
                                      "click 400 300\nrun 1000\nstate\n",
                                      g.settings.str());
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.states[0]["V"][1], 1);
  EXPECT_EQ(run.states[0]["V"][2], 0);
  // Without a repack the game reads the saved source and runs the changed line.
  EXPECT_EQ(run.states[1]["V"][2], 7);
  EXPECT_EQ(run.states[1]["script"]["name"], "main");

  const fs::path src = g.sources / "sub";
  const std::string source = ReadFile(src / "main.s");
  // `rfind` with position 0 matches only at the start, so this is a "starts with" check. The saved
  // file has CRLF line ends although the source had LF, and the history follows the script as
  // lines that begin with a semicolon.
  EXPECT_EQ(source.rfind("!V001=1\r\n@sleep 0\r\n!V002=7\r\n@sleep 0\r\n" +
                             Sjis(";◇◆編集履歴ここから◆◇") + "\r\n;",
                         0),
            0u);
  // The entry carries the number of the edited line, the kind of its command (a variable) and the
  // note.
  EXPECT_NE(source.find(Sjis("[行:3][変数] handed over\r\n")), std::string::npos);
  // The backup is the source as it was before the edit, byte for byte, with its LF line ends.
  EXPECT_EQ(ReadFile(src / "main.BK1"), kMain);
  // The log lies in the script folder itself, not beside the source in `sub`, and names the script
  // in upper case.
  const std::string log = ReadFile(g.sources / "_EDITLOG.TXT");
  EXPECT_EQ(log.rfind("MAIN        : ;", 0), 0u);
  EXPECT_NE(log.find("handed over"), std::string::npos);
}

TEST(ScriptToolsRunTest, AUtf8SourceStaysUtf8) {
  const std::string main = ";あ\n@sleep 0\n!V002=5\n@sleep 0\n";
  DevGame g(std::map<std::string, std::string>{{"main", main}}, "utf-8");
  // The second byte of 申 in CP932 is 0x5C, the backslash, so the note also shows that the
  // conversion keeps such a character whole.
  const HeadlessRun run =
      RunHeadless(g.game,
                  "run 1000\npanel check edit on\neditor line 3 !V002=8\n"
                  "editor save\neditlog note 申\neditlog save\n"
                  "panel press editor\nrun 500\nclick 400 300\nrun 500\nstate\n",
                  g.settings.str());
  ASSERT_EQ(run.states.size(), 1u);
  EXPECT_EQ(run.states[0]["V"][2], 8);
  const std::string source = ReadFile(g.sources / "sub" / "main.s");
  // Compared without `Sjis`, since the history has to be in the encoding of the file it is added
  // to. Mixed encodings would make the source unreadable the next time.
  EXPECT_EQ(source.rfind(";あ\r\n@sleep 0\r\n!V002=8\r\n@sleep 0\r\n;◇◆", 0), 0u);
  EXPECT_NE(source.find("[行:3][変数] 申\r\n"), std::string::npos);
}

TEST(ScriptToolsRunTest, ACancelledEditLogWritesNothing) {
  DevGame g(std::map<std::string, std::string>{{"main", kMain}});
  // No `editlog` answer is given, so the edit log closes without saving. The editor's own save is
  // not enough to write the source.
  const HeadlessRun run = RunHeadless(g.game,
                                      "run 1000\npanel check edit on\n"
                                      "editor line 3 !V002=7\neditor save\n"
                                      "panel press editor\nrun 500\n"
                                      "click 400 300\nrun 1000\nstate\n",
                                      g.settings.str());
  ASSERT_EQ(run.states.size(), 1u);
  EXPECT_EQ(run.states[0]["V"][2], 5);
  EXPECT_EQ(ReadFile(g.sources / "sub" / "main.s"), kMain);
  EXPECT_FALSE(fs::exists(g.sources / "sub" / "main.BK1"));
  EXPECT_FALSE(fs::exists(g.sources / "_EDITLOG.TXT"));
}

TEST(ScriptToolsRunTest, ASourceThatIsNotCp932IsToldAndKept) {
  DevGame g(std::map<std::string, std::string>{{"main", kMain}});
  const std::string bad = "!V001=1\n\xff\xfe\n";
  // Overwritten after the game was packed, so the pack holds the good text and only the loose
  // source is unreadable.
  TempDir::WriteTo(g.sources / "sub" / "main.s", bad);
  const HeadlessRun run =
      RunHeadless(g.game,
                  "run 1000\npanel check edit on\n"
                  "editor line 1 x\neditor save\n"
                  "panel press editor\nrun 500\nclick 400 300\nrun 500\nstate\n",
                  g.settings.str());
  // A source that cannot be read does not end the run; the game plays on from its pack, as V002
  // shows below.
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 1u);
  EXPECT_EQ(ReadFile(g.sources / "sub" / "main.s"), bad);
  EXPECT_EQ(run.states[0]["V"][2], 5);
}

TEST(ScriptToolsRunTest, RestartGoesOnTenLinesBeforeTheLineTheScriptStoodAt) {
  std::string main;
  // Each line adds one, so V001 counts the lines run and shows where the restart began.
  for (int i = 0; i < 12; ++i) main += "!V001=V001+1\n";
  main += "@sleep 0\n!V002=1\n";
  DevGame g(std::map<std::string, std::string>{{"main", main}});
  const HeadlessRun run = RunHeadless(g.game,
                                      "run 1000\nstate\npanel check edit on\neditor restart\n"
                                      "panel press editor\nrun 1000\nstate\n",
                                      g.settings.str());
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.states[0]["V"][1], 12);
  // Stopped before line 14, the script runs again from line 4: nine more additions, and it
  // waits at the same sleep.
  EXPECT_EQ(run.states[1]["V"][1], 21);
  EXPECT_EQ(run.states[1]["V"][2], 0);
}

TEST(ScriptToolsRunTest, TheSelectorFiltersByMaskAndRestartsInTheChosenScript) {
  DevGame g(std::map<std::string, std::string>{
      {"main", kMain}, {"ev_a", "!V003=3\n@sleep 0\n"}, {"ev_b", "!V003=4\n@sleep 0\n"}});
  // The mask hides MAIN, so choosing it is refused and EV_B is taken instead. The close answer is
  // queued before the second press, which opens the selector again.
  const HeadlessRun run = RunHeadless(g.game,
                                      "run 500\nstate\n"
                                      "selector mask ev\nselector choose MAIN\n"
                                      "selector choose EV_B\n"
                                      "panel press selector\nrun 500\nstate\n"
                                      "selector close\npanel press selector\nrun 500\nstate\n",
                                      g.settings.str());
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 3u);
  // The selector has not been opened yet, so it has no names to show.
  EXPECT_EQ(run.states[0]["selector"]["names"], nlohmann::json::array());
  EXPECT_EQ(run.states[1]["selector"]["names"], nlohmann::json::array({"EV_A", "EV_B"}));
  EXPECT_EQ(run.states[1]["V"][3], 4);
  // The mask is kept; the close button chooses nothing, so the script stays.
  EXPECT_EQ(run.states[2]["selector"]["names"], nlohmann::json::array({"EV_A", "EV_B"}));
  EXPECT_EQ(run.states[2]["V"][3], 4);
}

}  // namespace
}  // namespace qe::testing
