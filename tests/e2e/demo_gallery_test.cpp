// The demo's gallery through `qe run`: the event scenes unlock their pictures and scenes; the
// CG gallery lights a thumbnail under the pointer, opens its pictures and scrolls the tall one;
// cgfull unlocks the rest; the scene list replays a scene and comes back by "vend" and by the
// menu's "シーン選択に戻る"; the music room plays and stops; the exit goes on with the script;
// and the unlocks are in "save0.dat" for the next run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

// From the story to the title ("タイトルへ戻る"), its "シーン選択" and the entry
// "ギャラリーと音楽室" of the scene selection: the gallery menu's list.
constexpr const char* kToGalleryMenu =
    "until-stop 3000\n"
    "toolbar quit\nrun 100\nmenu タイトルへ戻る\nrun 200\n"
    "move 320 205\nclick 320 205\nuntil-stop 3000\n"
    "move 400 395\nclick 400 395\nuntil-stop 3000\n"
    "move 400 334\nclick 400 334\nuntil-stop 3000\n"  // "その他の機能"
    "move 400 64\nclick 400 64\nuntil-stop 3000\n";

// The gallery menu's entries: イベントを見る, CG ギャラリー, シーン回想, 音楽室, すべての CG
// を開く.
std::string Choose(int entry) {
  const std::string y = std::to_string(64 + 60 * entry);
  return "move 400 " + y + "\nclick 400 " + y + "\n";
}

struct DemoRun {
  int code = -1;
  std::vector<nlohmann::json> states;
};

// Runs `events` (each "state" line gets a file of its own, numbered) on the demo with the save
// files in `saves`.
DemoRun RunDemo(const TempDir& out, const TempDir& saves, const std::string& events) {
  std::string script;
  int n = 0;
  size_t from = 0;
  while (from < events.size()) {
    const size_t end = events.find('\n', from);
    std::string line = events.substr(from, end - from);
    from = end == std::string::npos ? events.size() : end + 1;
    if (line == "state")
      line = "state " + (out.path() / ("d" + std::to_string(n++) + ".json")).string();
    if (line.rfind("shot ", 0) == 0) line = "shot " + (out.path() / line.substr(5)).string();
    script += line + "\n";
  }
  DemoRun run;
  run.code = RunProgram({QE_TOOL, "run", std::string(QE_BINARY_DIR) + "/demo", "--events",
                         out.Write("gallery.events", script), "--saves", saves.str()},
                        std::chrono::seconds(120));
  for (int i = 0; i < n; ++i) {
    run.states.push_back(
        nlohmann::json::parse(ReadFile(out.path() / ("d" + std::to_string(i) + ".json"))));
  }
  return run;
}

