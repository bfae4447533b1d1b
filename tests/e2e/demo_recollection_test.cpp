// The demo's recollection screen through `qe run`: a scene unlocked by loading it, the screen
// opened from the scene selection, a double click that replays the scene and `vend` back, a
// record made by dragging, played through with "シーンスキップ" and left with "シーン選択に戻る",
// the record named, the exit button continuing after `kaisou`, and the record kept in
// "kaiso.dat".
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "save/recollection_records.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

// From the first page back to the title, and into the scene selection's list.
constexpr const char* kToSceneList =
    "toolbar quit\nrun 100\nmenu タイトルへ戻る\nrun 200\nmove 320 205\nclick 320 205\n"
    "until-stop 3000\nclick 400 395\nuntil-stop 3000\n";
// The list cell of "背景" (section 物語: the heading's row, then cell 4) and the record panel.
constexpr const char* kCell = "250 177";

// Runs `events` with `qe run` on the demo, the player's files in `saves`; the dumps, in order.
std::vector<nlohmann::json> Play(const TempDir& out, const std::string& events,
                                 const std::string& saves) {
  std::string script;
  int n = 0;
  std::vector<std::string> files;
  for (size_t at = 0; at < events.size();) {
    size_t end = events.find('\n', at);
    std::string line = events.substr(at, end - at);
    at = end + 1;
    if (line == "state") {
      files.push_back((out.path() / ("s" + std::to_string(n++) + ".json")).string());
      line += " " + files.back();
    }
    script += line + "\n";
  }
  const std::string path = out.Write("recollection.events", script);
  const int code = RunProgram(
      {QE_TOOL, "run", std::string(QE_BINARY_DIR) + "/demo", "--events", path, "--saves", saves},
      std::chrono::seconds(120));
  EXPECT_EQ(code, 0);
  std::vector<nlohmann::json> states;
  if (code != 0) return states;
  for (const std::string& f : files) states.push_back(nlohmann::json::parse(ReadFile(f)));
  return states;
}

bool Visible(const nlohmann::json& menu, const std::string& caption) {
  for (const nlohmann::json& e : menu["entries"]) {
    if (e.value("caption", "") == caption) return e["visible"];
  }
  return false;
}

