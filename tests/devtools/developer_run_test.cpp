// The developer panel and the flag editor driven by the event script's `panel` and `flags`
// commands in the headless host, as `qe run` plays a game.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <span>

#include "save/global_flags.h"
#include "tests/support/process.h"

#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

namespace fs = std::filesystem;

// The first test looks for a [DEVGAME] section in developer.ini, so this id and that check must
// change together.
const char kConfig[] = "GAME_ID:DEVGAME\n";

// Builds the JSON object that a state record holds for one watch, so name and value are compared
// together. The value is text even for a number, as the panel reports it.
nlohmann::json Watch(const char* name, const char* value) {
  return {{"name", name}, {"value", value}};
}

TEST(DeveloperRunTest, WatchesAreUpperCasedStoredAndRefreshedWhileRealtimeIsOn) {
  TempDir dir, settings;
  // The script sets one value in each of the five stores that are watched, V, S, G, F and T, and
  // the @sleep keeps it there while the panel commands run.
  const std::string game = BuildGame(
      dir, {{"_config", kConfig}, {"main", "!V022=5;S026=3;G2=4\n!F100=1;T1234=1\n@sleep 0\n"}});
  // The first state is taken with realtime still off, the second after realtime has had 1000 to
  // refresh, and the third after a deletion. The empty name in the second command must not take a
  // place in the list.
  const HeadlessRun run = RunHeadless(game,
                                      "panel watch v022\npanel watch\npanel watch f100\n"
                                      "panel watch s026\npanel watch G2\npanel watch t1234\n"
                                      "run 2000\nstate\n"
                                      "panel check realtime on\nrun 1000\nstate\n"
                                      "panel delete 1\nrun 1000\nstate\n",
                                      settings.str());
  ASSERT_EQ(run.states.size(), 3u);
  // Before a refresh the values are empty; an empty name adds nothing.
  EXPECT_EQ(run.states[0]["panel"]["watches"],
            nlohmann::json::array({Watch("V022", ""), Watch("F100", ""), Watch("S026", ""),
                                   Watch("G2", ""), Watch("T1234", "")}));
  // The expected numbers are those the script set, and the order is the order in which the watches
  // were added.
  EXPECT_EQ(run.states[1]["panel"]["watches"],
            nlohmann::json::array({Watch("V022", "5"), Watch("F100", "1"), Watch("S026", "3"),
                                   Watch("G2", "4"), Watch("T1234", "1")}));
  EXPECT_EQ(run.states[1]["panel"]["realtime"], true);
  // The index given to the delete command counts from 0, so "delete 1" removes F100 and S026 moves
  // from index 2 to index 1.
  EXPECT_EQ(run.states[2]["panel"]["watches"].size(), 4u);
  EXPECT_EQ(run.states[2]["panel"]["watches"][1], Watch("S026", "3"));

  // The list is kept in developer.ini (a deletion does not rewrite it) and comes back.
  const std::string ini = ReadFile(settings.path() / "developer.ini");
  EXPECT_NE(ini.find("[DEVGAME]"), std::string::npos);
  // The file still counts five watches although the panel now holds four. The stored names are
  // numbered from 00, so the fifth is Watch04.
  EXPECT_NE(ini.find("WatchCount=5"), std::string::npos);
  EXPECT_NE(ini.find("Watch04=T1234"), std::string::npos);
  // The same settings folder with no panel command brings back all five, including the F100
  // deleted in the first run.
  const HeadlessRun again = RunHeadless(game, "run 100\nstate\n", settings.str());
  ASSERT_EQ(again.states.size(), 1u);
  EXPECT_EQ(again.states[0]["panel"]["watches"].size(), 5u);
}

TEST(DeveloperRunTest, ValuesStayWhileRealtimeIsOffAndABadNameIsToldNotFatal) {
  TempDir dir;
  // The first @sleep holds V001 at 1 until the click in the event script lets the second
  // assignment run.
  const std::string game =
      BuildGame(dir, {{"_config", kConfig}, {"main", "!V001=1\n@sleep 0\n!V001=2\n@sleep 0\n"}});
  // Realtime is switched off before the click, so V001 changes only after the last refresh. The
  // other order could refresh the watch to 2 and the test would no longer tell the two cases
  // apart.
  const HeadlessRun run = RunHeadless(game,
                                      "panel watch V001\npanel watch X001\npanel watch V0A1\n"
                                      "panel check realtime on\nrun 1500\nstate\n"
                                      "panel check realtime off\nclick 400 300\nrun 1500\nstate\n",
                                      "");
  // A bad watch name must not end the run, so the exit code is checked before the states.
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.states[0]["V"][1], 1);
  EXPECT_EQ(run.states[0]["panel"]["watches"][0], Watch("V001", "1"));
  // X001 is listed but has no value to show, while V0A1, the later of the two odd names, is the
  // one looked for in the panel's message.
  EXPECT_EQ(run.states[0]["panel"]["watches"][1], Watch("X001", ""));
  EXPECT_NE(run.states[0]["panel"]["message"].get<std::string>().find("V0A1"), std::string::npos);
  // The live variable has moved on to 2 while the watch below still shows 1, which proves that the
  // script ran and that only the refresh stopped.
  EXPECT_EQ(run.states[1]["V"][1], 2);
  EXPECT_EQ(run.states[1]["panel"]["watches"][0], Watch("V001", "1"));  // not refreshed
}

