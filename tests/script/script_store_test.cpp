/*
 * Checks how a script gets into the store and how it is searched there. Negated bytes go in
 * through LoadScriptWithHooks or StoreScriptEntry, which leave plain NUL-ended lines in the main
 * or auxiliary script, and the line reader and the searches then work on offsets into those bytes.
 * RecordingHooks hands out the archive entries and logs the loader's callbacks in one list, so
 * that their order can be compared. The label index of a loaded script is held against a plain
 * scan from the top, on fixed lines and on random ones.
 */
#include "script/script_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "script/line_class.h"

namespace qe {
namespace {

using ::testing::ElementsAre;

// Joins lines into script text, each ended by its NUL.
std::string Script(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) {
    out += line;
    // Appending a char adds one zero byte; the literal "\0" would add nothing, since a C string
    // ends at its first NUL.
    out += '\0';
  }
  return out;
}

// Archive stand-in that records the order of the load's side effects.
class RecordingHooks : public ScriptLoadHooks {
 public:
  // The loader asks with the folded name, so a key in lower case would not be found.
  std::map<std::string, std::string> entries;  // upper-cased name -> stored bytes
  // One list for all five callbacks, so a test can compare their order and not just whether they
  // ran.
  std::vector<std::string> calls;

  void MarkSceneVisited(const std::string& n) override { calls.push_back("scene " + n); }
  void CancelTextExpansion() override { calls.push_back("cancel"); }
  std::optional<std::string> ReadScriptEntry(const std::string& n) override {
    calls.push_back("read " + n);
    auto it = entries.find(n);
    // A missing entry makes the load return 0 and ends the callbacks right after this read.
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
  void ScriptEntered(const std::string& n) override { calls.push_back("entered " + n); }
  void MainScriptLoaded() override { calls.push_back("main loaded"); }
};

TEST(LoadScript, UndoesTheNegationAndRunsTheSideEffectsInOrder) {
  ScriptStore store;
  RecordingHooks hooks;
  // 0xD6 is 214, and 256 - 214 = 42 is '*'; the NUL is its own negative. The explicit length 2
  // keeps that NUL in the string.
  hooks.entries["START"] = std::string("\xD6\x00", 2);
  // A position left over from an earlier script has to go back to 0, or the new script would be
  // entered at byte 7.
  store.main.pos = 7;

  EXPECT_EQ(LoadScriptWithHooks(store, hooks, "start", kMainScript), 1);
  EXPECT_EQ(std::string(store.main.Loaded()), std::string("*\0", 2));
  EXPECT_EQ(store.main.pos, 0);
  EXPECT_EQ(store.lastLoadedName, "START");
  EXPECT_THAT(hooks.calls,
              ElementsAre("scene START", "cancel", "read START", "entered START", "main loaded"));
}

TEST(LoadScript, AuxiliaryLoadLeavesTheMainScriptAlone) {
  ScriptStore store;
  RecordingHooks hooks;
  hooks.entries["_CONFIG"] = NegateScriptBytes(Script({"TITLE:x"}));
  // A marker value: an auxiliary load must not replace the name of the last main script.
  store.lastLoadedName = "MAIN";

  EXPECT_EQ(LoadScriptWithHooks(store, hooks, "_config", kAuxScript), 1);
  EXPECT_EQ(std::string(store.aux.Loaded()), Script({"TITLE:x"}));
  EXPECT_EQ(store.main.size, 0);
  EXPECT_EQ(store.lastLoadedName, "MAIN");
  // With this call last, "main loaded" was not sent; it belongs to loads into the main script.
  EXPECT_EQ(hooks.calls.back(), "entered _CONFIG");
}

TEST(LoadScript, OtherTargetsOnlyRunTheSideEffects) {
  ScriptStore store;
  RecordingHooks hooks;
  hooks.entries["A"] = NegateScriptBytes(Script({"x"}));
  // Target 0 is neither script. The entry is still read and the load reports 1, but its bytes are
  // stored nowhere and no name is remembered.
  EXPECT_EQ(LoadScriptWithHooks(store, hooks, "a", 0), 1);
  EXPECT_EQ(store.main.size, 0);
  EXPECT_EQ(store.aux.size, 0);
  EXPECT_EQ(store.lastLoadedName, "");
  EXPECT_EQ(hooks.calls.back(), "entered A");
}

TEST(LoadScript, RefusedLoadsChangeNothingButTheSceneMark) {
  ScriptStore store;
  RecordingHooks hooks;
  hooks.entries["HUGE"] = std::string(kScriptBufferBytes, '\x01');  // no room for the NUL
  // An entry does exist under this 30-character name, so the refusal below comes from the name and
  // not from a failed read.
  hooks.entries[std::string(30, 'N')] = NegateScriptBytes(Script({"x"}));
  // The setup has hooks of its own, so its calls do not show up in the lists checked below.
  RecordingHooks setup;
  setup.entries["OLD"] = NegateScriptBytes(Script({"old"}));
  ASSERT_EQ(LoadScriptWithHooks(store, setup, "old", kMainScript), 1);

  EXPECT_EQ(LoadScriptWithHooks(store, hooks, "missing", kMainScript), 0);
  // The scene mark and the cancel come before the read, so they have already happened when the
  // load fails.
  EXPECT_THAT(hooks.calls, ElementsAre("scene MISSING", "cancel", "read MISSING"));
  hooks.calls.clear();
  EXPECT_EQ(LoadScriptWithHooks(store, hooks, "huge", kMainScript), 0);
  EXPECT_THAT(hooks.calls, ElementsAre("scene HUGE", "cancel", "read HUGE"));
  hooks.calls.clear();
  EXPECT_EQ(LoadScriptWithHooks(store, hooks, std::string(30, 'n'), kMainScript), 0);
  // The long name is turned down before the first callback, so not even the scene is marked.
  EXPECT_THAT(hooks.calls, ::testing::IsEmpty());

  // After three refusals the script loaded at the start is still there, bytes and name.
  EXPECT_EQ(std::string(store.main.Loaded()), Script({"old"}));
  EXPECT_EQ(store.lastLoadedName, "OLD");
}

TEST(StoreScriptEntry, TerminatesTheLastLineAndKeepsTheBound) {
  struct Case {
    std::string stored;
    StoreResult result;
    int32_t size;
  };
  // "a\0bc" is 4 bytes without a closing NUL, so one is added and the size is 5. A full buffer of
  // NULs already ends in one and fits as it is; kScriptBufferBytes - 1 other bytes just fit with
  // the added NUL, and one more does not. The refused rows show 3, the size of "ab" with its NUL
  // from the script stored before.
  const Case cases[] = {
      {NegateScriptBytes(std::string("a\0bc", 4)), StoreResult::kStored, 5},
      {"", StoreResult::kStored, 0},
      {std::string(kScriptBufferBytes, '\0'), StoreResult::kStored, kScriptBufferBytes},
      {std::string(kScriptBufferBytes - 1, '\x01'), StoreResult::kStored, kScriptBufferBytes},
      {std::string(kScriptBufferBytes, '\x01'), StoreResult::kTooLarge, 3},
      {std::string(kScriptBufferBytes + 1, '\0'), StoreResult::kTooLarge, 3},
  };
  for (const Case& c : cases) {
    ScriptStore store;
    ASSERT_EQ(StoreScriptEntry(store, kMainScript, NegateScriptBytes(Script({"ab"}))),
              StoreResult::kStored);
    // Moved off 0, so that the reset by a successful store can be seen.
    store.main.pos = 2;
    EXPECT_EQ(StoreScriptEntry(store, kMainScript, c.stored), c.result) << c.stored.size();
    EXPECT_EQ(store.main.size, c.size) << c.stored.size();
    if (c.result == StoreResult::kStored) {
      EXPECT_EQ(store.main.pos, 0);
      // An empty entry is stored with size 0 and gets no NUL, so there is no last byte to look at.
      if (c.size > 0) {
        EXPECT_EQ(store.main.Loaded().back(), '\0');
      }
    }
  }
  ScriptStore store;
  EXPECT_EQ(StoreScriptEntry(store, 3, "x"), StoreResult::kBadTarget);
}

// 0xB0 is 176, and 256 - 176 = 80 is 0x50. Applying the mapping twice gives the first bytes back,
// which is why the tests can use it to build the stored form that the loader undoes.
TEST(NegateScriptBytes, MapsEachByteToItsNegative) {
  EXPECT_EQ(NegateScriptBytes(std::string("\x00\xB0\xFF\x01", 4)),
            std::string("\x00\x50\x01\xFF", 4));
}

TEST(ReadAuxLine, ReadsEveryLineUpToTheLoadedSize) {
  ScriptStore store;
  // Stale bytes past the loaded size must never be read.
  StoreScriptEntry(store, kAuxScript, NegateScriptBytes(Script({"first", "", "second", "x"})));
  // The first script takes 16 bytes and this one 9, so a reader that ignored the size would run on
  // into the older lines.
  StoreScriptEntry(store, kAuxScript, NegateScriptBytes(Script({"one", "", "two"})));
  std::vector<std::string> lines;
  while (AuxLinesLeft(store)) lines.push_back(ReadAuxLine(store));
  EXPECT_THAT(lines, ElementsAre("one", "", "two"));
  // Past the end the reader returns "", the same as for a blank line, and the position stays at
  // the size. Only AuxLinesLeft tells the two apart.
  EXPECT_EQ(ReadAuxLine(store), "");
  EXPECT_EQ(store.aux.pos, store.aux.size);
}

TEST(FindLabel, FirstMatchFromTheTopWins) {
  // 0: "text:Here" (10 bytes), 10: ":here", 16: "after1", 23: ":HERE", 29: "after2"
  const std::string script = Script({"text:Here", ":here", "after1", ":HERE", "after2", ":last"});
  // The result is the offset of the line after the label: "text:Here" and its NUL take 10 bytes.
  EXPECT_EQ(FindLabel(script, "HERE"), 10);  // the text line ending in ":Here" comes first
  // "after1" is a whole line, but no colon stands before it. In the next check "her" fails because
  // a name has to reach up to the line's NUL.
  EXPECT_EQ(FindLabel(script, "after1"), -1);
  EXPECT_EQ(FindLabel(script, "her"), -1);
  // Nothing follows the last label, so the result is the script's size, one past its last byte. A
  // caller must not read there.
  EXPECT_EQ(FindLabel(script, "last"), static_cast<int32_t>(script.size()));

  const std::string labels = Script({":a", "1", ":b", "2", ":a", "3"});
  // Of the two ":a" lines the first wins: 2 bytes and the NUL give 3.
  EXPECT_EQ(FindLabel(labels, "a"), 3);
  EXPECT_EQ(FindLabel(labels, "B"), 8);
}

TEST(FindLabel, TrailBytesAreNotFolded) {
  // 0x83 0x63 and 0x83 0x43 are two different katakana; only ASCII letters fold.
  const std::string script = Script({":\x83\x63", "x"});
  EXPECT_EQ(FindLabel(script, "\x83\x43"), -1);
  EXPECT_EQ(FindLabel(script, "\x83\x63"), 4);
}

TEST(Searches, AreBoundedAndFindLineStarts) {
  // Offsets: 0 "{", 2 "text}", 8 "}", 10 "{:Sel1", 17 "a\x83}:sel1" (text with a trail byte
  // "}"), 26 "}:SEL1", 33 "{:sel2", 40 "}:sel2"
  const std::string script =
      Script({"{", "text}", "}", "{:Sel1", "a\x83}:sel1", "}:SEL1", "{:sel2", "}:sel2"});
  struct Case {
    const char* what;
    int32_t got;
    int32_t want;
  };
  // The first row passes over "text}", whose brace at 6 does not start a line. A search from
  // inside a line goes on at the next line, and a negative start counts as 0. FindBlockEnd ignores
  // the arguments from "(" on and wants the whole name, while FindBlockStart takes a prefix, so
  // "SEL" finds "{:Sel1" at 10. FindByte has no value for a miss: it returns the offset it started
  // from, which is also what a match there returns.
  const Case cases[] = {
      {"line start", FindLineStart(script, 0, '}'), 8},
      {"from inside a line", FindLineStart(script, 1, '{'), 10},
      {"from a line start", FindLineStart(script, 10, '{'), 10},
      {"no such line", FindLineStart(script, 41, '{'), kSearchNotFound},
      {"negative from", FindLineStart(script, -5, '{'), 0},
      {"block end", FindBlockEnd(script, 0, "sel1"), 26},
      {"block end with arguments", FindBlockEnd(script, 0, "Sel1(3,4)"), 26},
      {"block end is exact", FindBlockEnd(script, 0, "sel"), kSearchNotFound},
      {"block end after from", FindBlockEnd(script, 27, "sel1"), kSearchNotFound},
      {"block start prefix", FindBlockStart(script, 0, "SEL"), 10},
      {"block start from", FindBlockStart(script, 11, "sel"), 33},
      {"block start longer name", FindBlockStart(script, 0, "sel10"), kSearchNotFound},
      {"byte", FindByte(script, 2, '}'), 6},
      {"byte at from", FindByte(script, 6, '}'), 6},
      {"no byte", FindByte(script, 2, '#'), 2},
      {"past the end", FindByte(script, 999, '\0'), 999},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  // The bytes past a script's end are never looked at.
  EXPECT_EQ(FindLineStart(std::string_view(script).substr(0, 8), 0, '}'), kSearchNotFound);
  // Cut to 27 bytes, the view ends with the "}" at 26, so the name that would match lies outside
  // it.
  EXPECT_EQ(FindBlockEnd(std::string_view(script).substr(0, 27), 0, "sel1"), kSearchNotFound);
  EXPECT_EQ(FindLabel(std::string_view(":ab", 2), "ab"), -1);
}

TEST(ClassifyLine, ByFirstByte) {
  struct Case {
    std::string_view line;
    LineClass want;
  };
  // The first byte decides, except after "{", where a colon makes the block a named one. "}" and
  // "}:sel1" share a class, so the name of a block end has to be read separately.
  const Case cases[] = {
      {"", LineClass::kBlank},
      {"*gra bg1", LineClass::kCommand},
      {"@gra bg1", LineClass::kCommand},
      {"!V001=1", LineClass::kAssignment},
      {":start", LineClass::kLabel},
      {"; note", LineClass::kComment},
      {"{:sel1", LineClass::kNamedBlockStart},
      {"{", LineClass::kBlockStart},
      {"{x", LineClass::kBlockStart},
      {"}", LineClass::kBlockEnd},
      {"}:sel1", LineClass::kBlockEnd},
      {">Name", LineClass::kSpeaker},
      {"\\", LineClass::kPageStop},
      {"~", LineClass::kPageStopKeepVoice},
      {"=", LineClass::kClickStopRecord},
      {"+", LineClass::kPlainStop},
      {"Hello", LineClass::kText},
      {"\x82\xa0", LineClass::kText},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyLine(c.line), c.want) << c.line;
}

// The label index of a loaded main script answers exactly as a scan from the top does, for
// labels in text lines, repeated names, letter case, double-byte names and names that only
// collide under ASCII folding inside double-byte characters.
TEST(FindLabel, TheIndexAgreesWithAScanFromTheTop) {
  const std::vector<std::string> lines = {
      "text:Here",  ":here", "a:b:c", ":b:c", ":c",    ":\x83\x63", ":\x83\x43",
      "x:\x83\x61", ":",     "tail:", "::",   ":Top ", ":top",      "\x81\x40:y"};
  std::string script;
  for (const std::string& line : lines) script += line + '\0';
  ScriptStore store;
  ASSERT_EQ(StoreScriptEntry(store, kMainScript, NegateScriptBytes(script)), StoreResult::kStored);
  const char* names[] = {"HERE",     "here",     "b:c",      "c",    "B:C", "\x83\x63",
                         "\x83\x43", "\x83\x41", "\x83\x61", "",     ":",   "top",
                         "Top ",     "y",        "missing",  "a:b:c"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // The left call takes the loaded script and uses its index, the right one scans the plain
    // bytes. The scan is the reference here; its own results are pinned by the tests with written
    // offsets.
    EXPECT_EQ(FindLabel(store.main, name), FindLabel(script, name));
  }

  // Random scripts over a small alphabet, so that names repeat and collide often.
  std::mt19937 rng(7);
  // The last two bytes are 'a' and 'A' again. Any byte here, the colon included, can land behind
  // the lead byte 0x83, where it must not count as a letter or a label mark of its own.
  const std::string alphabet = "ab:AB\x83\x61\x41";
  for (int round = 0; round < 50; ++round) {
    std::vector<std::string> random_lines(40);
    for (std::string& line : random_lines) {
      // 0 to 5 bytes, so blank lines occur as well.
      const int length = static_cast<int>(rng() % 6);
      for (int i = 0; i < length; ++i) line += alphabet[rng() % alphabet.size()];
    }
    std::string random_script;
    for (const std::string& line : random_lines) random_script += line + '\0';
    // The same store takes every round's script, so index entries left from the round before would
    // show up as a mismatch.
    ASSERT_EQ(StoreScriptEntry(store, kMainScript, NegateScriptBytes(random_script)),
              StoreResult::kStored);
    for (int i = 0; i < 40; ++i) {
      std::string name;
      // 0 to 3 bytes: short names hit often, and the empty name is asked for too.
      const int length = static_cast<int>(rng() % 4);
      for (int k = 0; k < length; ++k) name += alphabet[rng() % alphabet.size()];
      // The seed is fixed, so a failing round and name come up again on the next run.
      ASSERT_EQ(FindLabel(store.main, name), FindLabel(random_script, name))
          << "round " << round << " name " << name;
    }
  }
}
}  // namespace
}  // namespace qe