TEST(DemoRecollection, UnlockReplayRecordAndExit) {
  TempDir out;
  TempDir saves;
  const std::string cell = kCell;
  std::string events = "until-stop 3000\n";
  events += kToSceneList;
  events += "click 400 94\nuntil-stop 3000\nstate\n";  // 0: "背景と立ち絵" plays scene_bg
  events += kToSceneList;
  events += "click 400 334\nuntil-stop 3000\n";     // "その他の機能"
  events += "click 400 304\nrun 300\nstate\n";      // 1: "回想モード"
  events += "move " + cell + "\nrun 100\nstate\n";  // 2: the hover over "背景"
  events += "click " + cell + "\nclick " + cell + "\nuntil-stop 3000\nstate\n";  // 3: replay
  for (int i = 0; i < 3; ++i) events += "click 400 200\nuntil-stop 3000\n";
  events += "click 400 200\nrun 600\nstate\n";  // 4: vend: back on the screen
  // Two drops on the panel: the first joins the empty record, the second lands on the row the
  // first took and pushes it down.
  events += "press " + cell + "\nmove 400 200\nmove 600 200\nrelease 600 200\nrun 400\n";
  events += "press " + cell + "\nmove 600 160\nrelease 600 160\nrun 400\nstate\n";  // 5
  events += "move 720 565\nclick 720 565\nuntil-stop 3000\n";  // the record plays
  events += "toolbar quit\nrun 100\nstate\n";  // 6: the "終了" menu of the first scene
  events += "menu シーンスキップ\nuntil-stop 3000\ntoolbar quit\nrun 100\nstate\n";  // 7
  events += "menu シーン選択に戻る\nrun 300\nstate\n";  // 8: back on the screen
  events += "slotname ok 私の記録\nmove 460 572\nclick 460 572\nrun 100\nstate\n";  // 9
  events += "move 610 565\nclick 610 565\nuntil-stop 3000\nstate\n";                // 10: exit
  const std::vector<nlohmann::json> s = Play(out, events, saves.str());
  ASSERT_EQ(s.size(), 11u);

  // Loading scene_bg unlocked its line (3) and the heading above it (1).
  EXPECT_EQ(s[0]["script"]["name"], "scene_bg");
  EXPECT_EQ(s[0]["recollection"], nlohmann::json({1, 3}));
  const nlohmann::json& list = s[1]["recollectionList"]["lines"];
  ASSERT_GT(list.size(), 3u);
  EXPECT_EQ(list[3]["script"], "SCENE_BG");

  // The screen: mode 8, the story's place kept (the scene menu's second list), cell 4 holding
  // list line 3.
  EXPECT_EQ(s[1]["idleMode"], 8);
  EXPECT_EQ(s[1]["recollectionScreen"]["returnPoint"]["name"], "extras_menu");
  EXPECT_EQ(s[1]["recollectionScreen"]["cells"],
            nlohmann::json::parse(R"([{"cell": 4, "line": 3}])"));
  EXPECT_EQ(s[2]["recollectionScreen"]["hover"], 5);  // cell 4 as 4 + 1

  // The double click replays "k_" + the scene, which calls the scene itself.
  EXPECT_EQ(s[3]["idleMode"], 0);
  EXPECT_EQ(s[3]["returnTarget"], 2);
  EXPECT_EQ(s[3]["script"]["callStack"][0]["name"], "k_SCENE_BG");
  EXPECT_TRUE(Visible(s[6]["menu"], "シーン選択に戻る"));

  // vend: back on the screen with music track 1, the script as it was.
  EXPECT_EQ(s[4]["idleMode"], 8);
  EXPECT_EQ(s[4]["returnTarget"], 0);
  EXPECT_EQ(s[4]["script"]["name"], "extras_menu");
  EXPECT_EQ(s[4]["sound"]["requestedTrack"], 1);

  // The record holds the scene twice.
  const nlohmann::json lines = s[5]["recollectionRecords"][0]["lines"];
  EXPECT_EQ(lines[0], 3);
  EXPECT_EQ(lines[1], 3);
  EXPECT_EQ(lines[2], 0);

  // Playing the record: "シーンスキップ" while a scene follows, hidden for the last one.
  EXPECT_EQ(s[6]["recollectionScreen"]["playlist"]["position"], 0);
  EXPECT_TRUE(Visible(s[6]["menu"], "シーンスキップ"));
  EXPECT_EQ(s[7]["recollectionScreen"]["playlist"]["position"], 1);
  EXPECT_EQ(s[7]["returnTarget"], 2);
  EXPECT_FALSE(Visible(s[7]["menu"], "シーンスキップ"));
  EXPECT_EQ(s[8]["idleMode"], 8);
  EXPECT_EQ(s[8]["returnTarget"], 0);

  // The naming window took the answer.
  EXPECT_EQ(s[9]["slotNameDialog"]["shown"], 1);
  EXPECT_EQ(s[9]["recollectionRecords"][0]["name"], "私の記録");

  // Exit: the script goes on after "kaisou", back at the scene selection's list.
  EXPECT_EQ(s[10]["idleMode"], 0);
  EXPECT_EQ(s[10]["script"]["name"], "scenes");
  EXPECT_EQ(s[10]["choice"]["mode"], 1);

  // The record and its name were written with the global data.
  const std::string file = ReadFile(saves.path() / "kaiso.dat");
  Result<RecollectionRecords> records = DecodeRecollectionRecords(
      std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
  ASSERT_TRUE(records);
  EXPECT_EQ(records->lines[0][0], 3);
  EXPECT_EQ(records->lines[0][1], 3);
  EXPECT_EQ(records->names[0], Sjis("私の記録"));
}

}  // namespace
}  // namespace qe::testing
