// Fuzz target: the inline markup of one story text line, walked the way the text output walks
// it: tags, ruby, timed waits, the stop marks and name references. Every piece ends inside the
// line and past where it began, and no cut splits a two-byte character.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/script_number.h"
#include "script/text_markup.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace qe;

bool Inside(std::string_view part, std::string_view line) {
  return part.empty() ||
         (part.data() >= line.data() && part.data() + part.size() <= line.data() + line.size());
}

// A cut of `text` ends on a character boundary: its characters, one or two bytes each, fill it.
void CheckCut(std::string_view text, std::string_view cut, size_t max) {
  QE_FUZZ_CHECK(text.substr(0, cut.size()) == cut);
  if (text.size() <= max) {
    QE_FUZZ_CHECK(cut.size() == text.size());
    return;
  }
  QE_FUZZ_CHECK(cut.size() <= max);
  size_t pos = 0;
  while (pos < cut.size()) pos += IsLeadByte(static_cast<uint8_t>(cut[pos])) ? 2 : 1;
  QE_FUZZ_CHECK(pos == cut.size());
  // Only a character that would not fit was left out.
  QE_FUZZ_CHECK(cut.size() + (IsLeadByte(static_cast<uint8_t>(text[cut.size()])) ? 2 : 1) > max);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  std::array<std::string, kNameVariableCount> names;
  for (std::string& name : names) name = input.ConsumeRandomLengthString(100);
  const size_t max = input.ConsumeIntegralInRange<size_t>(0, 120);
  const bool nickname = input.ConsumeBool();
  const std::string text = input.ConsumeRemainingBytesAsString();
  const std::string_view line = std::string_view(text).substr(0, text.find('\0'));

  for (size_t pos = 0; pos < line.size();) {
    const size_t before = pos;
    const char c = line[pos];
    if (c == '[') {
      const InlineTag tag = ParseInlineTag(line, pos);
      QE_FUZZ_CHECK(tag.next > pos && tag.next <= line.size() && Inside(tag.argument, line));
      QE_FUZZ_CHECK(tag.ended_at_line_end == (line.find(']', pos) == std::string_view::npos));
      QE_FUZZ_CHECK(tag.number == ArgumentNumber(tag.argument));
      pos = tag.next;
    } else if (c == '<') {
      const RubyText ruby = CollectRuby(line, pos);
      QE_FUZZ_CHECK(ruby.next > pos && ruby.next <= line.size() && Inside(ruby.text, line));
      pos = ruby.next;
    } else if (c == '%') {
      const PercentWait wait = ParsePercentWait(line, pos);
      QE_FUZZ_CHECK(wait.next > pos && wait.next <= line.size() && wait.ticks >= 0);
      pos = wait.next;
    } else {
      switch (TextMarkAt(line, pos)) {
        case TextMark::kNameReference: {
          const int digit = NameReferenceDigit(line, pos);
          QE_FUZZ_CHECK(digit >= 0 && digit < kNameVariableCount);
          const std::string shown = NameReferenceText(digit, names, nickname);
          QE_FUZZ_CHECK(shown.size() <= kNameMaxBytes || (nickname && digit < 2));
          pos += kNameReferenceLength;
          break;
        }
        case TextMark::kPageEnd:
        case TextMark::kNewPage:
          pos = line.size();  // the rest of the line is dropped
          break;
        default:
          pos += IsLeadByte(static_cast<uint8_t>(c)) ? 2 : 1;
          if (pos > line.size()) pos = line.size();
          if (pos - before == 2) IsUnloggedCharacter(static_cast<uint8_t>(c), line[before + 1]);
      }
    }
    QE_FUZZ_CHECK(pos > before && pos <= line.size());
  }

  const std::string speaker = SpeakerNameOf(line, names, max);
  QE_FUZZ_CHECK(speaker.size() <= max);
  CheckCut(line, CutAtCharacter(line, max), max);
  // A text expansion hands back, character by character, exactly the text it kept.
  TextExpansion expansion;
  expansion.Set(line);
  std::string replayed;
  while (expansion.Pending()) {
    const std::string_view next = expansion.NextCharacter();
    QE_FUZZ_CHECK(!next.empty() && next.size() <= 2);
    replayed += next;
  }
  QE_FUZZ_CHECK(replayed == CutAtCharacter(line, TextExpansion::kCapacity - 1));
  return 0;
}
