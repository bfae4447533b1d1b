// The run driver's rules, shown on a recording engine: the error display, re-entrancy, the
// close protocol and the timer.
#include "platform/run_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qe {
namespace {

class ManualClock : public Clock {
 public:
  int64_t NowMs() override { return now; }
  void SleepUntilMs(int64_t ms) override {
    if (ms > now) now = ms;
  }
  int64_t WallSeconds() override { return 0; }
  int64_t now = 0;
};

class RecordedBoxes : public MessageBoxes {
 public:
  BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon,
                 BoxButtons) override {
    shown.push_back(caption + ": " + text);
    return BoxAnswer::kOk;
  }
  std::vector<std::string> shown;
};

// Records every handler call; a test gives a handler its body.
class RecordingEngine : public EngineEvents {
 public:
  void FormCreate() override { Call("create", onCreate); }
  void AppIdle() override { Call("idle", onIdle); }
  void Timer1Timer() override { Call("timer", onTimer); }
  bool FormCloseQuery() override {
    Call("query", onQuery);
    return mayClose;
  }
  void FormDestroy() override { Call("destroy", nullptr); }
  void PBMouseDown(MouseButton, int, int) override { Call("down", onInput); }
  void PBMouseUp(MouseButton, int, int) override {}
  void PBMouseMove(int, int) override {}
  void FormMouseWheel(int, int, int) override {}
  void FormKeyDown(int) override {}
  void FormKeyUp(int) override {}
  void FormKeyPress(char) override {}
  void ToolbarClick(ToolbarButton) override {}
  void MenuChosen(PopupMenuId, int) override {}
  const std::string& ApplicationTitle() const override { return title; }
  int ExitCode() const override { return 0; }

  std::vector<std::string> calls;
  std::function<void()> onCreate, onIdle, onTimer, onQuery, onInput;
  bool mayClose = true;
  std::string title = "Game";

 private:
  void Call(const char* name, const std::function<void()>& body) {
    calls.push_back(name);
    if (body) body();
    calls.push_back(std::string("/") + name);
  }
};

class RunDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.onClosed = [this] { engine.calls.push_back("closed"); };
  }
  void Click() {
    driver.Input([](EngineEvents& e) { e.PBMouseDown(MouseButton::kLeft, 0, 0); });
  }
  using Calls = std::vector<std::string>;

  RecordingEngine engine;
  RecordedBoxes boxes;
  ManualClock clock;
  RunDriver driver{engine, boxes, clock};
};

TEST_F(RunDriverTest, AnExceptionFromAHandlerIsShownWithTheTitleAndTheRunGoesOn) {
  ASSERT_TRUE(driver.Start());
  engine.onIdle = [] { throw std::runtime_error("bad idle"); };
  engine.onInput = [] { throw std::runtime_error("bad click"); };
  driver.Idle();
  Click();
  clock.now = 55;
  engine.onTimer = [] { throw std::runtime_error("bad timer"); };
  driver.PollTimer();
  EXPECT_EQ(boxes.shown, (Calls{"Game: bad idle", "Game: bad click", "Game: bad timer"}));
  engine.onIdle = nullptr;
  engine.calls.clear();
  driver.Idle();
  EXPECT_EQ(engine.calls, (Calls{"idle", "/idle"}));
  EXPECT_FALSE(driver.closing());
}

TEST_F(RunDriverTest, AFailedStartUpIsShownAndEndsTheRunWithCodeOne) {
  engine.title = "Demo";
  engine.onCreate = [] { throw std::runtime_error("TXW_OFS_X is not a number"); };
  EXPECT_FALSE(driver.Start());
  EXPECT_EQ(boxes.shown, (Calls{"Demo: TXW_OFS_X is not a number"}));
  EXPECT_TRUE(driver.closing());
  EXPECT_EQ(driver.ExitCode(), 1);
  // No handler runs afterwards, and there is no window to destroy.
  driver.Idle();
  clock.now = 100;
  driver.PollTimer();
  Click();
  driver.PlayerClose();
  driver.Finish();
  EXPECT_EQ(engine.calls, Calls{"create"});  // the throw left FormCreate
}

