// qe save show: a slot file as JSON, and the problem of a damaged one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/cp932.h"
#include "save/save_file.h"
#include "tests/save/save_samples.h"
#include "tests/tools/qe_command.h"

namespace qe {
namespace {

using testing::Quote;
using testing::RunQe;
using testing::TempDir;

// The range constructor copies by length, so zero bytes inside the slot survive.
std::string Bytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

// Starts from the sample, whose call depth, return positions and resume position are kept, and
// replaces what the JSON test compares exactly.
std::unique_ptr<SaveData> Slot() {
  auto d = testing::SampleSaveData();
  d->header = "2026/05/06 07:08:09  " + Sjis("第三章");
  d->comment = Sjis("メモ");
  // The sample's drawn values would nearly all be listed in the JSON; with zeros, just the entries
  // set here remain to compare.
  d->variables.fill(0);
  d->variables[1] = 5;
  d->systemVariables.fill(0);
  d->systemVariables[150] = 1;
  d->flagsF.ClearAll();
  d->flagsF.Set(10);
  d->flagsT.ClearAll();
  d->readMarks.ClearAll();
  d->readMarks.Set(80000);
  d->names.currentScript = "chapter";
  d->names.callScripts[0] = "main";
  d->names.callScripts[1] = "intro";
  // The copy below writes no terminator, so the zeros left by this fill end the text.
  for (auto& line : d->chars) line.fill(0);
  const std::string text = Sjis("本文");
  std::copy(text.begin(), text.end(), d->chars[1].begin());
  return d;
}

TEST(SaveTool, ShowsASlotAsJson) {
  TempDir dir;
  const std::string path = dir.Write("save01.dat", Bytes(EncodeSaveFile(*Slot())));
  const testing::QeResult r = RunQe("save show " + Quote(path));
  // Stops here on failure, because parsing output that is not JSON would throw and hide the
  // command's own message.
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  // The slot holds the text as Shift-JIS bytes, while the JSON must give it back as UTF-8.
  EXPECT_EQ(j["header"], "2026/05/06 07:08:09  第三章");
  EXPECT_EQ(j["comment"], "メモ");
  EXPECT_EQ(j["script"]["current"], "chapter");
  EXPECT_EQ(j["script"]["resume"], 520);
  EXPECT_EQ(j["script"]["callStack"][1]["name"], "intro");
  // The 80 is the sample's second return position, paired with the second script name.
  EXPECT_EQ(j["script"]["callStack"][1]["pos"], 80);
  EXPECT_EQ(j["variables"], nlohmann::json({{"V001", 5}, {"S150", 1}}));
  EXPECT_EQ(j["flags"]["F"], nlohmann::json::array({10}));
  // An empty array is expected; a default json value would be null and not compare equal.
  EXPECT_EQ(j["flags"]["T"], nlohmann::json::array());
  EXPECT_EQ(j["flags"]["readMarks"], nlohmann::json::array({80000}));
  EXPECT_EQ(j["page"][1], "本文");
  EXPECT_FALSE(j.contains("problem"));
}

// Covers two kinds of damage: a file of the wrong length is refused with a message on the error
// stream, while a file of the right length with a bad state is still printed as JSON, with a
// problem entry and status 1.
TEST(SaveTool, TellsWhatIsWrongWithADamagedSlot) {
  TempDir dir;
  std::vector<uint8_t> file = EncodeSaveFile(*Slot());
  file.resize(1000);
  const std::string short_path = dir.Write("short.dat", Bytes(file));
  const testing::QeResult short_result = RunQe("save show " + Quote(short_path));
  EXPECT_EQ(short_result.status, 1);
  EXPECT_NE(short_result.err.find("1000 bytes, not 220738"), std::string::npos) << short_result.err;

  auto deep = Slot();
  // One more than the nine call stack entries the JSON shows, so the list must stop at 9 while the
  // problem names the depth of 10.
  deep->state[kStateCallDepth] = 10;
  const std::string deep_path = dir.Write("deep.dat", Bytes(EncodeSaveFile(*deep)));
  const testing::QeResult deep_result = RunQe("save show " + Quote(deep_path));
  EXPECT_EQ(deep_result.status, 1);
  const nlohmann::json j = nlohmann::json::parse(deep_result.out);
  EXPECT_NE(j["problem"].get<std::string>().find("call depth 10"), std::string::npos);
  EXPECT_EQ(j["script"]["callStack"].size(), 9u);
}

}  // namespace
}  // namespace qe
