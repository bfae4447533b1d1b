// The argument texts of "bg_anim" and "obj_".
#include <gtest/gtest.h>

#include "gfx/anim_bg_args.h"
#include "gfx/objects_args.h"

namespace qe {
namespace {

using Form = BgAnimArgs::Form;

// Each text is parsed on its own and all six fields are compared, so whatever a text leaves out
// has to come back as 0, false or empty.
TEST(BgAnimArgs, TheFormsAndTheirFields) {
  struct Case {
    const char* text;
    Form form;
    int rate;
    std::vector<std::string> names;
    bool hasSequence;
    bool once;
    std::vector<uint8_t> sequence;
  };
  // In ">01AZz!9" the > marks a sequence that plays once, digits count 0 to 9, and letters go on
  // from A = 10 to Z = 35 in either case. The ! ends the reading, so the 9 is dropped. An empty
  // name ends the list in the same way: "1,A,B,,C" keeps A and B only.
  const Case cases[] = {
      {"end", Form::kEnd, 0, {}, false, false, {}},
      {"Release", Form::kRelease, 0, {}, false, false, {}},
      {"3,A,B,C,D,#0123210",
       Form::kPictures,
       3,
       {"A", "B", "C", "D"},
       true,
       false,
       {0, 1, 2, 3, 2, 1, 0}},
      {"2, bg1 , bg2", Form::kPictures, 2, {"bg1", "bg2"}, false, false, {}},
      {"1,A,B,,C", Form::kPictures, 1, {"A", "B"}, false, false, {}},
      {"5,A,>01AZz!9", Form::kPictures, 5, {"A"}, true, true, {0, 1, 10, 35, 35}},
      {"4,", Form::kNothing, 4, {}, false, false, {}},
      {"4,#01", Form::kNothing, 4, {}, true, false, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const BgAnimArgs s = ParseBgAnimArgs(c.text);
    EXPECT_EQ(s.form, c.form);
    EXPECT_EQ(s.rate, c.rate);
    EXPECT_EQ(s.names, c.names);
    EXPECT_EQ(s.hasSequence, c.hasSequence);
    EXPECT_EQ(s.playOnce, c.once);
    EXPECT_EQ(s.sequence, c.sequence);
  }
  // At most 32 pictures and 128 sequence entries.
  std::string many = "1";
  // Builds "1,P0,P1" and so on up to P39, eight names more than are kept.
  for (int i = 0; i < 40; ++i) many += ",P" + std::to_string(i);
  EXPECT_EQ(ParseBgAnimArgs(many).names.size(), 32u);
  EXPECT_EQ(ParseBgAnimArgs("1,A,#" + std::string(200, '7')).sequence.size(), 128u);
}

// After the rate 2 the numbers group as opacity, dx, dy: (0, 4, 0) and (128, -4, 2). The A ends
// this sequence, where the picture form would read it as 10.
TEST(BgAnimArgs, TheOffsetFormTakesTriplesAndADigitSequence) {
  const BgAnimArgs s = ParseBgAnimArgs("OFS,2,0,4,0,128,-4,2,#10A");
  EXPECT_EQ(s.form, Form::kOffset);
  EXPECT_EQ(s.rate, 2);
  // Must stop the test on a wrong count, because the next lines index shifts[1].
  ASSERT_EQ(s.shifts.size(), 2u);
  EXPECT_EQ(s.shifts[1].opacity, 128);
  EXPECT_EQ(s.shifts[1].dx, -4);
  EXPECT_EQ(s.shifts[1].dy, 2);
  EXPECT_EQ(s.sequence, (std::vector<uint8_t>{1, 0}));  // digits only
}

TEST(ObjectArgs, SubCommandsMatchInOrderWithoutRegardToCase) {
  struct Case {
    const char* text;
    ObjectSub sub;
    // Views compare by their characters, and both sides refer to string literals, which outlive
    // the loop.
    std::vector<std::string_view> fields;
  };
  // Fields may be split by a comma or a space, and spaces after a comma are dropped. A command has
  // to match as a whole word: "setx" does not pass as "set".
  const Case cases[] = {
      {"load 3,OBJ01", ObjectSub::kLoad, {"3", "OBJ01"}},
      {"LOAD 3 OBJ01", ObjectSub::kLoad, {"3", "OBJ01"}},
      {"del V001", ObjectSub::kDel, {"V001"}},
      {"set 1, V010+5, 20,100", ObjectSub::kSet, {"1", "V010+5", "20", "100"}},
      {"Era 1,2,3", ObjectSub::kEra, {"1", "2", "3"}},
      {"b_make BG01", ObjectSub::kPageMake, {"BG01"}},
      {"b_make", ObjectSub::kPageMake, {}},
      {"b_end", ObjectSub::kPageEnd, {}},
      {"B_RESET", ObjectSub::kPageReset, {}},
      {"b_set 0,1,2", ObjectSub::kPageSet, {"0", "1", "2"}},
      {"b_show", ObjectSub::kPageShow, {}},
      {"fix 2,3,4", ObjectSub::kFix, {"2", "3", "4"}},
      {"setx 1", ObjectSub::kNone, {}},
      {"", ObjectSub::kNone, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ObjectCall call = ParseObjectCall(c.text);
    EXPECT_EQ(call.command, c.sub);
    EXPECT_EQ(call.fields, c.fields);
  }
}

}  // namespace
}  // namespace qe