TEST_F(RunDriverTest, TheIdleHandlerIsNeverReEnteredTheTimerRunsInsideIt) {
  ASSERT_TRUE(driver.Start());
  engine.calls.clear();
  // An effect inside the idle tick pumps: the timer and input run, the idle tick does not.
  engine.onIdle = [&] {
    clock.now = 60;
    driver.Idle();
    driver.PollTimer();
    Click();
  };
  driver.Idle();
  EXPECT_EQ(engine.calls, (Calls{"idle", "timer", "/timer", "down", "/down", "/idle"}));
}

TEST_F(RunDriverTest, TheTimerIsNotReEnteredAndTheHeldTickStaysPending) {
  ASSERT_TRUE(driver.Start());
  engine.calls.clear();
  clock.now = 55;
  int nested = 0;
  engine.onTimer = [&] {
    if (nested++ > 0) return;
    clock.now = 115;  // the next tick falls due while the first one runs
    driver.PollTimer();
  };
  driver.PollTimer();
  EXPECT_EQ(engine.calls, (Calls{"timer", "/timer"}));
  driver.PollTimer();  // the tick held back is delivered once the timer has returned
  driver.PollTimer();
  EXPECT_EQ(engine.calls, (Calls{"timer", "/timer", "timer", "/timer"}));
  EXPECT_EQ(driver.nextTimerDueMs(), 165);
}

TEST_F(RunDriverTest, TheEnginesCloseIsSettledAfterTheHandlerReturns) {
  ASSERT_TRUE(driver.Start());
  engine.calls.clear();
  engine.onIdle = [&] {
    driver.RequestClose();
    driver.PollTimer();  // a pump after the request, still inside the idle tick
  };
  clock.now = 55;
  driver.Idle();
  EXPECT_EQ(engine.calls, (Calls{"idle", "timer", "/timer", "/idle", "query", "/query", "destroy",
                                 "/destroy", "closed"}));
  EXPECT_TRUE(driver.closing());
  // Nothing runs once closed, and destroying happens once.
  engine.calls.clear();
  driver.Idle();
  clock.now = 500;
  driver.PollTimer();
  Click();
  EXPECT_TRUE(driver.PlayerClose());
  driver.Finish();
  EXPECT_EQ(engine.calls, Calls{});
}

TEST_F(RunDriverTest, ARefusedCloseLeavesTheRunGoing) {
  ASSERT_TRUE(driver.Start());
  engine.mayClose = false;
  engine.onIdle = [&] { driver.RequestClose(); };
  driver.Idle();
  EXPECT_FALSE(driver.PlayerClose());
  EXPECT_FALSE(driver.closing());
  engine.onIdle = nullptr;
  engine.calls.clear();
  driver.Idle();  // the refused request is not asked again
  EXPECT_EQ(engine.calls, (Calls{"idle", "/idle"}));
}

TEST_F(RunDriverTest, ThePlayersCloseIsAskedAtOnceAndDestroysAfterTheOuterHandler) {
  ASSERT_TRUE(driver.Start());
  engine.calls.clear();
  // The close button is pressed while an effect inside the idle tick pumps.
  engine.onIdle = [&] {
    EXPECT_TRUE(driver.PlayerClose());
    Click();  // input after a granted close is dropped
  };
  driver.Idle();
  EXPECT_EQ(engine.calls,
            (Calls{"idle", "query", "/query", "/idle", "destroy", "/destroy", "closed"}));
}

TEST_F(RunDriverTest, ARunEndedByTheHostIsDestroyedOnce) {
  ASSERT_TRUE(driver.Start());
  engine.calls.clear();
  driver.Finish();
  driver.Finish();
  EXPECT_EQ(engine.calls, (Calls{"destroy", "/destroy", "closed"}));
  EXPECT_EQ(driver.ExitCode(), 0);
}

}  // namespace
}  // namespace qe
