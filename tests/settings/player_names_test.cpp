// The name dialog's rules: which names are valid, and what "ＯＫ" and "デフォルト" do to the
// boxes and the names in memory.
#include "settings/name_entry/player_names.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"

namespace qe {
namespace {

TEST(IsValidPlayerName, OneToFourFullWidthCharacters) {
  struct Case {
    std::string name;
    bool valid;
  };
  const Case cases[] = {
      {Sjis("誠"), true},
      {Sjis("山田"), true},
      {Sjis("あいうえ"), true},     // four: the most
      {Sjis("ＡＢＣ"), true},       // full-width letters
      {Sjis("あいうえお"), false},  // five
      {"", false},
      {"a", false},                  // half-width
      {Sjis("山a"), false},          // a half-width letter after a full-width one
      {Sjis("ｱｲ"), false},           // half-width katakana are single bytes
      {"\x88", false},               // a lead byte alone
      {Sjis("山") + "\x88", false},  // cut in the middle of a character
      {"\x88\x20", false},           // a lead byte followed by no trail byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << Cp932ToPrintableUtf8(c.name);
  }
}

TEST(NameEntryController, OkTakesValidNamesAndRestoresRefusedOnes) {
  const PlayerNames defaults{Sjis("太郎"), Sjis("山田")};
  struct Case {
    const char* what;
    PlayerNames before;
    std::string given, surname;  // typed
    bool closes;
    PlayerNames boxes;  // shown afterwards
    PlayerNames names;  // in memory afterwards
  };
  const PlayerNames previous{Sjis("誠"), Sjis("伊藤")};
  const Case cases[] = {
      {"both valid",
       previous,
       Sjis("一郎"),
       Sjis("鈴木"),
       true,
       {Sjis("一郎"), Sjis("鈴木")},
       {Sjis("一郎"), Sjis("鈴木")}},
      {"five characters",
       previous,
       Sjis("あいうえお"),
       Sjis("鈴木"),
       false,
       {Sjis("誠"), Sjis("鈴木")},
       previous},
      {"a half-width letter",
       previous,
       "Ken",
       Sjis("鈴木"),
       false,
       {Sjis("誠"), Sjis("鈴木")},
       previous},
      {"an empty box", previous, "", Sjis("鈴木"), false, {Sjis("誠"), Sjis("鈴木")}, previous},
      {"the surname refused: the given name stays taken",
       previous,
       Sjis("一郎"),
       "x",
       false,
       {Sjis("一郎"), Sjis("伊藤")},
       {Sjis("一郎"), Sjis("伊藤")}},
      {"a previous name not valid: the default comes back",
       {"Ken", Sjis("伊藤")},
       "",
       "",
       false,
       {Sjis("太郎"), ""},
       {"Ken", Sjis("伊藤")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NameEntryController dialog(c.before, defaults);
    EXPECT_EQ(dialog.Ok(c.given, c.surname), c.closes);
    EXPECT_EQ(dialog.accepted(), c.closes);
    EXPECT_EQ(dialog.View().given, c.boxes.given);
    EXPECT_EQ(dialog.View().surname, c.boxes.surname);
    EXPECT_EQ(dialog.names().given, c.names.given);
    EXPECT_EQ(dialog.names().surname, c.names.surname);
  }
}

TEST(NameEntryController, AnInvalidStoredNameNeverHoldsTheDialogOpen) {
  // The stored names are not valid: pressing "ＯＫ" on what the boxes show closes it.
  NameEntryController dialog({"Ken", "Smith"}, {Sjis("太郎"), Sjis("山田")});
  EXPECT_EQ(dialog.View().given, "Ken");
  for (int press = 0; press < 3 && !dialog.accepted(); ++press) {
    dialog.Ok(dialog.View().given, dialog.View().surname);
  }
  ASSERT_TRUE(dialog.accepted());
  EXPECT_EQ(dialog.names().given, Sjis("太郎"));
  EXPECT_EQ(dialog.names().surname, Sjis("山田"));
  // Even when the game's own defaults are not valid names, "ＯＫ" closes, keeping the names.
  NameEntryController stuck({"Ken", "Smith"}, {"Taro", ""});
  EXPECT_TRUE(stuck.Ok("Ken", "Smith"));
  EXPECT_EQ(stuck.names().given, "Ken");
  EXPECT_EQ(stuck.names().surname, "Smith");
}

TEST(NameEntryController, DefaultFillsTheBoxesWithoutStoring) {
  NameEntryController dialog({Sjis("誠"), Sjis("伊藤")}, {Sjis("太郎"), Sjis("山田")});
  dialog.Default();
  EXPECT_EQ(dialog.View().given, Sjis("太郎"));
  EXPECT_EQ(dialog.View().surname, Sjis("山田"));
  EXPECT_EQ(dialog.names().given, Sjis("誠")) << "nothing is stored yet";
  EXPECT_FALSE(dialog.accepted());
  EXPECT_TRUE(dialog.Ok(dialog.View().given, dialog.View().surname));
  EXPECT_EQ(dialog.names().surname, Sjis("山田"));
}

}  // namespace
}  // namespace qe
