// The staff roll and the end roll, and what a click or a close does during each roll.
#include <gtest/gtest.h>

#include <string>

#include "tests/modes/mode_game.h"

namespace qe::testing {
namespace {

// n staff-roll lines, each a row of full-width blocks so every line has ink.
std::string StaffLines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "■■■■\n";
  return s + "}\n";
}

class RollsTest : public ModeGame {
 protected:
  void StartStaffRoll(int lines, const std::string& flags = "") {
    Start({{"main", flags + "*sroll\n!V001=1\n\\\n"}, {"sroll", StaffLines(lines)}});
    Run(1);
  }
  // The clock when the roll's first frame was shown.
  void MarkFirstPump() {
    pump_.hook = [this] {
      if (first_ < 0) first_ = Now();
      if (act && Now() - first_ >= actAfter) {
        auto a = std::move(act);
        act = nullptr;
        a();
      }
    };
  }
  int64_t first_ = -1;
  int64_t actAfter = 0;
  std::function<void()> act;
};

TEST_F(RollsTest, TheStaffRollScrollsOnePixelEach30MsAndEndsOnItsFinalPosition) {
  // 20 lines: 480 rows, scrolled until 240 rows are left: 240 periods of 30 ms.
  StartStaffRoll(20);
  int mode = -1, menuLock = -1;
  pump_.hook = [&] {
    if (first_ < 0) first_ = Now();
    mode = engine().run.idleMode;
    menuLock = engine().run.menuLock;
  };
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_EQ(mode, 5);
  EXPECT_EQ(menuLock, 1);
  EXPECT_EQ(engine().run.menuLock, 0);
  EXPECT_EQ(engine().run.idleMode, 0);
  EXPECT_GE(Now() - first_, 240 * 30 - 30);
  EXPECT_LE(Now() - first_, 240 * 30 + 60);
  // The final position: the last line lies whole at window rows 216-239 (scene 236-259);
  // below it, where the text has ended, the window is black.
  const Bitmap& d = engine().frames.display;
  EXPECT_TRUE(Inked(d, 270, 236, 690, 260));
  EXPECT_FALSE(Inked(d, 270, 262, 690, 580));
  EXPECT_EQ(Shown(300, 300), (Rgb{0, 0, 0}));
}

TEST_F(RollsTest, AShortStaffRollDoesNotScrollAndShowsBlackAboveItsText) {
  StartStaffRoll(5);
  MarkFirstPump();
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_LT(Now() - first_, 100);
  // 5 lines at offset 120 - 240: the text starts 120 rows into the window.
  const Bitmap& d = engine().frames.display;
  EXPECT_FALSE(Inked(d, 270, 20, 690, 140));
  EXPECT_TRUE(Inked(d, 270, 140, 690, 164));
  EXPECT_FALSE(Inked(d, 270, 262, 690, 580));
}

TEST_F(RollsTest, AClickEndsTheStaffRollOnlyOnceTheGameIsCleared) {
  struct Case {
    const char* flags;
    bool ends;
  };
  for (const Case& c : {Case{"", false}, Case{"!E999=1\n", true}}) {
    SCOPED_TRACE(c.flags);
    first_ = -1;
    StartStaffRoll(20, c.flags);
    MarkFirstPump();
    actAfter = 1000;
    act = [this] { engine().PBMouseDown(MouseButton::kLeft, 400, 300); };
    ASSERT_TRUE(RunUntilSet(1));
    const int64_t took = Now() - first_;
    if (c.ends) {
      EXPECT_LT(took, 1100);
      // It jumps to its final position.
      EXPECT_TRUE(Inked(engine().frames.display, 270, 236, 690, 260));
      EXPECT_FALSE(Inked(engine().frames.display, 270, 262, 690, 580));
    } else {
      EXPECT_GE(took, 240 * 30 - 30);
    }
  }
}

TEST_F(RollsTest, EveryCloseEndsTheStaffRollAndAConfirmedOneQuits) {
  for (const BoxAnswer answer : {BoxAnswer::kCancel, BoxAnswer::kOk}) {
    first_ = -1;
    StartStaffRoll(20);
    MarkFirstPump();
    actAfter = 500;
    bool granted = false;
    act = [&] {
      boxes_.QueueAnswer(answer);
      granted = engine().FormCloseQuery();
    };
    ASSERT_TRUE(RunUntilSet(1));
    EXPECT_LT(Now() - first_, 600);
    EXPECT_EQ(granted, answer == BoxAnswer::kOk);
    ASSERT_FALSE(boxes_.shown().empty());
  }
}

TEST_F(RollsTest, TheCreditsScriptGoesOnAfterADeclinedCloseAndStopsAfterAConfirmedOne) {
  Flat("ROLLBG", 800, 600, {1, 2, 3});
  for (const BoxAnswer answer : {BoxAnswer::kCancel, BoxAnswer::kOk}) {
    first_ = -1;
    Start({{"main", "*roll CRED\n!V001=1\n\\\n"}, {"CRED", "*RESET\n*WAIT 20\n*WAIT 20\n"}});
    Run(1);
    MarkFirstPump();
    actAfter = 500;
    bool granted = false;
    act = [&] {
      boxes_.QueueAnswer(answer);
      granted = engine().FormCloseQuery();
    };
    ASSERT_TRUE(RunUntilSet(1));
    EXPECT_EQ(granted, answer == BoxAnswer::kOk);
    if (answer == BoxAnswer::kOk) {
      EXPECT_LT(Now() - first_, 700);
    } else {
      EXPECT_GE(Now() - first_, 3900);
    }
  }
}

TEST_F(RollsTest, TheEndRollScrollsItsStripAndStopsOnlyWhenQuitting) {
  // Period 10 ms, 3 lines: (3 x 32 + 600) / 2 frames.
  const std::string endroll = "10\na,0\nb,1\n*\n■■■■■■■■\n■■■■■■■■\n■■■■■■■■\n*\n";
  Flat("ABG", 800, 600, {7, 8, 9});
  Start({{"main", "@gra ABG,0\n*special 5\n!V001=1\n\\\n"}, {"endroll", endroll}});
  Run(1);
  MarkFirstPump();
  bool inkedAtBottomRows = false;
  int frames = 0;
  onPicture_ = [&](int64_t) {
    ++frames;
    inkedAtBottomRows = inkedAtBottomRows || Inked(engine().frames.display, 544, 480, 800, 600);
  };
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_GE(Now() - first_, 348 * 10 - 10);
  EXPECT_LE(Now() - first_, 348 * 10 + 60);
  EXPECT_FALSE(inkedAtBottomRows);
  // The background beside the strip.
  EXPECT_EQ(At(engine().frames.display, 100, 100), (Rgb{7, 8, 9}));

  // A close during it asks; OK quits, which stops the roll.
  Start({{"main", "*special 5\n!V001=1\n\\\n"}, {"endroll", endroll}});
  Run(1);
  first_ = -1;
  MarkFirstPump();
  actAfter = 500;
  act = [this] { EXPECT_FALSE(engine().FormCloseQuery()); };
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_LT(Now() - first_, 600);
  EXPECT_EQ(engine().run.quitRequested, 1);
}

TEST_F(RollsTest, EntriesWithoutTheirPartsEndWithOneErrorLine) {
  Start({{"main", "*sroll\n*special 5\n*roll NONE\n!V001=1\n\\\n"},
         {"sroll", "no brace\n"},
         {"endroll", "10\na,0\n*\nx\n*\n"}});
  Run(1);
  ASSERT_TRUE(RunUntilSet(1));
  const auto& errors = engine().errorLog.errors;
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("sroll"), std::string::npos);
  EXPECT_NE(errors[1].find("two marker"), std::string::npos);
  EXPECT_NE(errors[2].find("NONE"), std::string::npos);
  EXPECT_EQ(engine().run.idleMode, 0);
  EXPECT_EQ(engine().run.menuLock, 0);
}

}  // namespace
}  // namespace qe::testing
