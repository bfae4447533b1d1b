// Saving and loading on an engine: what a slot keeps and what a load gives back, the
// remembered slot, the map mode, the player's names, music and the looping effect, the read
// marks, and the slot files that are refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp932.h"
#include "save/global_flags.h"
#include "save/save_header.h"
#include "script/system_variables.h"
#include "tests/save/save_game.h"
#include "text/backlog_store.h"

namespace qe {
namespace {

using testing::ReadFile;
using testing::TempDir;

// Runs a small scripted game to a wait, saves it, disturbs the engine and loads it again, so that
// a value seen after the load can only have come from the slot. The story gives a slot something
// of each kind to keep: a call, a title, a background, a sprite, music, a looping effect and a
// speaker. Media have to be written before the game is packed, and the engine has to reach a wait
// before most saves. Later cases damage the slot file or make the writer fail, and check that the
// running play, the earlier slot and the remembered slot number stay as they were.
const std::map<std::string, std::string> kStory = {
    {"main", "@call chapter\n"},
    {"chapter",
     "@title 第一章\n"
     "@gra A01,1\n"
     "!S080=400;S090=100\n"
     "@spr B01\n"
     "@music 1\n"
     "@seloop SELOOP\n"
     ">美咲\n"
     "一ページ目です。\n"
     "\\\n"
     "二ページ目です。\n"
     "\\\n"
     "三ページ目です。\n"
     "\\\n"
     "@end\n"},
};

class SlotTest : public testing::SaveGameTest {
 protected:
  // Runs before the test body, so the sources are in place when Start packs them. A test that
  // needs another sound writes it over the standard one before starting.
  void SetUp() override { StandardMedia(); }
  // Stops at the first page's wait, inside "chapter" with "main" as its caller. The tests below
  // count on that place.
  void StartStory() {
    Start(kStory);
    RunToStop();
  }
};

TEST_F(SlotTest, SlotsUpToSixtyAreRememberedAsTheLastSaveSlot) {
  struct Case {
    int slot;
    int32_t remembered;
  };
  StartStory();
  // Slot 5 is saved first in every round, so the number before the second save is known. Slot 60
  // replaces it, while 61 and 99 are written but leave 5 standing.
  for (const Case& c : {Case{60, 60}, Case{61, 5}, Case{99, 5}}) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(engine().SaveGame(5, true));
    ASSERT_TRUE(engine().SaveGame(c.slot, true));
    EXPECT_EQ(StoredSetting("LastSaveSlot"), c.remembered);
    EXPECT_EQ(engine().settings.LastSaveSlot, c.remembered);
  }
}

TEST_F(SlotTest, ASlotKeepsThePlaceOfThePlay) {
  StartStory();
  ASSERT_TRUE(engine().SaveGame(2, true));
  const SaveData d = SlotData(2);
  // One call is open, from "main" into "chapter". The caller's name goes in the first call entry,
  // and the running script is kept twice: as the script wrote it, and in capitals as it was
  // loaded.
  EXPECT_EQ(d.state[kStateCallDepth], 1);
  EXPECT_EQ(d.names.callScripts[0], "main");
  EXPECT_EQ(d.names.currentScript, "chapter");
  EXPECT_EQ(d.names.loadedScript, "CHAPTER");
  EXPECT_EQ(d.state[kStateResume], engine().scripts.main.pos);
  EXPECT_EQ(d.state[kStateWaitKind], 1);
  EXPECT_EQ(d.state[kStateWindowOpen], 1);
  EXPECT_EQ(d.names.background, "A01");
  EXPECT_EQ(d.names.layout, "B01");
  EXPECT_EQ(d.names.loopEffect, "SELOOP");
  EXPECT_EQ(d.names.speaker, Sjis("美咲"));
  EXPECT_EQ(d.systemVariables[sysvar::kPlayingTrack], 1);
  EXPECT_EQ(TitleOfHeader(d.header), Sjis("第一章"));
  // The date and time fill bytes 0 to 18. Two spaces follow when the save is not from the map, and
  // the title begins at byte 21.
  EXPECT_EQ(d.header.substr(19, 2), "  ");
  // The thumbnail is of the scene: the background, and the sprite drawn over it.
  const Bitmap& scene = engine().frames.scene;
  EXPECT_EQ(d.thumbnail[0], scene.Pixel(0, 0)[0]);
  // The thumbnail is 160 by 120 with three bytes a pixel, a fifth of the 800 by 600 scene. Scene
  // point (400, 120) falls on column 80 of row 24, byte (24 * 160 + 80) * 3 = 11760. It is
  // compared with (402, 122), the middle of that 5 by 5 square.
  const size_t sprite = ((120 / 5) * 160 + 400 / 5) * 3;
  EXPECT_EQ(d.thumbnail[sprite], scene.Pixel(402, 122)[0]);
  // Without this the sprite check would also pass on a scene showing nothing but the background.
  EXPECT_NE(scene.Pixel(402, 122)[0], scene.Pixel(0, 0)[0]);
}

// Positions a play can hold outside its script: the read position after a block whose closing
// "}" is not there (far past the end), a rewind mark a script set to a negative line under a
// choice. A save there is still a slot that loads, with the position held to the script.
TEST_F(SlotTest, APositionOutsideTheScriptIsSavedAsOneThatLoads) {
  struct Case {
    const char* name;
    const char* script;
  };
  for (const Case& c : {Case{"unclosed block", "!V001=7\n{一つ目\nx\n"},
                        Case{"rewind mark", "!V001=7;S010=-5\n@select\n{一つ目\n{二つ目\n}\n"}}) {
    SCOPED_TRACE(c.name);
    Start({{"main", c.script}});
    // A fixed number of ticks, because RunToStop fails the test when no wait comes, and these
    // scripts are not sure to reach one.
    for (int i = 0; i < 20; ++i) engine().AppIdle();
    ASSERT_EQ(engine().vars.V(1), 7);
    ASSERT_TRUE(engine().SaveGame(1, true));
    // Decoded with the state checks, which refuse a position outside the script. Passing here
    // means the position was corrected while saving, not while loading.
    Result<SaveData> saved = DecodeSaveFile(SlotBytes(1));
    ASSERT_TRUE(saved) << saved.error();
    engine().vars.V(1) = 0;
    ASSERT_TRUE(engine().LoadGame(1, true));
    EXPECT_EQ(engine().vars.V(1), 7);
    // The size itself is a valid position: it is the end of the script, with nothing left to read.
    EXPECT_GE(engine().scripts.main.pos, 0);
    EXPECT_LE(engine().scripts.main.pos, engine().scripts.main.size);
  }
}

TEST_F(SlotTest, ASaveAtAMidLineWaitWithAFullBacklogKeepsTheLineInProgress) {
  // A window wide enough for the line.
  Start({{"main", "@gra A01,1\n前半〓後半\n\\\n"},
         {"_config",
          "MAKER_REG:Software\\qengine\\SaveTests\nGAME_ID:SAVES\nTXW_SIZE_X:800\nTXW_SIZE_Y:180\n"
          "TX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:50\nMOJI_MAX_Y:5\nEND\n"}});
  RunToStop();
  ASSERT_EQ(engine().run.waitKind, 2);  // the click wait inside the line
  BacklogStore& log = engine().backlog;
  // The unfinished line lies in the entry after the completed ones, at index count, and its length
  // has to be asked for separately.
  const std::string pending(log.lines[log.count].data(), BacklogPendingBytes(log));
  ASSERT_EQ(Cp932ToUtf8(pending), "前半");
  // 200 lines read before: the line in progress lies past the saved lines.
  ClearBacklog(log);
  // Fills the completed lines to their limit of 200, which puts the unfinished line at index 200.
  // A save that kept only the completed entries would lose it.
  for (int i = 0; i < kBacklogLines; ++i)
    WriteLogLine(log, engine().page, "line " + std::to_string(i));
  AppendLogText(log, pending);
  ASSERT_TRUE(engine().SaveGame(1, true));
  // The play goes on without a load, then again from the slot: the backlogs are the same.
  Click();
  RunToStop();
  const std::vector<std::string> played = BacklogCompletedLines(engine().backlog);
  ASSERT_EQ(played.size(), 200u);
  // Both halves must stand in one entry. If the first half were lost in the slot, the play after
  // the load would log only the second half and the comparison at the end would fail.
  EXPECT_NE(std::find(played.begin(), played.end(), Sjis("前半後半")), played.end());
  ASSERT_TRUE(engine().LoadGame(1, true));
  Click();
  RunToStop();
  EXPECT_EQ(BacklogCompletedLines(engine().backlog), played);
}

TEST_F(SlotTest, TheMapModeIsSavedAsModeZeroAtItsLineAndLoadsWithoutTheScene) {
  StartStory();
  for (const bool map : {false, true}) {
    SCOPED_TRACE(map);
    // Only the idle mode tells a save from the map apart. It is set just for the save and put back
    // at once, so the load starts from the script mode in both rounds.
    engine().run.idleMode = map ? idle::kTitleScreen : idle::kScript;
    ASSERT_TRUE(engine().SaveGame(1, true));
    engine().run.idleMode = idle::kScript;
    const SaveData d = SlotData(1);
    EXPECT_EQ(HeaderMarksMap(d.header), map);
    EXPECT_EQ(d.header.ends_with("(Map)"), map);
    EXPECT_EQ(d.state[kStateMode], 0);
    // A map save resumes at the start of its line, so the line runs again and brings the map back.
    // A normal save resumes where reading stopped.
    const int32_t resume = map ? engine().scripts.lineStart : engine().scripts.main.pos;
    EXPECT_EQ(d.state[kStateResume], resume);
    const int64_t presented = window_.presented();
    ASSERT_TRUE(engine().LoadGame(1, true));
    EXPECT_EQ(engine().scripts.main.pos, resume);
    EXPECT_EQ(engine().page.windowOpen, !map);
    // Loading a map save presents no frame, since the stored scene is not what the player will
    // see. A normal load must present at least one.
    EXPECT_EQ(window_.presented() > presented, !map);
  }
}

TEST_F(SlotTest, ALoadTakesThePlayersCurrentNames) {
  struct Case {
    const char* surname;
    const char* given;
    int32_t chosen;  // S6
  };
  StartStory();
  engine().vars.SetName(0, "Saved");
  engine().vars.SetName(1, "Names");
  // Name 4 is not among the player's own two names, so it shows that the rest still come from the
  // slot.
  engine().vars.SetName(4, "kept");
  ASSERT_TRUE(engine().SaveGame(1, true));
  // Copies that live as long as the loop, because the cases hold bare pointers into them.
  const std::string surname = engine().config.DEFAULT_NAME;
  const std::string given = engine().config.DEFAULT_NAME2;
  for (const Case& c : {Case{"Now", "Here", 1}, Case{surname.c_str(), given.c_str(), 0}}) {
    SCOPED_TRACE(c.surname);
    engine().settings.PlayerName = c.surname;
    engine().settings.PlayerName2 = c.given;
    ASSERT_TRUE(engine().LoadGame(1, true));
    EXPECT_EQ(engine().vars.Name(0), c.surname);
    EXPECT_EQ(engine().vars.Name(1), c.given);
    EXPECT_EQ(engine().vars.Name(4), "kept");
    // The flag is worked out from the names at load time: names equal to the configured defaults
    // count as not chosen and give 0.
    EXPECT_EQ(engine().vars.S(sysvar::kNamesChosen), c.chosen);
  }
}

TEST_F(SlotTest, TheLoopingEffectStartsAgainUnlessItsCategoryIsOff) {
  std::map<std::string, std::string> story = kStory;
  // The search is case-sensitive, so it passes over the command "@seloop" and finds the effect's
  // name. The new name belongs to the category that SE[1] switches.
  story["chapter"].replace(story["chapter"].find("SELOOP"), 6, "SEH1LOOP");
  Start(story);
  RunToStop();
  ASSERT_TRUE(Playing(kLoopEffectChannel));
  ASSERT_TRUE(engine().SaveGame(1, true));
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    // Silenced first, so a playing channel afterwards is the work of the load and not left over
    // from before.
    engine().StopLoopEffect();
    engine().settings.SE[1] = on ? 1 : 0;
    ASSERT_TRUE(engine().LoadGame(1, true));
    EXPECT_EQ(Playing(kLoopEffectChannel), on);
    EXPECT_EQ(engine().sound.loopEffect, on ? "SEH1LOOP" : "");
  }
}

