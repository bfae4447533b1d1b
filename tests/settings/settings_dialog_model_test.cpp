// The settings dialog's logic without a window: each change stores its setting and does what
// the control stands for, values are clamped to their controls, hidden controls take nothing,
// "Default" brings back the designed window colour, and the font list keeps the Japanese
// families.
#include "settings/settings_dialog_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/cp932.h"

namespace qe {
namespace {

// Every hook call written down, in order.
class RecordingHooks : public SettingsDialogHooks {
 public:
  // Name and value are joined by single spaces, with the value last, so a test can compare whole
  // strings or cut the value off after the last space.
  void Store(const std::string& name, int32_t value) override {
    calls.push_back("store " + name + " " + std::to_string(value));
  }
  void StoreFontName(const std::string& name) override { calls.push_back("font " + name); }
  void RebuildGlyphCache() override { calls.push_back("glyphs"); }
  void ApplyVolumes() override { calls.push_back("volumes"); }
  void RestartMusic() override { calls.push_back("music"); }
  void PlayVoiceTest() override { calls.push_back("voice"); }
  std::vector<std::string> calls;
};

// Builds a model over the caller's hooks, so the hooks are declared first in each test and outlive
// it. A hidden set passed in replaces the default one instead of adding to it. The last four
// numbers are the red, green, blue and opacity that PressDefault stores.
SettingsDialogModel MakeModel(RecordingHooks& hooks, std::map<std::string, int32_t> initial = {},
                              std::set<std::string> hidden = {"CV2", "TXBG_A2"}) {
  return SettingsDialogModel(hooks, initial, std::move(hidden), {Sjis("IPAゴシック")},
                             Sjis("IPAゴシック"), {10, 20, 30, 140});
}

TEST(SettingsDialogModelTest, EachChangeStoresItsClampedValueAndDoesWhatItsControlDoes) {
  struct Case {
    const char* name;
    int32_t value;
    std::vector<std::string> calls;
    bool textChanged;
  };
  // The expected calls are compared in order, so the store has to come before the rebuild, volume
  // or music call that follows it. Font size is held to 18-23: 30 becomes 23 and -5 becomes 18.
  // The largest int32 must also end at 23, so arithmetic done before the clamp must not overflow.
  // TXBG_G counts as a text change yet rebuilds no glyphs.
  const Case cases[] = {
      {"RC_MODE", 3, {"store RC_MODE 3"}, false},
      {"RC_MODE", 9, {"store RC_MODE 4"}, false},
      {"SMode", 1, {"store SMode 1"}, false},
      {"Seen", 0, {"store Seen 0"}, false},
      {"FONTSIZE", 30, {"store FONTSIZE 23", "glyphs"}, true},
      {"FONTSIZE", -5, {"store FONTSIZE 18", "glyphs"}, true},
      {"FONTSIZE", 2147483647, {"store FONTSIZE 23", "glyphs"}, true},
      {"FONTBold", 1, {"store FONTBold 1", "glyphs"}, true},
      {"FONTAA", 1, {"store FONTAA 1", "glyphs"}, true},
      {"TXBG_G", 300, {"store TXBG_G 255"}, true},
      {"Vol1", -4000, {"store Vol1 -3000", "volumes"}, false},
      {"master", -1200, {"store master -1200", "volumes"}, false},
      {"BGM_ENA", 0, {"store BGM_ENA 0", "music"}, false},
      {"V201", 2, {"store V201 2"}, false},
      {"CONFIG_MODE", 1, {"store CONFIG_MODE 1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
    // Fresh hooks and a fresh model for each case, since the recorded calls and the text-changed
    // flag would otherwise carry over from the case before.
    RecordingHooks hooks;
    SettingsDialogModel model = MakeModel(hooks);
    EXPECT_TRUE(model.Change(c.name, c.value));
    EXPECT_EQ(hooks.calls, c.calls);
    EXPECT_EQ(model.textSettingsChanged(), c.textChanged);
    // The view shows what was stored.
    const std::string stored = c.calls.front();
    // The text after the last space is the stored value: "store Vol1 -3000" gives "-3000".
    EXPECT_EQ(std::to_string(*model.View().Value(c.name)), stored.substr(stored.rfind(' ') + 1));
  }
}

TEST(SettingsDialogModelTest, HiddenAndUnknownControlsTakeNothing) {
  RecordingHooks hooks;
  // CONFIG_MODE takes changes under the default hidden set, so its refusal here comes from hiding
  // alone. Vol4 and "nothing" are not in the set and are refused as unknown names.
  SettingsDialogModel model = MakeModel(hooks, {}, {"CV2", "TXBG_A2", "CONFIG_MODE"});
  for (const char* name : {"CV2", "TXBG_A2", "CONFIG_MODE", "Vol4", "nothing"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(model.Change(name, 1));
    EXPECT_FALSE(model.View().Value(name));
  }
  EXPECT_TRUE(hooks.calls.empty());
  // A visible control has a value even though the initial map is empty.
  EXPECT_TRUE(model.View().Value("Vol1"));
}

TEST(SettingsDialogModelTest, OpeningClampsStoredValuesAndNothingIsStoredUntilAChange) {
  RecordingHooks hooks;
  SettingsDialogModel model = MakeModel(
      hooks, {{"FONTSIZE", 40}, {"RC_MODE", -2}, {"Vol3", 500}, {"TXBG_R", 77}, {"TXBG_B", 999}});
  EXPECT_EQ(model.View().Value("FONTSIZE"), 23);
  EXPECT_EQ(model.View().Value("RC_MODE"), 0);
  EXPECT_EQ(model.View().Value("Vol3"), 0);
  // TXBG_G was not given and reads as 0, while the blue of 999 is held to 255.
  EXPECT_EQ(model.View().swatch, (TextRgb{77, 0, 255}));
  // The clamped values stay in the model: opening with a font size of 40 shows 23 but writes
  // nothing back.
  EXPECT_TRUE(hooks.calls.empty());
  EXPECT_FALSE(model.textSettingsChanged());
}

TEST(SettingsDialogModelTest, DefaultStoresTheDesignedColourAndOpacity) {
  RecordingHooks hooks;
  SettingsDialogModel model = MakeModel(hooks, {{"TXBG_R", 200}, {"TXBG_A", 5}});
  model.PressDefault();
  // All four values are stored, including green and blue, which had no initial value. No glyph
  // rebuild follows.
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"store TXBG_R 10", "store TXBG_G 20",
                                                   "store TXBG_B 30", "store TXBG_A 140"}));
  EXPECT_EQ(model.View().swatch, (TextRgb{10, 20, 30}));
  EXPECT_EQ(model.View().Value("TXBG_A"), 140);
  EXPECT_TRUE(model.textSettingsChanged());
}

TEST(SettingsDialogModelTest, AFontChoiceStoresTheNameAndRebuildsTheGlyphs) {
  RecordingHooks hooks;
  SettingsDialogModel model = MakeModel(hooks);
  // This name is not in the font list given to MakeModel, so the model takes a choice without
  // checking it against that list.
  model.ChooseFont(Sjis("IPA明朝"));
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"font " + Sjis("IPA明朝"), "glyphs"}));
  EXPECT_EQ(model.View().fontName, Sjis("IPA明朝"));
  EXPECT_TRUE(model.textSettingsChanged());
  model.PressVoiceTest();
  EXPECT_EQ(hooks.calls.back(), "voice");
}

TEST(SettingsDialogModelTest, TheFontListKeepsJapaneseNamesThatDoNotStartWithAnAt) {
  // "DejaVu Sans" and "IPAGothic" drop out for having no Japanese characters, the second name for
  // its leading @ alone. The two left keep their order.
  const std::vector<std::string> installed = {"DejaVu Sans", Sjis("@IPAゴシック"),
                                              Sjis("IPAゴシック"), "IPAGothic", Sjis("IPA明朝")};
  EXPECT_EQ(DialogFontList(installed),
            (std::vector<std::string>{Sjis("IPAゴシック"), Sjis("IPA明朝")}));
}

}  // namespace
}  // namespace qe
