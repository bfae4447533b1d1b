// The choice tree: its definition, which entries show, the second column of a group, and the
// call a click makes, whose "end" comes back after "seltree".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/choice_tree/tree_definition.h"
#include "shell/state_dump.h"
#include "tests/modes/mode_game.h"

namespace qe::testing {
namespace {

// Each line gets its own NUL, an empty one too, so "" becomes a lone NUL that the reader sees as a
// blank line. Adding '\0' to a std::string appends one character and counts it in the length.
std::string Entry(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + '\0';
  return out;
}

// Commas and colons both separate the fields, "end" closes a tree in either case, and the blank
// line between the trees is no problem line. "After" follows ALLEND, so only two trees come back.
TEST(TreeDefinition, ReadsTreesDepthsAndFields) {
  const ChoiceTrees t =
      ReadChoiceTrees(Entry({"Root,0", "Leaf:3:s_leaf", "Group,4", "  Member,5,s_m", "end", "",
                             "Second,0", "END", "ALLEND", "After,0", "END"}));
  EXPECT_TRUE(t.problems.empty());
  ASSERT_EQ(t.trees.size(), 2u);
  const ChoiceTree& a = t.trees[0];
  ASSERT_EQ(a.lines.size(), 4u);
  EXPECT_EQ(a.lines[1].label, "Leaf");
  EXPECT_EQ(a.lines[1].flag, 3);
  EXPECT_EQ(a.lines[1].target, "s_leaf");
  EXPECT_EQ(a.lines[2].target, "");
  // The depth is the number of leading spaces: "  Member" has two, and they are not part of the
  // label.
  EXPECT_EQ(a.lines[3].depth, 2);
  EXPECT_EQ(t.trees[1].lines[0].label, "Second");
}

// Four lines fail on their flag: none given, a word, a signed number and one too large. Root and
// Ok remain. The fifth problem is the tree "Open", which reaches the end of the entry without END
// and is dropped whole.
TEST(TreeDefinition, BadLinesAreToldAndLeftOut) {
  const ChoiceTrees t = ReadChoiceTrees(
      Entry({"Root,0", "NoFlag", "Word,x", "Sign,+3", "Huge,10000", "Ok,1,s", "END", "Open,0"}));
  ASSERT_EQ(t.trees.size(), 1u);
  EXPECT_EQ(t.trees[0].lines.size(), 2u);
  ASSERT_EQ(t.problems.size(), 5u);
  EXPECT_NE(t.problems[0].find("line 2"), std::string::npos);
  EXPECT_NE(t.problems[4].find("no line \"END\""), std::string::npos);
  std::string many;
  // Starting from a std::string matters: a NUL written inside a plain literal would end the text
  // there when it is converted.
  for (int i = 0; i < 9; ++i) many += std::string("T,0") + '\0' + "END" + '\0';
  EXPECT_EQ(ReadChoiceTrees(many).trees.size(), kChoiceTreesMax);
  EXPECT_EQ(ReadChoiceTrees(many).problems.size(), 2u);
}

TEST(TreeDefinition, GroupMembersAreTheLinesAsDeepAsTheFirstOne) {
  ChoiceTree t;
  for (int d : {0, 0, 1, 2, 1, 1, 0, 1}) t.lines.push_back({d, "x", 0, ""});
  EXPECT_EQ(GroupMembers(t, 1), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(GroupMembers(t, 2), (std::vector<int>{3}));
  // The last line has nothing after it, so it has no members.
  EXPECT_EQ(GroupMembers(t, 7), (std::vector<int>{}));
}

// Tree 0: the root, leaves A B (Hidden) C D, the group G of ten members, then Tail. Hidden's
// flag is never set, so G is row 5.
std::string Trees() {
  // Counted from 0 the lines are Root 0, A 1, B 2, Hidden 3, C 4, D 5, G 6, M0 to M9 7 to 16, and
  // Tail 17. The state dump gives these line numbers, not screen rows. G has no target, and the
  // leading space of each M line makes it a member of G.
  std::string s = "Root,0\nA,1,s_a\nB,1,s_b\nHidden,2,s_h\nC,1,s_c\nD,1,s_d\nG,1\n";
  for (int i = 0; i < 10; ++i) s += " M" + std::to_string(i) + ",1,s_m" + std::to_string(i) + "\n";
  return s + "Tail,1,s_t\nEND\nALLEND\n";
}

class ChoiceTreeTest : public ModeGame {
 protected:
  // Stacked plates (colour above, mask below) of colour c, 260 x 36.
  void Plate(const std::string& name, Rgb c) {
    std::vector<uint8_t> bgr;
    for (int y = 0; y < 72; ++y) {
      for (int x = 0; x < 260; ++x) {
        // The lower half is 255 in all channels, a full mask. Drawing still scales by 255/256, so
        // a source value of 100 shows as 99; the tests therefore compare with Opaque().
        const bool colour = y < 36;
        bgr.push_back(static_cast<uint8_t>(colour ? c.b : 255));
        bgr.push_back(static_cast<uint8_t>(colour ? c.g : 255));
        bgr.push_back(static_cast<uint8_t>(colour ? c.r : 255));
      }
    }
    Picture(name, 260, 72, bgr);
  }
  void StartTree(const std::string& main) {
    // Each plate has its own colour, so one pixel tells both which kind of entry was drawn and
    // whether it is lit.
    Plate("tree1a", {10, 10, 100});
    Plate("tree1b", {10, 10, 200});
    Plate("tree2a", {10, 100, 10});
    Plate("tree2b", {10, 200, 10});
    Flat("treelv0", 700, 1000, {60, 0, 0});
    std::map<std::string, std::string> scripts = {{"main", main}, {"seltree", Trees()}};
    for (const char* s : {"s_a", "s_b", "s_c", "s_d", "s_t", "s_m9"}) {
      // V002 counts how many target scripts ran, and V003 tells which kind: 9 for s_m9, 1 for the
      // others. s_h is left out on purpose, for the test of a missing target.
      scripts[s] =
          std::string("!V002=V002+1\n!V003=") + std::to_string(s[2] == 'm' ? 9 : 1) + "\n*end\n";
    }
    Start(scripts);
    // The loop also ends quietly after 20 ticks, so a test that needs the tree open has to assert
    // mode 6 itself.
    for (int i = 0; i < 20 && engine().run.choiceMode != 6; ++i) Run(1);
  }
  nlohmann::json Tree() { return DumpEngineState(engine())["choiceTree"]; }
};

// T0001 shows the entries with flag 1. V001 is set after the seltree command, so it stays 0 until
// the script has gone on past the tree.
const char* const kMain = "!T0001=1\n*seltree 0\n!V001=1\n\\\n";

TEST_F(ChoiceTreeTest, VisibleEntriesTakeTheRowsAndAGroupOpensBesideIt) {
  StartTree(kMain);
  ASSERT_EQ(engine().run.choiceMode, 6);
  EXPECT_EQ(Tree()["firstColumn"], nlohmann::json({0, 1, 2, 4, 5, 6, 17}));
  const Bitmap& d = engine().frames.display;
  EXPECT_EQ(At(d, 180, 73), (Rgb{Opaque(10), Opaque(10), Opaque(100)}));  // the root's plate
  EXPECT_EQ(At(d, 180, 73 + 41), (Rgb{Opaque(10), Opaque(100), Opaque(10)}));
  // Hovering the group (row 5) shows its ten members bottom-aligned: the last at y = 523.
  engine().PBMouseMove(300, 72 + 41 * 5 + 10);
  // Rows are 41 pixels apart from y = 72, so the tenth member would start at 72 + 9 x 41 = 441;
  // the offset of 82, two rows, brings it to 523.
  EXPECT_EQ(Tree()["offset"], 82);
  EXPECT_EQ(Tree()["secondColumn"].size(), 10u);
  EXPECT_EQ(Tree()["target"], "");
  EXPECT_EQ(At(d, 444, 523), (Rgb{Opaque(10), Opaque(100), Opaque(10)}));
  EXPECT_EQ(At(d, 180, 73 + 41 * 5), (Rgb{Opaque(10), Opaque(200), Opaque(10)}));  // lit
  // Onto a leaf, then into the second column: the group's members are still there.
  engine().PBMouseMove(300, 72 + 41 + 10);
  EXPECT_EQ(Tree()["target"], "s_a");
  engine().PBMouseMove(600, 530);
  EXPECT_EQ(Tree()["target"], "s_m9");
  EXPECT_EQ(At(d, 444, 524), (Rgb{Opaque(10), Opaque(200), Opaque(10)}));
  // Leaving to the left keeps the target; a click follows it.
  engine().PBMouseMove(100, 300);
  EXPECT_EQ(Tree()["target"], "s_m9");
  engine().PBMouseDown(MouseButton::kLeft, 100, 300);
  EXPECT_EQ(engine().run.choiceMode, 0);
  ASSERT_TRUE(RunUntilSet(1));
  // Exactly one target script ran, and it was the member's, not that of the leaf hovered earlier.
  EXPECT_EQ(engine().vars.V(2), 1);
  EXPECT_EQ(engine().vars.V(3), 9);
  EXPECT_EQ(DumpEngineState(engine())["script"]["callDepth"], 0);
}

TEST_F(ChoiceTreeTest, AClickOnNothingKeepsTheTreeAndAMissingTargetClosesIt) {
  // T0002 shows Hidden, whose script does not exist.
  StartTree("!T0001=1;T0002=1\n*seltree 0\n!V001=1\n\\\n");
  ASSERT_EQ(engine().run.choiceMode, 6);
  engine().PBMouseMove(750, 300);
  // Nothing has been hovered yet, so there is no target to follow. In the test above a click
  // outside the columns did work, because a target had been kept.
  engine().PBMouseDown(MouseButton::kLeft, 750, 300);
  EXPECT_EQ(engine().run.choiceMode, 6);
  engine().PBMouseMove(300, 72 + 41 * 3 + 10);
  EXPECT_EQ(Tree()["target"], "s_h");
  // The right button picks an entry just as the left one does.
  engine().PBMouseDown(MouseButton::kRight, 300, 72 + 41 * 3 + 10);
  EXPECT_EQ(engine().run.choiceMode, 0);
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_EQ(engine().vars.V(2), 0);
  // The failed call leaves nothing on the call stack, and the script goes on after seltree.
  EXPECT_EQ(DumpEngineState(engine())["script"]["callDepth"], 0);
  ASSERT_EQ(engine().errorLog.errors.size(), 1u);
  EXPECT_NE(engine().errorLog.errors[0].find("s_h"), std::string::npos);
}

TEST_F(ChoiceTreeTest, ATreeThatIsNotThereIsToldAndTheScriptGoesOn) {
  // The entry holds only tree 0. Mode 6 is never reached, so StartTree uses up its 20 ticks and
  // V001 may be set before the wait below begins.
  StartTree("*seltree 4\n!V001=1\n\\\n");
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_EQ(engine().run.choiceMode, 0);
  ASSERT_EQ(engine().errorLog.errors.size(), 1u);
  EXPECT_NE(engine().errorLog.errors[0].find("tree 4"), std::string::npos);
}

}  // namespace
}  // namespace qe::testing
