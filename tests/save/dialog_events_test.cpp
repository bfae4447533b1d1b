// The event script's answers for the save and load list.
#include <gtest/gtest.h>

#include "platform/headless/event_script.h"

namespace qe {
namespace {

// The words after the slot form the comment, with their spaces kept. hasText separates a save
// without a comment from one that has it, and close, which takes no slot, leaves the slot at 0.
TEST(DialogEvents, AnswersParseWithTheirSlotAndComment) {
  struct Case {
    const char* line;
    const char* action;
    int slot;
    bool hasText;
    const char* text;
  };
  const Case cases[] = {
      {"dialog save 3", "save", 3, false, ""},
      {"dialog save 12 in the hall", "save", 12, true, "in the hall"},
      {"dialog load 99", "load", 99, false, ""},
      {"dialog delete 1", "delete", 1, false, ""},
      {"dialog close", "close", 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Result<std::vector<EventCommand>> parsed = ParseEventScript(c.line);
    ASSERT_TRUE(parsed) << parsed.error();
    ASSERT_EQ(parsed->size(), 1u);
    const EventCommand& cmd = (*parsed)[0];
    EXPECT_EQ(cmd.kind, EventCommand::Kind::kDialog);
    EXPECT_EQ(cmd.action, c.action);
    EXPECT_EQ(cmd.slot, c.slot);
    EXPECT_EQ(cmd.hasText, c.hasText);
    EXPECT_EQ(cmd.text, c.text);
    // A dialog answer must not count as mouse or keyboard input.
    EXPECT_FALSE(cmd.IsInput());
  }
}

TEST(DialogEvents, BadAnswersAreRefusedWithTheirLine) {
  // Slots run from 1 to 99, so 0 and 100 are refused; only save takes trailing text.
  for (const char* line :
       {"dialog", "dialog open 1", "dialog save", "dialog save 0", "dialog load 100",
        "dialog load 2 extra", "dialog close 1", "dialog delete x"}) {
    SCOPED_TRACE(line);
    Result<std::vector<EventCommand>> parsed = ParseEventScript(std::string("run 10\n") + line);
    ASSERT_FALSE(parsed);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(parsed.error().rfind("2: ", 0), 0u) << parsed.error();
  }
}

}  // namespace
}  // namespace qe
