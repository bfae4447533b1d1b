// A whole play through the headless host: saved at a stop inside a call, after a choice, with
// a sprite shown, music and a looping effect playing and a backlog of several pages, then played on
// and loaded again from the list, gives back the same state.
#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "tests/save/save_game.h"
#include "tests/support/headless_game.h"

namespace qe {
namespace {

const std::map<std::string, std::string> kPlay = {
    // Two plates of the list: 240-299 and 300-359.
    {"_config",
     "MAKER_REG:Software\\qengine\\SaveTests\nGAME_ID:SAVES\nSELECT_Y_POS:300\n"
     "SELECT_Y_PITCH:60\n"},
    {"main", "@call chapter\n"},
    {"chapter",
     "@title 第二章\n"
     "@gra A01,1\n"
     "!S080=400;S090=100\n"
     "@spr B01\n"
     "@music 1\n"
     "@seloop SELOOP\n"
     "@select\n"
     "{左の道\n"
     "!V002=1\n"
     "{右の道\n"
     "!V002=2\n"
     "}\n"
     ">美咲\n"
     "一ページ目です。\n"
     "\\\n"
     "二ページ目です。\n"
     "\\\n"
     "三ページの前半。\n"
     "=\n"
     "@save\n"
     "セーブの後の文です。\n"
     "\\\n"
     "!V001=99;T0005=1;F010=1\n"
     "@gra A02,1\n"
     "@music 2\n"
     "@seoff\n"
     "@chain later\n"},
    {"later",
     "変わった後の文。\n"
     "\\\n"
     "@load\n"
     "ここには来ません。\n"
     "\\\n"},
};

constexpr const char* kEvents =
    "dialog save 3 一つ目\n"
    "until-stop\n"
    "run 400\n"
    "click 400 330\n"
    "until-stop\n"
    "click 400 300\n"
    "until-stop\n"
    "click 400 300\n"
    "until-stop\n"
    "click 400 300\n"
    "until-stop\n"
    "state\n"
    "click 400 300\n"
    "until-stop\n"
    "state\n"
    "dialog load 3\n"
    "click 400 300\n"
    "until-stop\n"
    "state\n";

// What a run's time and drawing history change, which a load does not restore.
nlohmann::json PlayState(nlohmann::json state) {
  for (const char* key : {"clockMs", "presented", "idleTicks", "timerTicks", "glyphCache", "dialog",
                          "messageBoxes"}) {
    state.erase(key);
  }
  return state;
}

class RoundTripTest : public testing::SaveGameTest {};

TEST_F(RoundTripTest, ALoadGivesBackTheSavedPlay) {
  StandardMedia();
  Picture("sys_sw", 300, 80, 120);
  Picture("sys_sw2", 300, 80, 160);
  Pack(kPlay);
  const testing::HeadlessRun run = testing::RunHeadless(game_, kEvents);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 3u);
  const nlohmann::json& saved = run.states[0];
  const nlohmann::json& changed = run.states[1];
  const nlohmann::json& loaded = run.states[2];
  // The play at the save: inside the call, with the picture, the sprite, the track and the
  // effect, and the backlog of the earlier pages.
  ASSERT_EQ(saved["script"]["callDepth"], 1);
  ASSERT_EQ(saved["V"][2], 2) << "the second plate was chosen";
  ASSERT_EQ(saved["choiceMode"], 0);
  ASSERT_EQ(saved["layers"]["layout"], "B01");
  ASSERT_EQ(saved["sound"]["playingTrack"], 1);
  ASSERT_EQ(saved["sound"]["loopEffect"], "SELOOP");
  ASSERT_GE(saved["backlog"].size(), 4u);
  // Playing on changed it.
  ASSERT_EQ(changed["V"][1], 99);
  ASSERT_EQ(changed["T"], nlohmann::json::array({5}));
  ASSERT_EQ(changed["script"]["name"], "later");
  ASSERT_EQ(changed["script"]["callDepth"], 0);
  ASSERT_EQ(changed["layers"]["background"], "A02");
  ASSERT_EQ(changed["sound"]["playingTrack"], 2);
  ASSERT_EQ(changed["sound"]["loopEffect"], "");
  // The load put every part of it back.
  EXPECT_EQ(PlayState(loaded), PlayState(saved)) << PlayState(loaded).dump(1) << "\n---\n"
                                                 << PlayState(saved).dump(1);
  const nlohmann::json& rows = loaded["dialog"];
  ASSERT_EQ(rows.size(), 99u);
  EXPECT_EQ(rows[2]["slot"], "03");
  EXPECT_EQ(rows[2]["comment"], "一つ目");
  EXPECT_EQ(rows[2]["title"], " 第二章");
  EXPECT_EQ(rows[0]["date"], " 未登録");
}

}  // namespace
}  // namespace qe
