// What a script line is, decided by its first bytes, and the character rules of script text.
#pragma once
#include <cstdint>
#include <string_view>

namespace qe {

enum class LineKind {
  kBlank,             // empty line: the text cursor moves down one row
  kCommand,           // "*" or "@" followed by a keyword
  kAssignment,        // "!" followed by an assignment list
  kLabel,             // ":" followed by the label name
  kComment,           // ";"
  kNamedBlockStart,   // "{:" followed by the block name
  kBlockStart,        // "{" otherwise
  kBlockEnd,          // "}" (a named one is "}:" and the name)
  kSpeaker,           // ">" followed by the speaker's name
  kPageStop,          // "\": end of page, wait for a click
  kPageStopKeepVoice, // "~": as "\" but the click leaves the voice playing
  kClickStopRecord,   // "=": wait for a click and record the page
  kPlainStop,         // "+": wait for a click without the click-wait mark
  kText,              // story text with inline markup
};

// `line` is the line's text without its NUL.
LineKind LineKindOf(std::string_view line);

// Bytes that start a two-byte character: control bytes, DEL and every byte from 0x80 up (the
// engine has no one-byte katakana).
constexpr bool IsLeadByte(uint8_t b) { return (b >= 0x01 && b <= 0x1F) || b >= 0x7F; }

}  // namespace qe
