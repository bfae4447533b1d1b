#include "data/game_config.h"

#include <gtest/gtest.h>

#include "data/config_error.h"
#include "platform/window.h"
#include "text/message_page.h"

namespace qe {
namespace {

std::string Block(std::initializer_list<std::string_view> lines) {
  std::string block;
  for (std::string_view line : lines) {
    block += line;
    block += '\0';
  }
  return block;
}

GameConfig Read(std::initializer_list<std::string_view> lines) {
  return ReadGameConfig(Block(lines));
}

// The message of the ConfigError that reading the line as line 2 throws, checked to name the
// key and the line; empty when nothing is thrown.
std::string ErrorOf(std::string_view line, const std::string& key) {
  try {
    Read({"TITLE:t", line});
  } catch (const ConfigError& e) {
    EXPECT_EQ(e.key(), key) << line;
    EXPECT_EQ(e.lineNumber(), 2) << line;
    return e.what();
  }
  ADD_FAILURE() << line << " was accepted";
  return {};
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
    const char* reason;  // what the message says after the key
  };
  const Case cases[] = {
      {"TX_OFS_X:abc", "TX_OFS_X", "\"abc\" is not an integer"},
      {"TX_OFS_X:", "TX_OFS_X", "\"\" is not an integer"},
      {"TX_OFS_X:12,3", "TX_OFS_X", "\"12,3\" is not an integer"},
      {"TX_OFS_X:2147483648", "TX_OFS_X", "\"2147483648\" is not an integer"},
      {"TX_OFS_X:0x10", "TX_OFS_X", "\"0x10\" is not an integer"},
      {"CFG_AUTO:1,2,3", "CFG_AUTO", "field 4 of 4: missing"},
      {"CFG_AUTO:1,x,3,4", "CFG_AUTO", "field 2 of 4: \"x\" is not an integer"},
      {"CFG_AUTO:1,2,,4", "CFG_AUTO", "field 3 of 4: \"\" is not an integer"},
      {"cfg_vol1:5", "CFG_VOL1", "field 2 of 2: missing"},
      {"CFG_SOUND:1,2,3,4,5,6,7,8,9", "CFG_SOUND", "field 10 of 10: missing"},
      {"NAME:60,Over,FFF", "NAME", "field 1 of 3: entry number 60 is outside 0-59"},
      {"NAME:-1,Under,FFF", "NAME", "field 1 of 3: entry number -1 is outside 0-59"},
      {"NAME:x,Bad,FFF", "NAME", "field 1 of 3: \"x\" is not an integer"},
      {"NAME:2,Short,F8", "NAME", "field 3 of 3: \"F8\" is not a colour code"},
      {"NAME:2,Bad,FH0", "NAME", "field 3 of 3: \"FH0\" is not a colour code"},
  };
  for (const Case& c : cases) {
    std::string message = ErrorOf(c.line, c.key);
    EXPECT_NE(message.find(std::string("\"") + c.line + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(std::string(c.key) + ": " + c.reason), std::string::npos) << message;
  }
}

TEST(ReadGameConfig, NumbersOutsideTheirRangeStop) {
  struct Case {
    const char* line;
    const char* key;
    const char* reason;
  };
  const Case cases[] = {
      // Values whose products and sums would leave 32 bits in the text layout.
      {"TX_PITCH_X:2147483647", "TX_PITCH_X", "2147483647 is outside 0 to 800"},
      {"TX_PITCH_Y:-2147483648", "TX_PITCH_Y", "-2147483648 is outside 0 to 600"},
      {"TX_OFS_X:2147483647", "TX_OFS_X", "2147483647 is outside -1600 to 2400"},
      {"TXW_OFS_X:-2147483647", "TXW_OFS_X", "-2147483647 is outside -1600 to 2400"},
      {"TXW_OFS_Y:2147483647", "TXW_OFS_Y", "2147483647 is outside -1200 to 1800"},
      // One past each kind of bound.
      {"TX_OFS_X:2401", "TX_OFS_X", "2401 is outside -1600 to 2400"},
      {"TX2_OFS_Y:-1201", "TX2_OFS_Y", "-1201 is outside -1200 to 1800"},
      {"TXW_SIZE_X:801", "TXW_SIZE_X", "801 is outside 0 to 800"},
      {"NP_SZ_Y:-1", "NP_SZ_Y", "-1 is outside 0 to 600"},
      {"TXW_COLOR_G:256", "TXW_COLOR_G", "256 is outside 0 to 255"},
      {"TXW_ALPHA2:-1", "TXW_ALPHA2", "-1 is outside 0 to 255"},
      {"MOJI_MAX_X:97", "MOJI_MAX_X", "97 is outside 0 to 96"},
      {"MOJI_MAX2_Y:21", "MOJI_MAX2_Y", "21 is outside 0 to 20"},
      {"CLICK_WAIT_TIMING:31", "CLICK_WAIT_TIMING", "31 is outside 0 to 16"},
      {"CLICK_WAIT_PAT:-1", "CLICK_WAIT_PAT", "-1 is outside 0 to 256"},
      {"QED_GRA:4", "QED_GRA", "4 is outside 0 to 3"},
      {"QED_WAV:6", "QED_WAV", "6 is outside 0 to 5"},
      {"QED_ANIM:3", "QED_ANIM", "3 is outside 0 to 2"},
      {"VOLUME2:1", "VOLUME2", "1 is outside -10000 to 0"},
      {"VOLUME4:-10001", "VOLUME4", "-10001 is outside -10000 to 0"},
      {"FONT_SIZE:601", "FONT_SIZE", "601 is outside -600 to 600"},
      {"SELECT_Y_PITCH:-60", "SELECT_Y_PITCH", "-60 is outside 0 to 600"},
      // Keys of several fields name the field out of range.
      {"CFG_AUTO:10,20,99999,40", "CFG_AUTO", "field 3 of 4: 99999 is outside -1600 to 2400"},
      {"CFG_VOL_BAR:200,-5", "CFG_VOL_BAR", "field 2 of 2: -5 is outside 0 to 600"},
      {"CFG_HSE:30,30,0,0,0,0,0,0,0,0,0,1801", "CFG_HSE",
       "field 12 of 12: 1801 is outside -1200 to 1800"},
  };
  for (const Case& c : cases) {
    std::string message = ErrorOf(c.line, c.key);
    EXPECT_NE(message.find(std::string(c.key) + ": " + c.reason), std::string::npos) << message;
  }
}

TEST(ReadGameConfig, ValuesAtTheEdgesOfTheirRangeAreKept) {
  GameConfig c = Read({
      "TX_OFS_X:-1600",  // far off screen to the left
      "TXW_OFS_Y:1800",  // far below
      "TX_PITCH_X:800",
      "MOJI_MAX_X:96",
      "MOJI_MAX_Y:20",
      "QED_GRA:3",
      "QED_WAV:5",
      "VOLUME1:-10000",
      "VOLUME2:0",
      "FONT_SIZE:-24",
      "CLICK_WAIT_TIMING:16",
      "CFG_SOUND:800,600,-1600,-1200,2400,1800,0,0,1,1",
  });
  EXPECT_EQ(c.TX_OFS_X, -1600);
  EXPECT_EQ(c.TXW_OFS_Y, 1800);
  EXPECT_EQ(c.TX_PITCH_X, 800);
  EXPECT_EQ(c.MOJI_MAX_X, 96);
  EXPECT_EQ(c.MOJI_MAX_Y, 20);
  EXPECT_EQ(c.QED_GRA, 3);
  EXPECT_EQ(c.QED_WAV, 5);
  EXPECT_EQ(c.VOLUME1, -10000);
  EXPECT_EQ(c.FONT_SIZE, -24);
  EXPECT_EQ(c.CLICK_WAIT_TIMING, 16);
  EXPECT_EQ(c.CFG_SOUND, (std::array<int32_t, 10>{800, 600, -1600, -1200, 2400, 1800, 0, 0, 1, 1}));
}

// The ranges keep the text inside the page and every cell position inside 32 bits, however
// the block combines them.
TEST(ConfigKeyRanges, KeepTheTextLayoutInBounds) {
  auto max = [](const char* key) { return ConfigKeyRanges(key).front().max; };
  auto min = [](const char* key) { return ConfigKeyRanges(key).front().min; };
  EXPECT_LE(max("MOJI_MAX_Y"), kPageLines);
  EXPECT_LE(max("MOJI_MAX2_Y"), kPageLines);
  EXPECT_LE(max("MOJI_MAX_X") + 4, kPageColumns);
  EXPECT_LE(max("MOJI_MAX2_X") + 4, kPageColumns);
  // A cell at the far corner of the page in normal mode, from the extremes of each term.
  const int64_t far = int64_t{kPageColumns} * std::max(max("TX_PITCH_X"), max("TX_PITCH_Y")) +
                      std::max(max("TXW_OFS_X"), max("TXW_OFS_Y")) +
                      std::max(max("TX_OFS_X"), max("TX_OFS_Y"));
  const int64_t near = int64_t{kPageColumns} * std::min(min("TX_PITCH_X"), min("TX_PITCH_Y")) +
                       std::min(min("TXW_OFS_X"), min("TXW_OFS_Y")) +
                       std::min(min("TX_OFS_X"), min("TX_OFS_Y"));
  EXPECT_LT(far, int64_t{1} << 20);
  EXPECT_GT(near, -(int64_t{1} << 20));
  // Text keys and unknown keys have no range; each config-screen field has one.
  EXPECT_TRUE(ConfigKeyRanges("TITLE").empty());
  EXPECT_TRUE(ConfigKeyRanges("NO_SUCH_KEY").empty());
  EXPECT_EQ(ConfigKeyRanges("CFG_RIGHT_CLICK").size(), 12u);
}

TEST(ReadGameConfig, MessagesShowInvisibleBytes) {
  struct Case {
    std::string line;
    const char* key;
    std::string shown;  // the line as the message shows it
  };
  const Case cases[] = {
      {"TXW_ALPHA2:\x7f"
       "92",
       "TXW_ALPHA2", "TXW_ALPHA2:\\x7F92"},
      {"TXW_ALPHA:1\t2", "TXW_ALPHA", "TXW_ALPHA:1\\x092"},
      {"TX_OFS_X:\x1b[31m", "TX_OFS_X", "TX_OFS_X:\\x1B[31m"},
      {"TX_OFS_X:\xff\xfe", "TX_OFS_X", "TX_OFS_X:\\xFF\\xFE"},
      {"TX_OFS_X:\x80\xa0", "TX_OFS_X", "TX_OFS_X:\\x80\\xA0"},
      // A lead byte without its second byte, before an ASCII control and at the end.
      {"TX_OFS_X:\x82\x0a"
       "1\x82",
       "TX_OFS_X", "TX_OFS_X:\\x82\\x0A1\\x82"},
      // CP932 characters, double-byte and half-width katakana, show as they are.
      {"TX_OFS_X:\x88\xa2\xb1", "TX_OFS_X", "TX_OFS_X:\x88\xa2\xb1"},
      {"CFG_AUTO:1,2,3,\x7f", "CFG_AUTO", "CFG_AUTO:1,2,3,\\x7F"},
  };
  for (const Case& c : cases) {
    std::string message = ErrorOf(c.line, c.key);
    EXPECT_NE(message.find("\"" + c.shown + "\""), std::string::npos) << message;
    for (unsigned char b : message) {
      EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "raw byte " << int{b} << " in " << message;
    }
  }
  // The value quoted in the reason is escaped too.
  EXPECT_NE(ErrorOf("CFG_AUTO:1,2,3,\x7f", "CFG_AUTO").find("field 4 of 4: \"\\x7F\""),
            std::string::npos);
}

TEST(ReadGameConfig, ReadsTheBlockUpToItsEnd) {
  // The last line may lack its NUL; an empty block sets nothing.
  EXPECT_EQ(ReadGameConfig("TX_OFS_X:5").TX_OFS_X, 5);
  EXPECT_EQ(ReadGameConfig(std::string_view("TX_OFS_X:5\0TX_OFS_Y:6", 21)).TX_OFS_Y, 6);
  EXPECT_EQ(ReadGameConfig("").TITLE, "");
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
