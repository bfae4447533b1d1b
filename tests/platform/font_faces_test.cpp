/*
 * Checks that a font name leads to an installed IPA family, first through FontDirectory::Find,
 * which takes UTF-8 names, then through FreeTypeFonts, which takes and lists them in CP932. The
 * expected families must be installed on the machine that runs the tests.
 */
#include "platform/font_faces.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp932.h"
#include "platform/freetype_fonts.h"

namespace qe {
namespace {

// Names games carry, names that are installed, and names that are not: each is served by
// the font of its kind.
TEST(FontFacesTest, EveryNameResolvesToAnInstalledFontOfItsKind) {
  struct Case {
    const char* name;
    const char* family;
  };
  // The MS names keep their style, so a P name gets a proportional family. Unknown and empty names
  // fall back to IPAGothic, case is ignored, and a localised name reports the Latin family.
  const Case cases[] = {
      {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"MS Gothic", "IPAGothic"},
      {"MS PGothic", "IPAPGothic"},
      {"MS Mincho", "IPAMincho"},
      {"MS PMincho", "IPAPMincho"},
      {"No Such Font 12345", "IPAGothic"},
      {"", "IPAGothic"},
      {"ipagothic", "IPAGothic"},
      {"IPAPMincho", "IPAPMincho"},
      {"IPA明朝", "IPAMincho"},
  };
  FontDirectory fonts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FontFile file = fonts.Find(c.name);
    EXPECT_EQ(file.family, c.family);
    EXPECT_FALSE(file.path.empty());
  }
}

TEST(FontFacesTest, TheRasteriserSelectsTheFallbackForACp932Name) {
  FreeTypeFonts fonts;
  fonts.SelectFace(Sjis("ＭＳ 明朝"), 25, false);
  EXPECT_EQ(fonts.SelectedFamily(), "IPAMincho");
  // A failed match does not keep the earlier selection: the face moves from IPAMincho to the
  // default.
  fonts.SelectFace("Not Installed", 25, false);
  EXPECT_EQ(fonts.SelectedFamily(), "IPAGothic");
}

TEST(FontFacesTest, TheInstalledFontsAreListedOnceEachInCp932) {
  FreeTypeFonts fonts;
  const std::vector<std::string> names = fonts.InstalledFonts();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // adjacent_find compares neighbours only, so this proves there are no duplicates just because
  // the list is sorted.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  for (const char* family : {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), family), names.end()) << family;
  }
  // The localised names of a family are listed beside its Latin one.
  for (const char* family : {"IPAゴシック", "IPA明朝"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), Sjis(family)), names.end()) << family;
  }
}

}  // namespace
}  // namespace qe