TEST(DeveloperRunTest, TraceModeNeedsOneClickPerLine) {
  TempDir dir;
  // The script has no @sleep, so nothing but trace mode can hold it between its lines.
  const std::string game =
      BuildGame(dir, {{"_config", kConfig}, {"main", "!V001=1\n!V001=2\n!V001=3\n"}});
  // Trace goes on before the first run command, otherwise all three assignments could be done by
  // the first state. Each click is followed by a run so that the released line has time to
  // execute.
  const HeadlessRun run = RunHeadless(game,
                                      "panel check trace on\nrun 500\nstate\n"
                                      "click 400 300\nrun 500\nstate\n"
                                      "click 400 300\nrun 500\nstate\n",
                                      "");
  ASSERT_EQ(run.states.size(), 3u);
  EXPECT_EQ(run.states[0]["panel"]["trace"], true);
  // One line has run without a click, and each later state is exactly one assignment further: 1,
  // 2, 3.
  EXPECT_EQ(run.states[0]["V"][1], 1);
  EXPECT_EQ(run.states[0]["sleepTicks"], -1);
  EXPECT_EQ(run.states[1]["V"][1], 2);
  EXPECT_EQ(run.states[2]["V"][1], 3);
}

TEST(DeveloperRunTest, EditSwitchIsStoredAndGatesTheEditorButton) {
  TempDir dir, settings;
  const std::string game = BuildGame(dir, {{"_config", kConfig}, {"main", "@sleep 0\n"}});
  // The first state comes before the switch is touched and so shows the default, off.
  const HeadlessRun run =
      RunHeadless(game, "run 100\nstate\npanel check edit on\nrun 100\nstate\n", settings.str());
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.states[0]["panel"]["editEnabled"], false);
  EXPECT_EQ(run.states[1]["panel"]["editEnabled"], true);
  EXPECT_NE(ReadFile(settings.path() / "developer.ini").find("DBG_EDIT_ENA=1"), std::string::npos);
  // The second run gives no panel command, so the switch can only be on because it was read from
  // developer.ini.
  const HeadlessRun again = RunHeadless(game, "run 100\nstate\n", settings.str());
  EXPECT_EQ(again.states.at(0)["panel"]["editEnabled"], true);
}

TEST(DeveloperRunTest, FlagEditorClicksAndDragsChangeTheLiveStores) {
  TempDir dir;
  // V543 starts at 10 so that the change made by a single click shows up as a different number.
  const std::string game = BuildGame(dir, {{"_config", kConfig}, {"main", "!V543=10\n@sleep 0\n"}});
  // Bit marks are 16 pixels wide from x 32, so x 64 is bit 2 and x 130 is bit 6, since 98 / 16 is
  // 6 and a remainder. Number cells are 40 by 16 from (32, 20), so (155, 55) is column 3 of row 2,
  // and 500 + 2 * 20 + 3 gives 543.
  const HeadlessRun run = RunHeadless(game,
                                      "run 200\nstate\n"
                                      "panel press flags\nrun 50\nstate\n"
                                      // F: a left drag along row 0 from bit 2 to bit 6.
                                      "flags drag 64 45 130 45\n"
                                      // A right drag back over bits 5 and 4 clears them.
                                      "flags drag 112 45 96 45 right\nrun 50\nstate\n"
                                      // V on "+500": row 2, column 3 is V543.
                                      "flags view V\nflags page 500\nflags click 155 55\n"
                                      "run 50\nstate\n"
                                      "flags click 155 55 right\nflags click 155 55 right\n"
                                      "flags enter 77\nrun 50\nstate\n"
                                      "flags enter x7\nrun 50\nstate\n"
                                      "flags view T\nflags click 40 25\nrun 50\nstate\n",
                                      "");
  ASSERT_EQ(run.states.size(), 7u);
  EXPECT_TRUE(run.states[0]["flagEditor"].is_null());  // never shown yet
  // The edit box stays disabled and empty until a number cell has been clicked.
  EXPECT_EQ(run.states[1]["flagEditor"]["edit"],
            (nlohmann::json{{"enabled", false}, {"text", ""}}));
  // The left drag sets bits 2 to 6 and the right drag clears 5 and 4, which leaves 2, 3 and 6.
  EXPECT_EQ(run.states[2]["F"], nlohmann::json::array({2, 3, 6}));
  EXPECT_EQ(run.states[2]["flagEditor"]["label"], "F004");  // the drag ended over bit 4
  // A left click adds one, so 10 becomes 11, and the edit box takes up the new value.
  EXPECT_EQ(run.states[3]["V"][543], 11);
  EXPECT_EQ(run.states[3]["flagEditor"]["label"], "V543");
  EXPECT_EQ(run.states[3]["flagEditor"]["edit"],
            (nlohmann::json{{"enabled", true}, {"text", "11"}}));
  // The typed number replaces whatever the two right clicks left in the variable.
  EXPECT_EQ(run.states[4]["V"][543], 77);
  EXPECT_EQ(run.states[5]["V"][543], 77);  // not a number: not stored, and told
  EXPECT_FALSE(run.states[5]["flagEditor"]["message"].get<std::string>().empty());
  // The point (40, 25) is cell 0 of the T view. The script never sets it, so the box shows 0 and
  // not the text left from V543.
  EXPECT_EQ(run.states[6]["flagEditor"]["edit"],
            (nlohmann::json{{"enabled", true}, {"text", "0"}}));
}

