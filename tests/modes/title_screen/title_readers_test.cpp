// The pure parts of the title-unique screens: the map definition, the picture names, the
// option under the pointer and the plates' mask strength.
#include <gtest/gtest.h>

#include <string>

#include "modes/title_screen/map_questions.h"
#include "modes/title_screen/title_pictures.h"

namespace qe::testing {
namespace {

// Joins the lines into one text with a NUL after each, the last included, so one string can carry
// several sections.
std::string Entry(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + '\0';
  return out;
}

TEST(MapQuestions, ReadsItsSectionOnly) {
  // The neighbouring sections carry BG lines of their own, so reading past either edge of ":TOWN"
  // would show up as "XBG" or "NO". Inside it, a lower-case key, an empty line and both separators
  // ("1,Park", "9:f") must be accepted.
  const std::string entry =
      Entry({":OTHER", "BG,XBG", ":TOWN", "", "bg,MapBg", "SEL:MapSel", "1,Park", "2,Shop",
             "3,Home", "4,a", "5,b", "6,c", "7,d", "8,e", "9:f", "X,ignored", ":NEXT", "BG,NO"});
  Result<MapQuestions> d = ReadMapQuestions(entry, "TOWN");
  ASSERT_TRUE(d) << d.error();
  EXPECT_EQ(d->background, "MapBg");
  EXPECT_EQ(d->strip, "MapSel");
  // Labels are stored one below their written number: "1,Park" is labels[0] and "9:f" is
  // labels[8].
  EXPECT_EQ(d->labels[0], "Park");
  EXPECT_EQ(d->labels[8], "f");
  EXPECT_TRUE(d->problem.empty());
  // The name is compared as written against the upper-cased lines.
  EXPECT_FALSE(ReadMapQuestions(entry, "town"));
}

TEST(MapQuestions, MissingPartsAreTold) {
  struct Case {
    std::string entry;
    bool ok;
    const char* text;
  };
  const Case cases[] = {
      {Entry({":A", "BG,x", "SEL,y"}), false, "no section"},
      {Entry({":TOWN", "SEL,y"}), false, "no BG"},
      {Entry({":TOWN", "BG,x"}), false, "no SEL"},
      {Entry({":TOWN", "BG,x", "SEL,y", "1,a", "5,b"}), true, "no label 2,3,4,6,7,8,9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<MapQuestions> d = ReadMapQuestions(c.entry, "TOWN");
    ASSERT_EQ(d.ok(), c.ok);
    // A refused read tells its reason in error(), while a read that succeeds with labels missing
    // tells it in problem.
    const std::string told = d ? d->problem : d.error();
    EXPECT_NE(told.find(c.text), std::string::npos) << told;
  }
}

TEST(TitlePictures, DayPlatesAndMeterMasksByNumber) {
  EXPECT_EQ(DayPlateName(0), "dayop");
  EXPECT_EQ(DayPlateName(-1), "dayed");
  EXPECT_EQ(DayPlateName(-2), "dayep");
  EXPECT_EQ(DayPlateName(7), "day07");
  EXPECT_EQ(DayPlateName(123), "day123");
  EXPECT_EQ(DayPlateName(-3), std::nullopt);
  EXPECT_EQ(MeterMaskName(1, 5), "h_meter_b05");
}

TEST(TitlePictures, OptionsUnderThePointerHaveExclusiveBounds) {
  struct Case {
    int x, y, option;
  };
  // Option 1 covers x 191 to 615 and y 430 to 463; one pixel further on any side gives 0, as does
  // y 470 in the gap above option 2.
  const Case cases[] = {{191, 430, 1}, {615, 463, 1}, {190, 440, 0}, {616, 440, 0}, {300, 429, 0},
                        {300, 464, 0}, {300, 480, 2}, {300, 563, 3}, {300, 564, 0}, {300, 470, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(MapOptionAt(c.x, c.y), c.option);
  }
}

TEST(TitlePictures, ScaledMasksKeepTheColourHalf) {
  Bitmap source, plate;
  ASSERT_TRUE(source.Resize(4, 1));
  source.Fill(200, 200, 200);
  plate = source;
  ScaleSideMask(source, plate, 128);
  EXPECT_EQ(plate.Pixel(1, 0)[0], 200);
  EXPECT_EQ(plate.Pixel(2, 0)[0], 100);
  ScaleSideMask(source, plate, 999);  // held to 256
  // The result is 200 again, not the 100 left by the first call: the strength applies to the
  // source's mask, so repeated scaling does not add up.
  EXPECT_EQ(plate.Pixel(3, 0)[2], 200);
}

}  // namespace
}  // namespace qe::testing