TEST_F(SlotTest, ASpriteArrangementOfFortyBytesSurvives) {
  // Three names of 9 bytes, one of 10 and three commas make 40 bytes, more than a 30-byte name
  // field would hold. Cutting it would lose the end of the fourth name.
  const std::string layout = "SPRITE001,SPRITE002,SPRITE003,SPRITE0004";
  ASSERT_EQ(layout.size(), 40u);
  Start({{"main", "@spr " + layout + "\nsome text\n\\\n"}});
  RunToStop();
  ASSERT_EQ(engine().gfx.layers.layout.text, layout);
  ASSERT_TRUE(engine().SaveGame(1, true));
  const std::vector<uint8_t> file = SlotBytes(1);
  // Byte 34234, the layout's place in the name block. Reading the raw file shows that the text was
  // stored whole, apart from what the loader makes of it.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[33874 + 360])), layout);
  engine().gfx.layers.layout.Clear();
  ASSERT_TRUE(engine().LoadGame(1, true));
  EXPECT_EQ(engine().gfx.layers.layout.text, layout);
  EXPECT_EQ(engine().gfx.layers.layout.count, 4);
  EXPECT_EQ(engine().gfx.layers.layout.names[3], "SPRITE0004");
}

TEST_F(SlotTest, LoadingAnOldSaveKeepsEveryGlobalFlagSetSince) {
  StartStory();
  // Mark 50 is in the slot and mark 100 is set only after the save. Both must be there after the
  // load, so the marks are merged and not replaced.
  engine().vars.readMarks.Set(50);
  ASSERT_TRUE(engine().SaveGame(1, true));
  VariableState& v = engine().vars;
  v.flagsE.Set(5);
  v.cgSeen.Set(7);
  v.recollection.Set(9);
  v.readMarks.Set(100);
  v.flagsF.Set(3);  // a flag of the play: the old save does not have it
  ASSERT_TRUE(engine().LoadGame(1, true));
  EXPECT_TRUE(v.flagsE.Test(5));
  EXPECT_TRUE(v.cgSeen.Test(7));
  EXPECT_TRUE(v.recollection.Test(9));
  EXPECT_TRUE(v.readMarks.Test(100));
  EXPECT_TRUE(v.readMarks.Test(50));
  EXPECT_FALSE(v.flagsF.Test(3));
  // The flags were set after the save and only a load has run since, so finding them in this file
  // shows that the load itself writes the global data.
  const std::string file = ReadFile(GameFile("save0.dat"));
  Result<GlobalFlags> global =
      DecodeGlobalFlags({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
  ASSERT_TRUE(global) << global.error();
  EXPECT_TRUE(global->scenes.Test(5) && global->cgSeen.Test(7) && global->recollection.Test(9));
  EXPECT_TRUE(global->readMarks.Test(100) && global->readMarks.Test(50));
}

TEST_F(SlotTest, ALoadRestartsTheSavedTrackFromItsBeginning) {
  // Three seconds of sound in place of the standard one second. The 20 ticks below take 1100 ms,
  // which would run past the end of the shorter tone.
  Sound("bgm", "M01", Tone(220, 132300));
  StartStory();
  ASSERT_TRUE(engine().sound.stream);
  const int fresh = engine().sound.stream->nextBlock();
  Tick(20);
  // Makes sure the stream has moved on. Otherwise the check for a restart would pass on a stream
  // that never advanced.
  ASSERT_NE(engine().sound.stream->nextBlock(), fresh);
  ASSERT_TRUE(engine().SaveGame(1, true));
  Tick(5);
  ASSERT_TRUE(engine().LoadGame(1, true));
  ASSERT_TRUE(engine().sound.stream);
  EXPECT_EQ(engine().sound.stream->nextBlock(), fresh);
  EXPECT_EQ(engine().vars.S(sysvar::kPlayingTrack), 1);
  EXPECT_TRUE(Playing(kStreamChannel));
  // A slot saved without music leaves the music stopped.
  engine().PlayMusic(0);
  ASSERT_TRUE(engine().SaveGame(2, true));
  // Another track is started so that the load has something to stop.
  engine().PlayMusic(2);
  ASSERT_TRUE(engine().LoadGame(2, true));
  EXPECT_EQ(engine().vars.S(sysvar::kPlayingTrack), 0);
  EXPECT_FALSE(engine().sound.stream);
}

TEST_F(SlotTest, TheResumedLineIsCheckedAgainstTheReadMarks) {
  for (const bool read : {true, false}) {
    SCOPED_TRACE(read);
    StartStory();
    // Each case its own mark: the read marks of the first case stay in the global data.
    const int mark = read ? 300 : 301;
    engine().vars.S(25) = mark;
    if (read) engine().vars.readMarks.Set(mark);
    ASSERT_TRUE(engine().SaveGame(1, true));
    // Set to the opposite of the expected answer, so the load has to work it out anew. Skipping is
    // switched on for the same reason, since a load must end it.
    engine().interp.alreadyRead = !read;
    engine().run.skipLevel = 1;
    ASSERT_TRUE(engine().LoadGame(1, true));
    EXPECT_EQ(engine().interp.alreadyRead, read);
    EXPECT_EQ(engine().run.skipLevel, 0);
  }
}

TEST_F(SlotTest, ARefusedSlotLeavesThePlayAsItIs) {
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* reason;
  };
  // Builds a damage step that changes one state integer and encodes the file again, so its size
  // stays right and only the state checks can refuse it. The index and value are captured by copy
  // because the step outlives this call.
  auto state = [](int index, int32_t value) {
    return [=](std::vector<uint8_t>& file) {
      Result<SaveData> d = ParseSaveFile(file);
      ASSERT_TRUE(d);
      d->state[index] = value;
      file = EncodeSaveFile(*d);
    };
  };
  const Case cases[] = {
      {"short", [](std::vector<uint8_t>& f) { f.resize(f.size() - 1); }, "220737 bytes"},
      {"long", [](std::vector<uint8_t>& f) { f.push_back(0); }, "220739 bytes"},
      {"deep calls", state(kStateCallDepth, 10), "call depth 10"},
      {"resume outside", state(kStateResume, 5000000), "resume position"},
      {"unknown mode", state(kStateMode, 2), "engine mode 2"},
  };
  StartStory();
  ASSERT_TRUE(engine().SaveGame(5, true));
  const std::vector<uint8_t> good = SlotBytes(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bad = good;
    c.damage(bad);
    WriteSlot(5, bad);
    // A marker in the running play. Together with the read position and the music it shows that
    // the slot is checked before anything of the engine is changed.
    engine().vars.V(1) = 42;
    const int32_t pos = engine().scripts.main.pos;
    const size_t errors = engine().errorLog.errors.size();
    EXPECT_FALSE(engine().LoadGame(5, true));
    EXPECT_EQ(engine().vars.V(1), 42);
    EXPECT_EQ(engine().scripts.main.pos, pos);
    EXPECT_TRUE(Playing(kStreamChannel));
    // Exactly one new entry, so a refusal is neither silent nor reported twice. It must name both
    // the file and the reason.
    ASSERT_EQ(engine().errorLog.errors.size(), errors + 1);
    EXPECT_TRUE(LogMentions("save/save05.dat")) << engine().errorLog.errors.back();
    EXPECT_TRUE(LogMentions(c.reason)) << engine().errorLog.errors.back();
  }
  EXPECT_FALSE(engine().LoadGame(6, true));  // no such slot
}

TEST_F(SlotTest, ASaveThatCannotBeWrittenSaysSoAndKeepsThePreviousSlot) {
  struct Case {
    const char* name;
    testing::FailingSteps::Step step;
    size_t after;
  };
  using Step = testing::FailingSteps::Step;
  // The writer gives out at each stage: before the first byte, partway, at 220737 of 220738 bytes,
  // at the flush and at the rename. The earlier slot must survive even when all the data was
  // written and only the rename fails.
  const Case cases[] = {{"no byte", Step::kWrite, 0},
                        {"a few bytes", Step::kWrite, 1000},
                        {"all but one byte", Step::kWrite, 220737},
                        {"the flush", Step::kFlush, 0},
                        {"the rename", Step::kRename, 0}};
  StartStory();
  ASSERT_TRUE(engine().SaveGame(7, true));
  const std::vector<uint8_t> previous = SlotBytes(7);
  // Slot 3 is saved last and so is the remembered one. A failed save to slot 7 must not take its
  // place.
  ASSERT_TRUE(engine().SaveGame(3, true));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().vars.V(1) = 9;
    writer_.FailFor("save07.dat", c.step, c.after);
    const size_t boxes = boxes_.shown().size();
    EXPECT_FALSE(engine().SaveGame(7, true));
    // Healed before the slot is read back and before the next round, so each failure stays within
    // its own case.
    writer_.Heal();
    EXPECT_EQ(SlotBytes(7), previous);
    ASSERT_EQ(boxes_.shown().size(), boxes + 1);
    const std::string& text = boxes_.shown().back().text;
    EXPECT_NE(text.find("save07.dat"), std::string::npos) << text;
    EXPECT_NE(text.find("No space left on device"), std::string::npos) << text;
    EXPECT_EQ(StoredSetting("LastSaveSlot"), 3);
  }
}

TEST_F(SlotTest, ASaveFolderThatCannotBeMadeIsTold) {
  // A plain file takes the folder's name, so the folder cannot be made and the message has to give
  // the system's reason.
  dir_.Write("game/save", "a file where the folder goes");
  StartStory();
  EXPECT_FALSE(engine().SaveGame(1, true));
  ASSERT_FALSE(boxes_.shown().empty());
  EXPECT_NE(boxes_.shown().back().text.find("save: Not a directory"), std::string::npos)
      << boxes_.shown().back().text;
}

TEST_F(SlotTest, GameClearWritesTheGlobalData) {
  Start({{"main", "@gameclr\ntext\n\\\n"}});
  RunToStop();
  const std::string file = ReadFile(GameFile("save0.dat"));
  Result<GlobalFlags> global =
      DecodeGlobalFlags({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
  ASSERT_TRUE(global) << global.error();
  // No save is made here, so the command alone must have written the file, with scene flag 999
  // set.
  EXPECT_TRUE(global->scenes.Test(999));
}

}  // namespace
}  // namespace qe