struct Rgb {
  int r, g, b;
};
Rgb Pixel(const TempDir& out, const std::string& shot, int x, int y) {
  const std::string png = ReadFile(out.path() / shot);
  Result<BgrPicture> read =
      ReadPng(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  EXPECT_TRUE(read.ok()) << shot;
  if (!read.ok() || read->width != 800) return {};
  const uint8_t* p = &read->pixels[(static_cast<size_t>(y) * 800 + x) * 3];
  return {p[2], p[1], p[0]};
}

bool Gold(Rgb c) {
  return c.r > 200 && c.g > 150 && c.b < 120;
}

TEST(DemoGallery, UnlockOpenHoverShowReplayReturnPlayAndExit) {
  TempDir out, saves;
  std::string events = kToGalleryMenu;
  // The three event scenes, a page each.
  events += Choose(0) + "until-stop 3000\n";
  for (int i = 0; i < 3; ++i) events += "run 150\nclick 400 200\nuntil-stop 3000\n";
  events += "state\n";                                        // 0: the gallery menu again
  events += Choose(1) + "run 300\nstate\n";                   // 1: the CG gallery
  events += "move 160 200\nrun 60\nshot hover.png\nstate\n";  // 2: over item 1
  events += "move 5 590\nrun 500\nshot away.png\n";
  events += "move 160 370\nclick 160 370\nrun 200\nshot tall1.png\nstate\n";   // 3: AEV03
  events += "click 160 370\nrun 1000\nshot tall2.png\nstate\n";                // 4: scrolled
  events += "click 160 370 right\nrun 100\nstate\n";                           // 5: the page
  events += "move 675 525\nclick 675 525\nuntil-stop 3000\nstate\n";           // 6: the menu
  events += Choose(4) + "until-stop 3000\n" + Choose(1) + "run 300\nstate\n";  // 7: cgfull
  events += "move 675 525\nclick 675 525\nuntil-stop 3000\n";
  events += Choose(2) + "run 300\nmove 400 200\nrun 60\nstate\n";  // 8: scene list, item 2
  events += "click 400 200\nuntil-stop 3000\nstate\n";             // 9: the replayed scene
  events += "toolbar quit\nrun 100\nstate\n";                      // 10: the "終了" menu
  events += "menu シーン選択に戻る\nrun 300\nstate\n";             // 11: back in the list
  events += "move 160 200\nclick 160 200\nuntil-stop 3000\nrun 150\nclick 400 200\nrun 500\n";
  events += "state\n";                                                // 12: vend came back
  events += "move 440 30\nclick 440 30\nrun 300\nstate\n";            // 13: the music room tab
  events += "move 400 200\nclick 400 200\nrun 100\nstate\n";          // 14: track 2
  events += "move 325 525\nclick 325 525\nrun 100\nstate\n";          // 15: stop
  events += "move 155 525\nclick 155 525\nrun 100\nstate\n";          // 16: play again
  events += "move 675 525\nclick 675 525\nuntil-stop 3000\nstate\n";  // 17: out
  events += "close\nrun 500\n";
  const DemoRun run = RunDemo(out, saves, events);
  ASSERT_EQ(run.code, 0);
  const std::vector<nlohmann::json>& s = run.states;
  ASSERT_EQ(s.size(), 18u);

  // The story showed ABG01 and ABG02, the events AEV01 to AEV03, and loading the event
  // scripts set their scenes' E flags.
  EXPECT_EQ(s[0]["cgSeen"], nlohmann::json({0, 1, 3, 4, 5}));
  EXPECT_EQ(s[0]["E"], nlohmann::json({100, 101, 102}));
  EXPECT_EQ(s[0]["choiceMode"], 1);

  // The gallery: ABG03 unlocks with its list; AEV04 stays locked; 6 of 7 seen is 85%.
  const nlohmann::json& gallery = s[1]["viewer"];
  EXPECT_EQ(s[1]["idleMode"], 6);
  EXPECT_EQ(gallery["view"], "VIEW_1");
  EXPECT_EQ(gallery["statuses"][1], 3);
  EXPECT_EQ(gallery["statuses"][4], 3);
  EXPECT_EQ(gallery["entries"], 7);
  EXPECT_EQ(gallery["seenEntries"], 6);
  EXPECT_EQ(s[1]["cgSeen"], nlohmann::json({0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(s[1]["S"][0], 2);
  EXPECT_EQ(s[1]["sound"]["requestedTrack"], 1);

  // The thumbnail under the pointer shows its lit form, which fades once the pointer leaves.
  EXPECT_EQ(s[2]["viewer"]["hovered"], 1);
  EXPECT_TRUE(Gold(Pixel(out, "hover.png", 83, 200)));
  EXPECT_FALSE(Gold(Pixel(out, "away.png", 83, 200)));

  // The tall picture first shows its bottom, the next click scrolls it to its top.
  EXPECT_EQ(s[3]["viewer"]["cgShown"], true);
  EXPECT_EQ(s[3]["viewer"]["cg"], "AEV03");
  EXPECT_EQ(s[3]["viewer"]["scroll"], 1);
  EXPECT_EQ(s[4]["viewer"]["scroll"], 2);
  EXPECT_GT(Pixel(out, "tall1.png", 100, 300).b, Pixel(out, "tall2.png", 100, 300).b + 40);
  EXPECT_EQ(s[5]["viewer"]["cgShown"], false);

  // EXIT: the script goes on after "viewer" (back to the menu), loading open again.
  EXPECT_EQ(s[6]["idleMode"], 0);
  EXPECT_EQ(s[6]["viewer"]["open"], false);
  EXPECT_EQ(s[6]["choiceMode"], 1);
  EXPECT_EQ(s[6]["sound"]["requestedTrack"], 0);

  // cgfull: everything seen, 100%.
  EXPECT_EQ(s[7]["viewer"]["seenEntries"], 7);
  EXPECT_EQ(s[7]["viewer"]["statuses"][1], 3);

  // The scene list and its replay.
  EXPECT_EQ(s[8]["viewer"]["view"], "VIEW_2");
  EXPECT_EQ(s[8]["viewer"]["hovered"], 2);
  EXPECT_EQ(s[9]["idleMode"], 0);
  EXPECT_EQ(s[9]["returnTarget"], 1);
  EXPECT_EQ(s[9]["script"]["name"], "EV_ROOM");
  EXPECT_EQ(s[9]["viewer"]["returnScript"], "gallery");
  const nlohmann::json& entries = s[10]["menu"]["entries"];
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[3]["caption"], "シーン選択に戻る");
  EXPECT_EQ(entries[3]["visible"], true);
  EXPECT_EQ(entries[2]["visible"], false);
  for (int i : {11, 12}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s[i]["idleMode"], 6);
    EXPECT_EQ(s[i]["returnTarget"], 0);
    EXPECT_EQ(s[i]["script"]["name"], "gallery");
    EXPECT_EQ(s[i]["viewer"]["view"], "VIEW_2");
  }

  // The music room, reached by its tab.
  EXPECT_EQ(s[13]["viewer"]["view"], "VIEW_3");
  EXPECT_EQ(s[13]["viewer"]["kind"], 3);
  EXPECT_EQ(s[14]["viewer"]["playing"], 2);
  EXPECT_EQ(s[14]["sound"]["requestedTrack"], 2);
  EXPECT_EQ(s[15]["viewer"]["playing"], 0);
  EXPECT_EQ(s[15]["sound"]["requestedTrack"], 0);
  EXPECT_EQ(s[16]["viewer"]["playing"], 2);
  EXPECT_EQ(s[17]["idleMode"], 0);
  EXPECT_EQ(s[17]["choiceMode"], 1);
  for (const nlohmann::json& state : s) EXPECT_EQ(state["errors"].size(), 0u);

  // The next run starts with the unlocks of this one.
  TempDir again;
  const DemoRun next = RunDemo(again, saves, "until-stop 3000\nstate\n");
  ASSERT_EQ(next.code, 0);
  ASSERT_EQ(next.states.size(), 1u);
  EXPECT_EQ(next.states[0]["cgSeen"], nlohmann::json({0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(next.states[0]["E"], nlohmann::json({100, 101, 102}));
}

}  // namespace
}  // namespace qe::testing
