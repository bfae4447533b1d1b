/*
 * Checks the parsing of marks inside a line of script text: bracket tags, ruby readings, percent
 * waits, two-byte flow marks and name references. The tag, ruby and wait parsers take a line and
 * the offset of the opening byte, and return a next offset where the text goes on. Text is in
 * CP932, so cutting and stepping must keep a lead byte and its trail byte together.
 */
#include "script/text_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"

namespace qe {
namespace {

TEST(InlineTag, ParsesEveryTagKindAndItsArgument) {
  struct Case {
    const char* text;
    InlineTagKind kind;
    const char* argument;
    // Stays 0 where the argument is not read as a number, as for "V0012" or "V001+2".
    int32_t number;
  } const cases[] = {
      {"[gra BG01,3]", InlineTagKind::kGra, "BG01,3", 0},
      {"[1]", InlineTagKind::kNormalText, "", 0},
      {"[2]", InlineTagKind::kLargeText, "", 0},
      {"[col 3]", InlineTagKind::kColour, "3", 3},
      {"[WAIT 20]", InlineTagKind::kWait, "20", 20},
      {"[cv V0012]", InlineTagKind::kVoice, "V0012", 0},  // the name starts right after "cv "
      {"[clrb 1]", InlineTagKind::kClrb, "1", 1},
      {"[Delay 4]", InlineTagKind::kDelay, "4", 4},
      {"[? V001+2]", InlineTagKind::kExpression, "V001+2", 0},
      {"[$ 7]", InlineTagKind::kNameVariable, "7", 7},
      {"[cvx]", InlineTagKind::kUnknown, "", 0},
      {"[bold]", InlineTagKind::kUnknown, "", 0},
      {"[]", InlineTagKind::kUnknown, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // With two bytes before the tag and two behind it, the start is offset 2 and next has to point
    // exactly at "cd".
    const std::string line = std::string("ab") + c.text + "cd";
    const InlineTag tag = ParseInlineTag(line, 2);
    EXPECT_EQ(tag.kind, c.kind);
    EXPECT_EQ(tag.argument, c.argument);
    EXPECT_EQ(tag.number, c.number);
    EXPECT_FALSE(tag.ended_at_line_end);
    EXPECT_EQ(line.substr(tag.next), "cd");
  }
}

TEST(InlineTag, UnclosedTagEndsTheLine) {
  for (const char* line : {"x[wait 5", "x[", "x[gra"}) {
    SCOPED_TRACE(line);
    const InlineTag tag = ParseInlineTag(line, 1);
    EXPECT_TRUE(tag.ended_at_line_end);
    // Without a bracket the rest of the line belongs to the tag, so nothing of it is left to
    // print.
    EXPECT_EQ(tag.next, std::string_view(line).size());
  }
  // The argument of an unclosed tag still counts.
  EXPECT_EQ(ParseInlineTag("x[wait 5", 1).number, 5);
}

TEST(Ruby, CollectsTheReadingUpToTheClosingBracket) {
  // The "<" is at offset 1, and it is the bracket's offset, not that of the reading, which is
  // passed in.
  const std::string line = "A<" + Sjis("かな") + ">B";
  const RubyText ruby = CollectRuby(line, 1);
  EXPECT_EQ(ruby.text, Sjis("かな"));
  EXPECT_EQ(line.substr(ruby.next), "B");
  EXPECT_FALSE(ruby.ended_at_line_end);

  const RubyText open = CollectRuby("A<abc", 1);
  EXPECT_EQ(open.text, "abc");
  EXPECT_TRUE(open.ended_at_line_end);
  EXPECT_EQ(open.next, 5u);
}

TEST(PercentWait, ReadsTheTickCountAndWhereTextGoesOn) {
  struct Case {
    const char* line;
    // 10 when no usable number follows. A negative number is consumed but waits 0 ticks, and the
    // blank in "% 5" ends the mark, though ParseLeadingNumber would skip it.
    int32_t ticks;
    const char* rest;
  } const cases[] = {
      {"%", 10, ""},    {"%0", 10, "0"},  // a written 0 is printed after the wait
      {"%5x", 5, "x"},  {"%12", 12, ""},   {"%+4a", 4, "a"},
      {"%-3a", 0, "a"}, {"% 5", 10, " 5"}, {"%abc", 10, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string line = c.line;
    const PercentWait wait = ParsePercentWait(line, 0);
    EXPECT_EQ(wait.ticks, c.ticks);
    EXPECT_EQ(line.substr(wait.next), c.rest);
  }
}

TEST(TextMark, RecognisesTheFlowMarksAndNameReferences) {
  struct Case {
    std::string bytes;
    TextMark mark;
    // The trail byte less 0x4F: 0x58 - 0x4F = 9. It is -1 for anything but a complete name
    // reference.
    int digit;
  } const cases[] = {
      {"\x81\xA5", TextMark::kPageEnd, -1},
      {"\x81\xA4", TextMark::kNewPage, -1},
      {"\x81\xAC", TextMark::kClickWait, -1},
      {"\x81\x90\x82\x4F", TextMark::kNameReference, 0},
      {"\x81\x90\x82\x58", TextMark::kNameReference, 9},
      {"\x81\x90\x82\x59", TextMark::kNone, -1},  // full-width A is not a digit
      {"\x81\x90\x82", TextMark::kNone, -1},      // cut short by the line's end
      {"\x81\x90"
       "3",
       TextMark::kNone, -1},
      {"\x81", TextMark::kNone, -1},
      {"\x82\xA5", TextMark::kNone, -1},
  };
  for (const Case& c : cases) {
    // The bytes are not readable text on their own, so the trace prints them escaped.
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(TextMarkAt(c.bytes, 0), c.mark);
    EXPECT_EQ(NameReferenceDigit(c.bytes, 0), c.digit);
  }
}

TEST(TextMark, KeepsThreeSymbolsOutOfTheLog) {
  EXPECT_TRUE(IsUnloggedCharacter(0x81, 0x9F));
  EXPECT_TRUE(IsUnloggedCharacter(0x81, 0x98));
  EXPECT_TRUE(IsUnloggedCharacter(0x81, 0xE3));
  EXPECT_FALSE(IsUnloggedCharacter(0x81, 0xA0));
  // The same trail byte as the first symbol under another lead byte: both bytes have to match.
  EXPECT_FALSE(IsUnloggedCharacter(0x82, 0x9F));
}

TEST(NameReference, NicknameFlagReplacesOnlyThePlayerNames) {
  // Ten slots. The nickname flag covers slots 0 and 1; an index outside 0 to 9 gives an empty text
  // instead of reading past the vector.
  const std::vector<std::string> names = {"Taro", "Yamada", "Hana", "", "", "", "", "", "", ""};
  EXPECT_EQ(NameReferenceText(0, names, false), "Taro");
  EXPECT_EQ(NameReferenceText(0, names, true), Sjis("へたれ"));
  EXPECT_EQ(NameReferenceText(1, names, true), Sjis("へたれ"));
  EXPECT_EQ(NameReferenceText(2, names, true), "Hana");
  EXPECT_EQ(NameReferenceText(10, names, false), "");
  EXPECT_EQ(NameReferenceText(-1, names, false), "");
}

TEST(CutAtCharacter, NeverSplitsATwoByteCharacter) {
  const std::string two = Sjis("あい");  // 4 bytes
  // Byte 3 would fall inside the second character, so the cut moves back to 2. With "a" in front
  // the characters start at odd offsets, and a limit of 4 leaves 3 bytes.
  EXPECT_EQ(CutAtCharacter(two, 3), Sjis("あ"));
  EXPECT_EQ(CutAtCharacter("a" + two, 4), "a" + Sjis("あ"));
  EXPECT_EQ(CutAtCharacter("abc", 5), "abc");
  EXPECT_EQ(CutAtCharacter("abc", 0), "");
}

TEST(TextExpansion, YieldsCharactersAndStopsAtItsCapacity) {
  TextExpansion expansion;
  EXPECT_FALSE(expansion.Pending());
  EXPECT_EQ(expansion.NextCharacter(), "");

  expansion.Set("a" + Sjis("あ") + "b");
  EXPECT_EQ(expansion.NextCharacter(), "a");
  EXPECT_EQ(expansion.NextCharacter(), Sjis("あ"));
  EXPECT_EQ(expansion.NextCharacter(), "b");
  EXPECT_FALSE(expansion.Pending());

  // 62 one-byte characters and a two-byte one: the two-byte one does not fit in 63 bytes.
  expansion.Set(std::string(62, 'x') + Sjis("あ"));
  std::string all;
  while (expansion.Pending()) all += expansion.NextCharacter();
  // 62 + 2 = 64 is over the capacity, so the character is dropped whole and not cut to its lead
  // byte.
  EXPECT_EQ(all, std::string(62, 'x'));

  expansion.Set("z\x82");  // a lead byte without its trail byte is taken alone
  EXPECT_EQ(expansion.NextCharacter(), "z");
  EXPECT_EQ(expansion.NextCharacter(), "\x82");
  EXPECT_FALSE(expansion.Pending());

  expansion.Set("abc");
  // The characters not yet taken are discarded, so none of "abc" comes out later.
  expansion.Cancel();
  EXPECT_FALSE(expansion.Pending());
}

TEST(SpeakerName, IsTheLineTextOrANameVariable) {
  const std::vector<std::string> names = {"Taro", "Yamada", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(SpeakerNameOf(">" + Sjis("先生"), names, 86), Sjis("先生"));
  // 0x50 - 0x4F = 1 picks names[1].
  EXPECT_EQ(SpeakerNameOf(">\x81\x90\x82\x50", names, 86), "Yamada");
  EXPECT_EQ(SpeakerNameOf(">", names, 86), "");
  // The last argument is the limit in bytes, counted without the leading ">".
  EXPECT_EQ(SpeakerNameOf(">" + std::string(100, 'n'), names, 86), std::string(86, 'n'));
}

}  // namespace
}  // namespace qe
