#include "data/game_config.h"

#include <gtest/gtest.h>

#include "data/config_error.h"
#include "script/script_store.h"

namespace qe {
namespace {

GameConfig Read(std::initializer_list<std::string_view> lines) {
  std::string script;
  for (std::string_view line : lines) {
    script += line;
    script += '\0';
  }
  ScriptStore store;
  EXPECT_EQ(StoreScriptEntry(store, kAuxScript, NegateScriptBytes(script)), StoreResult::kStored);
  return ReadGameConfig(store);
}

TEST(ReadGameConfig, KeysValuesAndLineRules) {
  GameConfig c = Read({
      "tx_ofs_x:12",           // keys are case-insensitive
      "TX_OFS_Y :7",           // the key ends in a space: not a key
      "TITLE:Demo: part one",  // text after the first colon, unchanged
      "MAKER_REG:Software\\Maker\\Demo",
      "TXW_SIZE_X: 800 ",  // blanks around a number
      "TXW_SIZE_Y:100",
      "TXW_SIZE_Y:150",  // the last one wins
      "NO_SUCH_KEY:abc",
      "no colon here",
      "",
      "; TXW_ALPHA:x",
      "*TXW_ALPHA:x",
      "CFG_AUTO:1,2:3,4,5",  // split at "," and ":", extra fields ignored
      "CFG_GRA:sys_cfg1,sys_cfg2",
      "end",
      "FONT_SIZE:-3",
      "END",
      "MOJI_MAX_X:40",
      "FONT_NAME:x:y",
  });
  EXPECT_EQ(c.TX_OFS_X, 12);
  EXPECT_EQ(c.TX_OFS_Y, 0);
  EXPECT_EQ(c.TITLE, "Demo: part one");
  EXPECT_EQ(c.MAKER_REG, "Software\\Maker\\Demo");
  EXPECT_EQ(c.TXW_SIZE_X, 800);
  EXPECT_EQ(c.TXW_SIZE_Y, 150);
  EXPECT_EQ(c.TXW_ALPHA, 0);
  EXPECT_EQ(c.CFG_AUTO, (ConfigRect{1, 2, 3, 4}));
  EXPECT_EQ(c.CFG_GRA[0], "sys_cfg1");
  EXPECT_EQ(c.CFG_GRA[1], "sys_cfg2");
  EXPECT_EQ(c.FONT_SIZE, -3);  // "end" is not the end
  EXPECT_EQ(c.MOJI_MAX_X, 0);  // "END" is
  EXPECT_EQ(c.FONT_NAME, "");
}

TEST(ReadGameConfig, SpeakerNames) {
  GameConfig c = Read({
      "NAME:3,\x88\xa2,F80",  // a CP932 name
      "NAME:0:Plain",         // no colour code: white
      "NAME:59,Both,gg0",
      "NAME: 7 ,Spaced, 0G9 ",
  });
  EXPECT_TRUE(c.NAME[3].defined);
  EXPECT_EQ(c.NAME[3].name, "\x88\xa2");
  EXPECT_EQ(c.NAME[3].colour, 33008);  // red 240, green 128, blue 0
  EXPECT_EQ(c.NAME[0].name, "Plain");
  EXPECT_EQ(c.NAME[0].colour, 16777215);
  EXPECT_EQ(c.NAME[59].colour, 255 + 256 * 255);
  EXPECT_EQ(c.NAME[7].colour, 0 + 256 * 255 + 65536 * 144);
  EXPECT_FALSE(c.NAME[1].defined);
  EXPECT_EQ(c.NAME[1].colour, 0);
}

TEST(ReadGameConfig, BadNumbersStopWithTheKeyAndLine) {
  struct Case {
    const char* line;
    const char* key;
  };
  const Case cases[] = {
      {"TX_OFS_X:abc", "TX_OFS_X"},
      {"TX_OFS_X:", "TX_OFS_X"},
      {"TX_OFS_X:12,3", "TX_OFS_X"},
      {"TX_OFS_X:2147483648", "TX_OFS_X"},
      {"TX_OFS_X:0x10", "TX_OFS_X"},
      {"CFG_AUTO:1,2,3", "CFG_AUTO"},  // the missing fourth field is empty
      {"cfg_vol1:5", "CFG_VOL1"},
      {"NAME:60,Over,FFF", "NAME"},
      {"NAME:-1,Under,FFF", "NAME"},
      {"NAME:x,Bad,FFF", "NAME"},
      {"NAME:2,Short,F8", "NAME"},
      {"NAME:2,Bad,FH0", "NAME"},
  };
  for (const Case& c : cases) {
    try {
      Read({"TITLE:t", c.line});
      ADD_FAILURE() << c.line << " was accepted";
    } catch (const ConfigError& e) {
      EXPECT_EQ(e.key(), c.key) << c.line;
      EXPECT_EQ(e.lineNumber(), 2) << c.line;
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
  }
}

TEST(ParseConfigInteger, AcceptsSignedDecimalWithBlanks) {
  struct Case {
    const char* text;
    std::optional<int32_t> want;
  };
  const Case cases[] = {
      {"0", 0},
      {" 12\t", 12},
      {"-5", -5},
      {"+7", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"1 2", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseConfigInteger(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace qe