TEST(DeveloperRunTest, CellsPastTheBankAreToldAndChangeNothing) {
  TempDir dir;
  const std::string game = BuildGame(dir, {{"_config", kConfig}, {"main", "@sleep 0\n"}});
  // Below the drawn grid: row 20 holds bits 1000 and up, row 23 bits 1150 and up, past F's 1023.
  const HeadlessRun run = RunHeadless(game,
                                      "panel press flags\nflags click 40 365\nrun 50\nstate\n"
                                      "flags click 40 410\nrun 50\nstate\n",
                                      "");
  // A click outside the bank must leave the program running, so the run has to end normally.
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 2u);
  // Bit 1000 lies below the last drawn row, which begins at 950, but it is within the bank and so
  // the click sets it.
  EXPECT_EQ(run.states[0]["F"], nlohmann::json::array({1000}));
  EXPECT_EQ(run.states[1]["F"], nlohmann::json::array({1000}));
  // The message names the refused cell: y 410 gives row 23, and 23 * 50 is 1150.
  EXPECT_NE(run.states[1]["flagEditor"]["message"].get<std::string>().find("F1150"),
            std::string::npos);
}

// Through the qe program itself: the run's save folder is the test's, so the global data file
// can be read after the run.
TEST(DeveloperRunTest, OpeningTheFlagEditorKeepsTheGlobalDataAndItsEditsStick) {
  // The game, the saves and the settings have separate folders, so save0.dat can only come from
  // this run.
  TempDir dir, saves, settings;
  const std::string game =
      BuildGame(dir, {{"_config", kConfig}, {"main", "!S000=0;S028=1;E007=1;E008=1\n@sleep 0\n"}});
  // The answer to the save dialog stands before the toolbar press that opens it. The click at x
  // 146 is on bit 7, since 114 / 16 is 7 and a remainder.
  const std::string events = dir.Write("events.txt",
                                       "run 300\n"
                                       // The first save stores scene flags 7 and 8.
                                       "dialog save 1 first\ntoolbar save\nrun 300\n"
                                       "panel press flags\nrun 100\n"
                                       "state " +
                                           (dir.path() / "open.json").string() +
                                           "\n"
                                           // Scene flag 7 cleared by a right click in the E grid.
                                           "flags view E\nflags click 146 45 right\n"
                                           "dialog save 2 second\ntoolbar save\nrun 300\n");
  const std::string save0 = (saves.path() / "save0.dat").string();
  ASSERT_EQ(RunProgram({QE_TOOL, "run", game, "--events", events, "--saves", saves.str(),
                        "--settings", settings.str()},
                       std::chrono::seconds(60)),
            0);
  // The flag editor was open while the file stayed; the second save wrote flag 7 cleared.
  EXPECT_TRUE(nlohmann::json::parse(ReadFile(dir.path() / "open.json"))["flagEditor"]["shown"]);
  // The file has to be there before it is read, or the decoding below would fail for a less
  // obvious reason.
  ASSERT_TRUE(fs::exists(save0));
  // The span below only points into this string, so the bytes need a named variable that lives
  // through the decoding.
  const std::string bytes = ReadFile(save0);
  Result<GlobalFlags> flags =
      DecodeGlobalFlags(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  // This must stop the test on a failed decode, because the next lines dereference the result.
  ASSERT_TRUE(flags) << flags.error();
  EXPECT_FALSE(flags->scenes.Test(7));
  // Flag 8 was never clicked. It would be lost if opening the editor had emptied the global data,
  // so it guards more than the edit itself.
  EXPECT_TRUE(flags->scenes.Test(8));
}

}  // namespace
}  // namespace qe::testing
