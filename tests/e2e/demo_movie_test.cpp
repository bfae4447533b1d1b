// The demo's movie scene through `qe run`, reached from the scene selection's second list as a
// player gets there: the demo's clip plays in the video panel for its three seconds and the
// story goes on after the line; a click on the panel once the countdown is down ends it early.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/demo_play.h"
#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

const std::string kDemo = std::string(QE_BINARY_DIR) + "/demo";
constexpr int64_t kClipMs = 3000;

// From the story to the title, on to the scene selection's third list, and its "ムービー"
// entry; the scene's first page is up, then a click starts the movie.
std::string ToTheMovie() {
  const std::string list = kToThePlayerList;
  const HeadlessRun shown = RunHeadless(kDemo, list);
  EXPECT_EQ(shown.exitCode, 0);
  if (shown.states.size() != 1) return {};
  const std::string at = EntryAt(shown.states[0], "ムービー");
  if (at.empty()) {
    ADD_FAILURE() << "the third list has no entry ムービー";
    return {};
  }
  return list + ChooseAt(at) + "state\n" + "run 150\nclick 400 300\n";
}

TEST(DemoMovie, TheClipPlaysItsLengthAndTheSceneComesBack) {
  const std::string start = ToTheMovie();
  ASSERT_FALSE(start.empty());
  const HeadlessRun run = RunHeadless(kDemo, start + "run 500\nstate\nuntil-stop 8000\nstate\n");
  ASSERT_EQ(run.exitCode, 0);
  const auto& s = run.states;
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[1]["script"]["name"], "scene_movie");
  EXPECT_EQ(s[1]["movie"]["countdown"], 0);
  // Half a second in: the panel is up and the script waits.
  EXPECT_EQ(s[2]["movie"]["file"], "demo_clip.mp4");
  EXPECT_EQ(s[2]["movie"]["playing"], true);
  EXPECT_GT(s[2]["movie"]["countdown"], 1);
  EXPECT_EQ(s[2]["modalActive"], 1);
  EXPECT_EQ(s[2]["menuLock"], 1);
  // The end: the page after the line, the movie's whole length later.
  EXPECT_TRUE(Contains(s[3]["page"]["lines"], "ムービーが終わり、場面が戻りました。"));
  EXPECT_EQ(s[3]["movie"]["countdown"], 0);
  EXPECT_EQ(s[3]["movie"]["playing"], false);
  EXPECT_EQ(s[3]["modalActive"], 0);
  EXPECT_EQ(s[3]["menuLock"], 0);
  EXPECT_GE(s[3]["clockMs"].get<int64_t>() - s[2]["clockMs"].get<int64_t>(), kClipMs - 500);
  EXPECT_EQ(s[3]["errors"].size(), 0u);
}

TEST(DemoMovie, AClickOnThePanelAfterTheCountdownEndsItEarly) {
  const std::string start = ToTheMovie();
  ASSERT_FALSE(start.empty());
  // A click while the countdown runs is lost; one after it ends the movie.
  const HeadlessRun run = RunHeadless(
      kDemo, start +
                 "run 300\nclick 400 300\nrun 200\nstate\nrun 1000\nstate\nclick 400 300\n"
                 "until-stop 8000\nstate\n");
  ASSERT_EQ(run.exitCode, 0);
  const auto& s = run.states;
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[2]["movie"]["playing"], true);
  EXPECT_EQ(s[3]["movie"]["countdown"], 1);
  EXPECT_EQ(s[3]["movie"]["playing"], true);
  EXPECT_TRUE(Contains(s[4]["page"]["lines"], "ムービーが終わり、場面が戻りました。"));
  EXPECT_EQ(s[4]["modalActive"], 0);
  EXPECT_LT(s[4]["clockMs"].get<int64_t>() - s[3]["clockMs"].get<int64_t>(), 1000);
}

}  // namespace
}  // namespace qe::testing
