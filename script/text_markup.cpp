/*
 * Picks apart the marks inside a text line: bracketed tags, ruby, percent waits, double-byte marks
 * and name references. The parsers keep no state; for tags, ruby and waits they also return the
 * offset at which reading goes on. TextExpansion is the stateful part: it copies a text and hands
 * it out one character at a time. Length limits go through CutAtCharacter, so that they do not
 * split a double-byte character.
 */
#include "script/text_markup.h"
#include "platform/cp932_text.h"

#include "platform/cp932.h"
#include "script/script_number.h"

namespace qe {
namespace {

struct TagName {
  const char* name;
  InlineTagKind kind;
};

constexpr TagName kTagNames[] = {
    {"gra", InlineTagKind::kGra},      {"1", InlineTagKind::kNormalText},
    {"2", InlineTagKind::kLargeText},  {"col", InlineTagKind::kColour},
    {"wait", InlineTagKind::kWait},    {"cv ", InlineTagKind::kVoice},
    {"clrb", InlineTagKind::kClrb},    {"delay", InlineTagKind::kDelay},
    {"?", InlineTagKind::kExpression}, {"$", InlineTagKind::kNameVariable},
};

// Reads as 0 past the end. The unsigned cast matters because a plain char may be signed, and
// comparisons with values such as 0x81 would then fail.
uint8_t ByteAt(std::string_view s, size_t i) {
  return i < s.size() ? static_cast<uint8_t>(s[i]) : 0;
}

}  // namespace

// For "[wait 30]" with open 0, the body is "wait 30", the argument "30", number 30 and next 9. The
// argument is a view into the line and must not outlive it.
InlineTag ParseInlineTag(std::string_view line, size_t open) {
  InlineTag tag;
  const size_t body = open + 1 <= line.size() ? open + 1 : line.size();
  const size_t close = line.find(']', body);
  const size_t body_end = close == std::string_view::npos ? line.size() : close;
  tag.ended_at_line_end = close == std::string_view::npos;
  tag.next = tag.ended_at_line_end ? line.size() : close + 1;

  const std::string_view text = line.substr(body, body_end - body);
  for (const TagName& entry : kTagNames) {
    const std::string_view name = entry.name;
    if (!StartsWithAsciiKeyword(text, name)) continue;
    tag.kind = entry.kind;
    size_t start = name.size() + (name.back() == ' ' ? 0 : 1);
    // "[wait]" would start its argument at 5 in a text of 4 bytes, where substr throws; clamped,
    // the argument is empty and the number 0.
    if (start > text.size()) start = text.size();
    tag.argument = text.substr(start);
    tag.number = ArgumentNumber(tag.argument);
    break;
  }
  return tag;
}

RubyText CollectRuby(std::string_view line, size_t open) {
  RubyText ruby;
  const size_t body = open + 1 <= line.size() ? open + 1 : line.size();
  const size_t close = line.find('>', body);
  ruby.ended_at_line_end = close == std::string_view::npos;
  const size_t end = ruby.ended_at_line_end ? line.size() : close;
  ruby.text = line.substr(body, end - body);
  ruby.next = ruby.ended_at_line_end ? line.size() : close + 1;
  return ruby;
}

PercentWait ParsePercentWait(std::string_view line, size_t percent) {
  const size_t after = percent + 1 <= line.size() ? percent + 1 : line.size();
  const std::string_view rest = line.substr(after);
  // The number follows the "%" directly; a space ends the wait mark.
  ParsedNumber number;
  // ParseLeadingNumber skips blanks itself, so without this test "% 30" would be read as a wait of
  // 30.
  if (!rest.empty() && rest[0] != ' ' && rest[0] != '\t') number = ParseLeadingNumber(rest);
  // A zero, written or missing, takes the default and consumes the "%" alone. "%-5" waits 0 ticks
  // and consumes all three bytes.
  if (number.value == 0) return {kDefaultPercentWaitTicks, after};
  return {number.value < 0 ? 0 : number.value, after + number.length};
}

// `pos` must be the start of a character, since 0x81 can also be the second byte of one.
TextMark TextMarkAt(std::string_view line, size_t pos) {
  if (ByteAt(line, pos) != 0x81 || pos + 1 >= line.size()) return TextMark::kNone;
  switch (ByteAt(line, pos + 1)) {
    case 0xA5:
      return TextMark::kPageEnd;
    case 0xA4:
      return TextMark::kNewPage;
    case 0xAC:
      return TextMark::kClickWait;
    case 0x90:
      return NameReferenceDigit(line, pos) >= 0 ? TextMark::kNameReference : TextMark::kNone;
    default:
      return TextMark::kNone;
  }
}

int NameReferenceDigit(std::string_view line, size_t pos) {
  if (pos + kNameReferenceLength > line.size()) return -1;
  if (ByteAt(line, pos) != 0x81 || ByteAt(line, pos + 1) != 0x90 || ByteAt(line, pos + 2) != 0x82)
    return -1;
  const uint8_t digit = ByteAt(line, pos + 3);
  // Full-width digits 0 to 9 have second bytes 0x4F to 0x58, so 0x51 gives 2.
  if (digit < 0x4F || digit > 0x58) return -1;
  return digit - 0x4F;
}

bool IsUnloggedCharacter(uint8_t lead, uint8_t trail) {
  return lead == 0x81 && (trail == 0x9F || trail == 0x98 || trail == 0xE3);
}

std::string NameReferenceText(int digit, std::span<const std::string> names, bool nickname_flag) {
  // Tested before the nickname, so a digit without an entry in `names` gives an empty text even
  // with the flag set.
  if (digit < 0 || static_cast<size_t>(digit) >= names.size()) return {};
  if (nickname_flag && (digit == 0 || digit == 1)) return Sjis("へたれ");
  return std::string(CutAtCharacter(names[digit], kNameMaxBytes));
}

std::string_view CutAtCharacter(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t pos = 0;
  while (pos < max_bytes) {
    const size_t width = IsLeadByte(static_cast<uint8_t>(text[pos])) ? 2 : 1;
    // With a limit of 3, two double-byte characters are cut to 2 bytes.
    if (pos + width > max_bytes) break;
    pos += width;
  }
  return text.substr(0, pos);
}

void TextExpansion::Set(std::string_view text) {
  const std::string_view kept = CutAtCharacter(text, kCapacity - 1);
  kept.copy(bytes_.data(), kept.size());
  length_ = kept.size();
  pos_ = 0;
}

// The returned view points into the expansion's own bytes, so use it before the next Set.
std::string_view TextExpansion::NextCharacter() {
  if (!Pending()) return {};
  size_t width = IsLeadByte(static_cast<uint8_t>(bytes_[pos_])) ? 2 : 1;
  if (pos_ + width > length_) width = length_ - pos_;  // a lone lead byte at the end
  const std::string_view c(bytes_.data() + pos_, width);
  pos_ += width;
  return c;
}

std::string SpeakerNameOf(std::string_view line, std::span<const std::string> names,
                          size_t max_bytes) {
  const std::string_view rest = line.empty() ? line : line.substr(1);
  const int digit = NameReferenceDigit(rest, 0);
  // Only a reference that fills the whole rest is replaced by the name; with further text behind
  // it, the line is kept as written.
  if (digit >= 0 && rest.size() == kNameReferenceLength) {
    const std::string_view name =
        static_cast<size_t>(digit) < names.size() ? std::string_view(names[digit]) : "";
    return std::string(CutAtCharacter(name, max_bytes));
  }
  return std::string(CutAtCharacter(rest, max_bytes));
}

}  // namespace qe
