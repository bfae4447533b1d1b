// The inline markup of story text lines: tags in square brackets, ruby in angle brackets,
// timed waits with "%", the full-width stop marks and name references.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/limits.h"

namespace qe {

enum class InlineTagKind {
  kGra,           // "gra": layer command on the argument
  kNormalText,    // "1": large text off
  kLargeText,     // "2": large text on
  kColour,        // "col": colour tag = number
  kWait,          // "wait": timed wait of `number` ticks, then the step ends
  kVoice,         // "cv ": play the voice named by the argument
  kClrb,          // "clrb": clear layers, then redraw
  kDelay,         // "delay": text speed = number
  kExpression,    // "?": print the value of the argument as an expression
  kNameVariable,  // "$": print name variable `number` (0-9)
  kUnknown,       // anything else: skipped
};

struct InlineTag {
  InlineTagKind kind = InlineTagKind::kUnknown;
  std::string_view argument;       // from the argument start up to "]" or the end of the line
  int32_t number = 0;              // the argument read as a number
  size_t next = 0;                 // line offset just past the closing "]" (or the line's end)
  bool ended_at_line_end = false;  // no "]": the line is finished
};

// Parses the tag whose "[" is at `open` in `line` (the line without its NUL). Tag names are
// case-insensitive prefixes of the text after "["; the first in table order wins. The argument
// starts one separator character after the name; for a name that ends in a space, right after
// it.
InlineTag ParseInlineTag(std::string_view line, size_t open);

struct RubyText {
  std::string_view text;  // the reading, without the angle brackets
  size_t next = 0;        // offset just past ">" (or the line's end)
  bool ended_at_line_end = false;
};

// Collects the ruby whose "<" is at `open`.
RubyText CollectRuby(std::string_view line, size_t open);

struct PercentWait {
  int32_t ticks = 0;  // timer ticks to wait (a negative count waits nothing)
  size_t next = 0;    // offset where the line continues after the wait
};

// "%" followed by an optional sign and digits. "%" alone or "%0" waits 10 ticks and consumes
// only the "%", so a written 0 is printed afterwards.
PercentWait ParsePercentWait(std::string_view line, size_t percent);

constexpr int kDefaultPercentWaitTicks = 10;

// Two-byte marks that steer the text flow instead of being printed.
enum class TextMark {
  kNone,
  kPageEnd,        // black down triangle: stop, the rest of the line is dropped
  kNewPage,        // white down triangle: new page, the rest of the line is dropped
  kClickWait,      // geta mark: wait for a click, the line goes on afterwards
  kNameReference,  // full-width dollar and full-width digit: print a name variable
};

TextMark TextMarkAt(std::string_view line, size_t pos);
// The digit of a name reference at `pos` (four bytes), or -1.
int NameReferenceDigit(std::string_view line, size_t pos);
constexpr size_t kNameReferenceLength = 4;

// Two-byte symbols that are printed but kept out of the text log.
bool IsUnloggedCharacter(uint8_t lead, uint8_t trail);

// Bytes that start a two-byte character of script text: control bytes, DEL and every byte from
// 0x80 up (script text has no one-byte katakana).
constexpr bool IsLeadByte(uint8_t b) {
  return (b >= 0x01 && b <= 0x1F) || b >= 0x7F;
}

constexpr int kNameVariableCount = 10;

// The text a name reference prints: name variable `digit`, or the fixed nickname for the two
// player names while the nickname flag is set.
std::string NameReferenceText(int digit, std::span<const std::string> names, bool nickname_flag);

// Cuts CP932 text to at most `max_bytes` without splitting a two-byte character.
std::string_view CutAtCharacter(std::string_view text, size_t max_bytes);

// Text printed before the line continues (a name variable or a computed number). Holds at most
// 63 bytes; longer text is cut at a character boundary.
class TextExpansion {
 public:
  static constexpr size_t kCapacity = 64;
  void Set(std::string_view text);
  void Cancel() { length_ = pos_ = 0; }
  bool Pending() const { return pos_ < length_; }
  // The next character (one or two bytes); empty when nothing is pending.
  std::string_view NextCharacter();

 private:
  std::array<char, kCapacity> bytes_{};
  size_t length_ = 0;
  size_t pos_ = 0;
};

// The name a speaker line (">" and the rest) gives: a name reference right after ">" names a
// name variable, anything else is the name itself. Cut to `max_bytes`.
std::string SpeakerNameOf(std::string_view line, std::span<const std::string> names,
                          size_t max_bytes);
constexpr size_t kSpeakerNameMaxBytes = 86;

}  // namespace qe
