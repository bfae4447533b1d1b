// The demo game's configuration block must parse and describe a layout the engine can show.
#include <gtest/gtest.h>

#include "data/game_config.h"
#include "platform/cp932.h"
#include "platform/ini_settings_store.h"
#include "script/script_store.h"
#include "settings/quick_buttons.h"
#include "tests/support/temp_dir.h"

namespace qe {
namespace {

TEST(DemoConfig, ParsesToALayoutThatFitsTheScene) {
  std::string source = testing::ReadFile(QE_SOURCE_DIR "/demo/scripts/_config.s");
  ASSERT_FALSE(source.empty());
  std::string cp932;
  ASSERT_TRUE(Utf8ToCp932(source, &cp932));
  std::string script;
  for (char c : cp932) {
    if (c != '\r') script += c == '\n' ? '\0' : c;
  }
  ScriptStore store;
  ASSERT_EQ(StoreScriptEntry(store, kAuxScript, NegateScriptBytes(script)), StoreResult::kStored);
  GameConfig c = ReadGameConfig(store.aux.Loaded());  // as start-up reads it

  EXPECT_FALSE(c.TITLE.empty());
  EXPECT_TRUE(SettingsFileForKeyPath(c.MAKER_REG).has_value());
  EXPECT_FALSE(c.GAME_ID.empty());
  // Message window inside the scene, name plate inside the window.
  EXPECT_LE(c.TXW_OFS_X + c.TXW_SIZE_X, 800);
  EXPECT_LE(c.TXW_OFS_Y + c.TXW_SIZE_Y, 600);
  EXPECT_GE(c.NP_OFS_X, c.TXW_OFS_X);
  EXPECT_GE(c.NP_OFS_Y, c.TXW_OFS_Y);
  EXPECT_LE(c.NP_OFS_X + c.NP_SZ_X, c.TXW_OFS_X + c.TXW_SIZE_X);
  EXPECT_LE(c.NP_OFS_Y + c.NP_SZ_Y, c.TXW_OFS_Y + c.TXW_SIZE_Y);
  // The page holds 20 rows of 100 bytes; a backlog line 69.
  EXPECT_LE(c.MOJI_MAX_Y, 20);
  EXPECT_LE(c.MOJI_MAX_X + 4, 100);
  EXPECT_LE(c.MOJI_MAX_X + 2, 69);
  EXPECT_LE(c.MOJI_MAX2_Y, 20);
  EXPECT_LE(c.MOJI_MAX2_X + 2, 69);
  // The last text row and column stay inside the window and the scene.
  EXPECT_LE(c.TXW_OFS_Y + c.TX_OFS_Y + (c.MOJI_MAX_Y - 1) * c.TX_PITCH_Y + c.TX_PITCH_Y,
            c.TXW_OFS_Y + c.TXW_SIZE_Y);
  EXPECT_LE(c.TXW_OFS_X + c.TX_OFS_X + (c.MOJI_MAX_X + 2) * c.TX_PITCH_X, 800);
  EXPECT_LE(c.TX2_OFS_Y + c.MOJI_MAX2_Y * c.TX2_PITCH_Y, 600);
  EXPECT_LE(c.TX2_OFS_X + (c.MOJI_MAX2_X + 2) * c.TX2_PITCH_X, 800);
  // The quick-button column lies wholly inside the window, and the text, with the two columns
  // a hanging character may take past the wrap column, ends left of the hide button.
  EXPECT_LE(kQuickColumn.x + kQuickColumn.width, c.TXW_SIZE_X);
  EXPECT_LE(kQuickColumn.y + kQuickColumn.height, c.TXW_SIZE_Y);
  EXPECT_LE(kHideButton.y + kHideButton.height, c.TXW_SIZE_Y);
  EXPECT_LE(c.TX_OFS_X + (c.MOJI_MAX_X + 2) * c.TX_PITCH_X, kHideButton.x);
  EXPECT_LE(c.CLICK_WAIT_OFS_X + c.CLICK_WAIT_SIZE_X, 800);
  EXPECT_LE(c.CLICK_WAIT_OFS_Y + c.CLICK_WAIT_SIZE_Y, 600);
  EXPECT_GT(c.CLICK_WAIT_PAT, 0);
  int named = 0;
  for (const SpeakerName& n : c.NAME) named += n.defined ? 1 : 0;
  EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace qe
