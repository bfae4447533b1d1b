// The event script's input against a recording engine: the pointer it leaves, the toolbar
// strip and the open pop-up menu taking their part of the input as a desktop's would.
#include "platform/headless/scripted_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/headless/scripted_boxes.h"
#include "platform/headless/virtual_clock.h"
#include "tests/support/recording_engine.h"

namespace qe::testing {
namespace {

// The calls of the input alone: the menu's close notices are not among those compared here.
class InputRecorder : public RecordingEngine {
 public:
  void MenuClosed(PopupMenuId) override {}
};

using Calls = std::vector<std::string>;

class ScriptedInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input.onRefused = [this](const EventCommand& command, const std::string& why) {
      refused.push_back(std::to_string(command.line) + ": " + why);
    };
    window.DefineMenu(PopupMenuId::kStory, {{1, Sjis("自動送り")},
                                            {2, Sjis("ログ"), false, true},
                                            {0, ""},
                                            {3, Sjis("セーブ"), true, false},
                                            {4, Sjis("設定"), false, true},
                                            {5, Sjis("設定")}});
  }
  // Queues the event-script lines (input commands only) at time 0.
  void Queue(const std::string& script) {
    Result<std::vector<EventCommand>> commands = ParseEventScript(script);
    ASSERT_TRUE(commands) << commands.error();
    for (const EventCommand& c : *commands) input.Queue(std::max<int64_t>(c.delayMs, 0), c);
  }
  // Queues the lines and delivers what is due at once.
  void Give(const std::string& script) {
    Queue(script);
    input.DeliverDue(0);
  }

  VirtualClock clock;
  ScriptedBoxes boxes;
  InputRecorder engine;
  RunDriver driver{engine, boxes, clock};
  HeadlessWindow window;
  ScriptedInput input{window, driver};
  std::vector<std::string> refused;
};

TEST_F(ScriptedInputTest, MouseInputMovesThePointerAndTheWheelTurnsWhereItIs) {
  Give("move 10 20\nclick 30 40 right\nwheel -120\n");
  EXPECT_EQ(engine.calls,
            (Calls{"move 10 20", "move 30 40", "down 1 30 40", "up 1 30 40", "wheel -120 30 40"}));
  EXPECT_EQ(window.pointer().x, 30);
  EXPECT_EQ(window.pointer().y, 40);
}

TEST_F(ScriptedInputTest, AChosenEntryClosesTheMenuAndReachesTheEngine) {
  window.OpenMenu(PopupMenuId::kStory, 100, 50);
  // "設定" is there twice: the disabled one is passed over for the one the player can use.
  Give("menu 設定\n");
  EXPECT_EQ(engine.calls, (Calls{"menu 3 5"}));
  EXPECT_FALSE(window.openMenu());
  EXPECT_TRUE(refused.empty());
}

TEST_F(ScriptedInputTest, EntriesThePlayerCannotChooseAreRefused) {
  struct Case {
    const char* name;
    bool open;
    const char* caption;
    const char* why;
  };
  const Case cases[] = {
      {"no menu open", false, "自動送り", "no pop-up menu is open"},
      {"missing", true, "ロード", "menu 3 has no entry 'ロード'"},
      {"hidden", true, "セーブ", "the entry 'セーブ' of menu 3 is hidden"},
      {"disabled", true, "ログ", "the entry 'ログ' of menu 3 is disabled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    refused.clear();
    if (c.open) window.OpenMenu(PopupMenuId::kStory, 100, 50);
    Give(std::string("menu ") + c.caption + "\n");
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(refused, (std::vector<std::string>{std::string("1: ") + c.why}));
    EXPECT_EQ(window.openMenu().has_value(), c.open);  // a refused choice leaves the menu open
    window.CloseMenu();
  }
}

TEST_F(ScriptedInputTest, AnEntryEnabledWhileTheMenuIsOpenCanBeChosen) {
  window.OpenMenu(PopupMenuId::kStory, 100, 50);
  Give("menu ログ\n");
  window.SetMenuEntry(PopupMenuId::kStory, 2, true, true);
  Give("menu ログ\n");
  EXPECT_EQ(refused.size(), 1u);
  EXPECT_EQ(engine.calls, (Calls{"menu 3 2"}));
}

TEST_F(ScriptedInputTest, TheOpenMenuTakesTheInputAndAClickBesideItClosesIt) {
  window.OpenMenu(PopupMenuId::kStory, 100, 50);
  Give("move 5 6\nwheel 120\nkey Tab down\nchar z\n");
  EXPECT_TRUE(window.openMenu());
  EXPECT_EQ(window.pointer().x, 5);  // the pointer moved all the same
  Give("click 700 500\n");
  EXPECT_FALSE(window.openMenu());
  EXPECT_EQ(window.pointer().x, 700);
  EXPECT_TRUE(engine.calls.empty());
  EXPECT_EQ(refused.size(), 3u);  // the two keys and the click are told about

  Give("click 700 500\n");  // the next click is the scene's
  EXPECT_EQ(engine.calls, (Calls{"move 700 500", "down 0 700 500", "up 0 700 500"}));
}

TEST_F(ScriptedInputTest, EscapeClosesTheOpenMenuWithoutReachingTheEngine) {
  for (const char* escape : {"key Escape down\n", "char Escape\n"}) {
    SCOPED_TRACE(escape);
    window.OpenMenu(PopupMenuId::kStory, 100, 50);
    Give(escape);
    EXPECT_FALSE(window.openMenu());
    EXPECT_TRUE(engine.calls.empty());
  }
  Give("char Escape\n");  // with no menu open the key is the engine's
  EXPECT_EQ(engine.calls, (Calls{"char 27"}));
}

TEST_F(ScriptedInputTest, ToolbarClicksReachTheEngineOnlyFromAShownEnabledButton) {
  window.SetToolbarEnabled(ToolbarButton::kSave, false);
  Give("toolbar load\ntoolbar save\n");
  window.SetToolbarVisible(false);
  Give("toolbar quit\n");
  EXPECT_EQ(engine.calls, (Calls{"toolbar 2"}));
  EXPECT_EQ(refused, (std::vector<std::string>{"2: the toolbar button 'save' is disabled",
                                               "1: the toolbar strip is hidden"}));
}

TEST_F(ScriptedInputTest, AToolbarClickOnlyClosesTheOpenMenu) {
  window.OpenMenu(PopupMenuId::kStory, 100, 50);
  Give("toolbar settings\n");
  EXPECT_FALSE(window.openMenu());
  EXPECT_TRUE(engine.calls.empty());
  Give("toolbar settings\n");
  EXPECT_EQ(engine.calls, (Calls{"toolbar 3"}));
}

TEST_F(ScriptedInputTest, AWarpIsReportedAsAMoveAfterTheInputAlreadyDue) {
  int64_t now = 0;
  window.onWarp = [&](Point at) { input.QueueWarp(now, at); };
  Queue("char a\nafter 30 char b\n");
  window.WarpPointer(50, 60);
  window.WarpPointer(50, 60);  // no jump, no move
  input.DeliverDue(now);
  EXPECT_EQ(engine.calls, (Calls{"char 97", "move 50 60"}));
  input.DeliverDue(now = 30);
  EXPECT_EQ(engine.calls.back(), "char 98");
  EXPECT_EQ(engine.calls.size(), 3u);
}

}  // namespace
}  // namespace qe::testing
