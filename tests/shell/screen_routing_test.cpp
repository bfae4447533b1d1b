// A screen added the way every new screen is: its class, registered for an idle mode or an
// overlay. The shared input rules and the main loop must hand it exactly what is left to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/system_variables.h"
#include "shell/screen.h"
#include "shell/state_dump.h"
#include "tests/support/engine_fixture.h"

namespace qe {
namespace {

// Writes down every call it gets.
class HelloScreen : public Screen {
 public:
  // Keeps a reference to `calls`, so a test can still read the record after handing the screen
  // itself to the engine. `paint` is the answer Paint() will give, and `key` lets a second screen
  // write its own entry in the state dump.
  explicit HelloScreen(std::vector<std::string>& calls, PaintSource paint = PaintSource::kSelf,
                       std::string key = "hello")
      : calls_(calls), paint_(paint), key_(std::move(key)) {}
  TickFlow IdleStep(int64_t) override {
    calls_.push_back("idle");
    return TickFlow::kPace;
  }
  void TimerStep() override { calls_.push_back("timer"); }
  void MouseDown(MouseButton b, int x, int y) override {
    calls_.push_back("down " + Name(b) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseMove(int x, int y) override {
    calls_.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseUp(MouseButton b, int, int) override { calls_.push_back("up " + Name(b)); }
  void Wheel(int delta) override { calls_.push_back("wheel " + std::to_string(delta)); }
  void KeyDown(int key) override { calls_.push_back("keydown " + std::to_string(key)); }
  void KeyUp(int key) override { calls_.push_back("keyup " + std::to_string(key)); }
  bool KeyPress(char c) override {
    calls_.push_back(std::string("char ") + c);
    return c == 'q';  // takes "q" from the keys every mode shares
  }
  PaintSource Paint() override {
    calls_.push_back("paint");
    return paint_;
  }
  // WriteState writes under the same `key_` that is declared here, so the declared and the written
  // keys cannot drift apart. The value is the number of calls recorded so far, which the test
  // compares with the size of its own record.
  std::vector<std::string> StateKeys() const override { return {key_}; }
  void WriteState(nlohmann::json& out) const override { out[key_] = calls_.size(); }

 private:
  // Anything that is neither left nor right is named "middle".
  static std::string Name(MouseButton b) {
    return b == MouseButton::kLeft ? "left" : b == MouseButton::kRight ? "right" : "middle";
  }
  std::vector<std::string>& calls_;
  PaintSource paint_;
  std::string key_;
};

constexpr int kHelloMode = 7;  // a mode no engine screen owns

class ScreenRoutingTest : public testing::EngineFixture {
 protected:
  // The order matters: the story runs to its stop in its own mode first, and only then is the idle
  // mode switched. The tests therefore begin with waitKind at 1 and can tell whether input leaked
  // through to the story. The record is cleared last, so it holds only what a test causes itself.
  void SetUp() override {
    Start("はじめ▼\n");
    Run(3);  // the story starts and waits at its first stop
    engine().SetModeScreen(kHelloMode, std::make_unique<HelloScreen>(calls_));
    engine().run.idleMode = kHelloMode;
    calls_.clear();
  }
  std::vector<std::string> calls_;
};

TEST_F(ScreenRoutingTest, TheModesScreenGetsItsStepsInputAndPainting) {
  // Taken before any input, to show afterwards that neither the idle step nor the click moved the
  // script on.
  const int32_t readPos = engine().scripts.main.pos;
  engine().AppIdle();
  engine().Timer1Timer();
  engine().PBMouseMove(10, 20);
  engine().PBMouseDown(MouseButton::kLeft, 10, 20);
  engine().PBMouseUp(MouseButton::kLeft, 10, 20);
  engine().FormMouseWheel(120, 10, 20);
  engine().FormKeyDown(key::kF1);
  engine().FormKeyUp(key::kF1);
  engine().FormKeyPress('A');  // letters reach the screen in lower case
  // Counted just before the paint, so that frames presented by the earlier calls do not matter.
  const int64_t presented = window_.presented();
  engine().PBPaint();
  EXPECT_EQ(window_.presented(), presented);  // a screen that paints itself: nothing shown for it
  // The whole record is compared, so a missing, doubled or reordered call fails as well. F1
  // arrives as key code 112, and 'A' arrives as "char a".
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"idle", "timer", "move 10,20", "down left 10,20", "up left",
                                      "wheel 120", "keydown 112", "keyup 112", "char a", "paint"}));
  // The story's own rules ran nowhere: the script did not move, the stop still waits.
  EXPECT_EQ(engine().scripts.main.pos, readPos);
  // Still the stop reached in SetUp; the left click above went to the screen and did not release
  // it.
  EXPECT_EQ(engine().run.waitKind, 1);
  // Its key of the state dump, written by the screen itself.
  EXPECT_EQ(DumpEngineState(engine())["hello"], calls_.size());
}

// Each case puts the engine into one state, performs one action and compares everything the screen
// was given. An empty list means that a shared rule kept the input or the step from the screen.
TEST_F(ScreenRoutingTest, TheSharedRulesComeFirst) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> arrange;
    std::function<void(TForm1&)> act;
    std::vector<std::string> calls;  // what the screen gets
  };
  const auto click = [](TForm1& e) { e.PBMouseDown(MouseButton::kLeft, 5, 5); };
  const Case cases[] = {
      {"a running effect takes the click", [](TForm1& e) { e.run.effectBusy = 1; }, click, {}},
      {"a modal screen holds the click", [](TForm1& e) { e.run.modalActive = 1; }, click, {}},
      {"the confirmation box takes the click",
       [](TForm1& e) { e.run.systemBoxOpen = 3; },
       click,
       {}},
      {"the special click 66 is ignored",
       [](TForm1& e) { e.vars.S(sysvar::kSpecialClick) = 66; },
       click,
       {}},
      {"the log view holds the keys",
       [](TForm1& e) { e.run.logViewOpen = 1; },
       [](TForm1& e) {
         e.FormKeyDown(key::kF1 + 1);
         e.FormKeyUp(key::kF1 + 1);
       },
       {}},
      {"no idle step while an overlay is up",
       [](TForm1& e) { e.run.configScreenOpen = 1; },
       [](TForm1& e) { e.AppIdle(); },
       {}},
      {"the timer still steps under a modal screen",
       [](TForm1& e) { e.run.modalActive = 1; },
       [](TForm1& e) { e.Timer1Timer(); },
       {"timer"}},
      {"x stands for a right click",
       [](TForm1&) {},
       [](TForm1& e) {
         // A key press carries no position, so the pointer is placed first: the right click made
         // from 'x' lands at 30,40, where the pointer was last seen. The screen gets a press and a
         // release, but no "char x".
         e.PBMouseMove(30, 40);
         e.FormKeyPress('x');
       },
       {"move 30,40", "down right 30,40", "up right"}},
      {"a key the screen takes is not the shared one",
       [](TForm1& e) { e.vars.S(0) = 0; },
       [](TForm1& e) { e.FormKeyPress('q'); },
       {"char q"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases raise flags in the run state, and a flag left up would decide the next case too.
    // The whole state is copied here and put back at the end of the round.
    RunState saved = engine().run;
    // The special click lives among the script variables, outside the run state, so it has to be
    // saved and restored separately.
    const int32_t special = engine().vars.S(sysvar::kSpecialClick);
    c.arrange(engine());
    // Cleared after arranging, so that only the calls made by the action are compared.
    calls_.clear();
    c.act(engine());
    EXPECT_EQ(calls_, c.calls);
    engine().run = saved;
    engine().vars.S(sysvar::kSpecialClick) = special;
  }
  // The effect's click was turned into its interrupt request, as in every mode.
  engine().run.effectBusy = 1;
  // The first case only showed that the screen does not get this click; here the same click at 5,5
  // must also leave a request behind.
  engine().PBMouseDown(MouseButton::kLeft, 5, 5);
  EXPECT_EQ(engine().run.interruptRequest, 1);
}

TEST_F(ScreenRoutingTest, AnOverlayScreenTakesInputWhileItsFlagIsUp) {
  // A record of its own, so that the test can tell which of the two screens received a call.
  std::vector<std::string> overlay;
  engine().SetOverlayScreen(
      Overlay::kConfigScreen,
      std::make_unique<HelloScreen>(overlay, PaintSource::kDisplayFrame, "helloOverlay"));
  // The flag alone brings the overlay in: the idle mode stays at kHelloMode, whose screen remains
  // registered but must receive nothing meanwhile.
  engine().run.configScreenOpen = 1;
  engine().PBMouseMove(1, 2);
  engine().PBMouseDown(MouseButton::kRight, 1, 2);
  engine().PBMouseUp(MouseButton::kRight, 1, 2);
  EXPECT_EQ(overlay, (std::vector<std::string>{"move 1,2", "down right 1,2", "up right"}));
  EXPECT_TRUE(calls_.empty());
  // With the flag down, the same right click goes to the mode's screen again, without either
  // screen being registered anew.
  engine().run.configScreenOpen = 0;
  engine().PBMouseDown(MouseButton::kRight, 1, 2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"down right 1,2"}));
}

TEST_F(ScreenRoutingTest, AModeNobodyOwnsIgnoresInputAndShowsTheDisplayFrame) {
  // SetUp registered a screen for mode 7 only, so these modes leave it out of play; 42 and -1 also
  // try a large and a negative number.
  for (int mode : {3, 5, 42, -1}) {
    SCOPED_TRACE(mode);
    engine().run.idleMode = mode;
    engine().PBMouseDown(MouseButton::kLeft, 5, 5);
    engine().FormKeyDown(key::kTab);
    engine().FormKeyPress('w');
    engine().FormMouseWheel(-120, 5, 5);
    engine().AppIdle();
    engine().Timer1Timer();
    const int64_t presented = window_.presented();
    engine().PBPaint();
    // With no screen to paint itself, one paint presents exactly one frame, unlike the kSelf
    // screen above, which left the count unchanged.
    EXPECT_EQ(window_.presented(), presented + 1);
    EXPECT_EQ(engine().run.idleMode, mode);
    // The click, the keys, the idle step and the timer have neither released the story's stop nor,
    // by the check above, changed the mode.
    EXPECT_EQ(engine().run.waitKind, 1);
  }
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace qe
