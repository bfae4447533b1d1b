// The script editor on a running engine: opening at the script's line with the scene record
// in the composer, the composer's commands, the filters kept in developer.ini, and embedding.
#include "devtools/script_editor.h"

#include <gtest/gtest.h>

#include "devtools/developer_settings.h"
#include "tests/support/engine_fixture.h"

namespace qe::testing {
namespace {

// Starts the engine on a script of known length and keeps the same text on disk as the source that
// the editor opens.
class ScriptEditorTest : public EngineFixture {
 protected:
  // Twelve assignments and the @sleep make 13 lines, and the run brings the script to the last
  // one. The source file and the script path must be in place before a test builds its editor.
  void SetUp() override {
    std::string main;
    for (int i = 1; i <= 12; ++i) main += "!V001=" + std::to_string(i) + "\n";
    main += "@sleep 0\n";
    Start(main);
    Run(20);
    src_ = dir_.Write("src/main.s", main);
    Settings().SetScriptPath((dir_.path() / "src").string());
  }
  // Returned by value, so a setter called on the result works on a temporary. What an editor sees
  // later must have been stored outside that object.
  DeveloperSettings Settings() { return engine().DeveloperSettingsFile(); }
  std::string src_;
};

TEST_F(ScriptEditorTest, OpensFourLinesAboveTheScriptsLineWithItsSource) {
  ASSERT_EQ(engine().vars.V(1), 12);
  ScriptEditor editor(engine(), engine().scripts.main.pos);
  EXPECT_TRUE(editor.View().problem.empty()) << editor.View().problem;
  ASSERT_EQ(editor.View().lines.size(), 13u);
  EXPECT_EQ(editor.View().topLine, 13 - 4);
  EXPECT_EQ(editor.View().position, EditorPosition::kBg);  // no sprites in the scene
  EXPECT_FALSE(editor.Save());                             // nothing changed
}

TEST_F(ScriptEditorTest, ComposerCommandsByPosition) {
  ScriptEditor editor(engine(), 0);
  editor.SetField(EditorPosition::kBg, "BG1");
  editor.SetField(EditorPosition::kOne, "A");
  editor.SetField(EditorPosition::kLeft, "L");
  editor.SetField(EditorPosition::kRight, "R");
  editor.SetField(EditorPosition::kThree1, "X");
  editor.SetField(EditorPosition::kThree2, "Y");
  editor.SetField(EditorPosition::kThree3, "Z");
  struct Case {
    EditorPosition position;
    const char* command;
  };
  // The position chooses which fields make up the command. Left and right give the same pair, and
  // any of the three places would need all three names.
  const Case cases[] = {{EditorPosition::kBg, "@bg BG1"},
                        {EditorPosition::kOne, "@spr A"},
                        {EditorPosition::kLeft, "@spr L,R"},
                        {EditorPosition::kRight, "@spr L,R"},
                        {EditorPosition::kThree2, "@spr X,Y,Z"}};
  for (const Case& c : cases) {
    editor.ChoosePosition(c.position);
    EXPECT_EQ(editor.View().command, c.command);
  }
  // Embedding inserts the command before the caret's line, counted as a picture change.
  editor.Embed(2);
  EXPECT_EQ(editor.View().lines[1], "@spr X,Y,Z");
  EXPECT_EQ(editor.View().lines[2], "!V001=2");
  EXPECT_TRUE(editor.View().modified);
  // 1 is the bit for picture changes alone.
  EXPECT_EQ(editor.categories(), 1);
  EXPECT_EQ(editor.lastLine(), 2);
}

TEST_F(ScriptEditorTest, FiltersReplaceByNameAndCloseKeepsExactlyTheList) {
  // A stored filter is one comma-separated line: the name, the search words, one more text field
  // and three numbers.
  for (int n = 0; n < 6; ++n)
    Settings().SetFilter(n, "old" + std::to_string(n) + ",,,,,,,,,,0,50,200");
  ScriptEditor editor(engine(), 0);
  ASSERT_EQ(editor.View().filters.size(), 6u);
  // Deleting from the end backwards keeps the remaining indexes valid.
  editor.DeleteFilter(5);
  editor.DeleteFilter(4);
  editor.DeleteFilter(3);
  std::array<std::string, kEditorWords> words{"EV"};
  // These fields only reach the list when StoreFilter is called under a name.
  editor.SetSearchFields(words, "B", 2, 40, 300);
  editor.SetFilterName("old1");
  editor.StoreFilter();  // replaces the filter of that name
  ASSERT_EQ(editor.View().filters.size(), 3u);
  EXPECT_TRUE(editor.Close(10, 20));
  DeveloperSettings s = Settings();
  EXPECT_EQ(s.Filter(0), "old0,,,,,,,,,,0,50,200");
  EXPECT_EQ(s.Filter(1), "old1,EV,,,,,,,,B,2,40,300");
  EXPECT_EQ(s.Filter(2), "old2,,,,,,,,,,0,50,200");
  // Slots 3 to 5 still held filters from before. Closing must empty them, or the deleted ones
  // would come back next time.
  for (int n = 3; n < 6; ++n) EXPECT_EQ(s.Filter(n), "") << n;
  ASSERT_TRUE(s.EditorPosition());
  EXPECT_EQ(s.EditorPosition()->left, 10);
  EXPECT_EQ(s.EditorPosition()->top, 20);
  // A filter loaded back fills the fields; one whose numbers are not numbers is told.
  Settings().SetFilter(3, "bad,,,,,,,,,,x,50,200");
  // A new editor is needed to pick up the filter written just above.
  ScriptEditor again(engine(), 0);
  again.LoadFilter(1);
  EXPECT_EQ(again.View().words[0], "EV");
  EXPECT_EQ(again.View().mode, 2);
  EXPECT_EQ(again.View().trimSize, 300);
  // The "x" stands where the first number belongs.
  again.LoadFilter(3);
  EXPECT_FALSE(again.View().problem.empty());
}

TEST_F(ScriptEditorTest, AMissingFolderIsToldAndNothingCanBeTyped) {
  // Replaces the folder chosen in SetUp, and has to come before the editor is built.
  Settings().SetScriptPath((dir_.path() / "nowhere").string());
  ScriptEditor editor(engine(), 0);
  EXPECT_FALSE(editor.View().problem.empty());
  editor.Typed({"x"}, 1);
  // Typed lines are ignored when no source was loaded, so the save below has nothing to write.
  EXPECT_FALSE(editor.View().modified);
  EXPECT_FALSE(editor.Save());
}

}  // namespace
}  // namespace qe::testing
