// The story menu closed by the player in the headless host: however it closed, the engine
// hears of it, and the next right click opens the menu again at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

constexpr int kStoryMenu = 3;

// The number of the menu open in each state dump, 0 for none.
std::vector<int> OpenMenus(const HeadlessRun& run) {
  std::vector<int> out;
  for (const auto& state : run.states) {
    out.push_back(state["menu"].is_null() ? 0 : state["menu"]["number"].get<int>());
  }
  return out;
}

class StoryMenuClosing : public ::testing::Test {
 protected:
  void SetUp() override { game_ = BuildGame(dir_, {{"main", "!S028=1\nあ▼\nい▼\n"}}); }
  // Runs the event-script lines, each followed by a short run and a state dump.
  HeadlessRun Steps(const std::vector<std::string>& lines) {
    std::string script = "until-stop\n";
    for (const std::string& line : lines) script += line + "\nrun 60\nstate\n";
    return RunHeadless(game_, script);
  }

  TempDir dir_;
  std::string game_;
};

TEST_F(StoryMenuClosing, EachRightClickOpensOrClosesTheMenuInTurn) {
  const std::string right = "click 400 300 right";
  HeadlessRun run = Steps({right, right, right, right, right});
  EXPECT_EQ(OpenMenus(run), (std::vector<int>{kStoryMenu, 0, kStoryMenu, 0, kStoryMenu}));
  // The clicks that closed the menu went no further: the text still waits on its first page.
  EXPECT_EQ(run.states.back()["script"]["readPos"], run.states.front()["script"]["readPos"]);
}

TEST_F(StoryMenuClosing, AfterAnyCloseWithoutAChoiceTheNextRightClickOpensTheMenu) {
  const std::vector<std::string> closes = {
      "key Escape down", "char Escape", "click 700 500", "click 700 500 right", "toolbar save",
  };
  for (const std::string& close : closes) {
    SCOPED_TRACE(close);
    HeadlessRun run = Steps({"click 100 100 right", close, "click 200 200 right"});
    EXPECT_EQ(OpenMenus(run), (std::vector<int>{kStoryMenu, 0, kStoryMenu}));
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[2]["menu"]["x"], 216);
  }
}

TEST_F(StoryMenuClosing, AfterAChoiceTheNextRightClickOpensTheMenu) {
  // "ログ" opens the backlog view, which the next right click closes.
  HeadlessRun run =
      Steps({"click 100 100 right", "menu ログ", "click 100 100 right", "click 100 100 right",
             "menu ウィンドウ消去", "click 100 100", "click 100 100 right"});
  EXPECT_EQ(OpenMenus(run), (std::vector<int>{kStoryMenu, 0, 0, kStoryMenu, 0, 0, kStoryMenu}));
  ASSERT_EQ(run.states.size(), 7u);
  EXPECT_EQ(run.states[1]["backlogView"]["open"], true);
  EXPECT_EQ(run.states[2]["backlogView"]["open"], false);
  // Hiding the message window took effect; the click after it brought the window back.
  EXPECT_EQ(run.states[4]["idleMode"], 1);
  EXPECT_EQ(run.states[5]["idleMode"], 0);
}

}  // namespace
}  // namespace qe::testing
