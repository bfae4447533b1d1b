// The classes of script lines, decided by a line's first byte.
#pragma once
#include <string_view>

namespace qe {

enum class LineClass {
  kBlank,              // empty: the text cursor moves down one row
  kCommand,            // "*" or "@": a keyword and its arguments
  kAssignment,         // "!": an assignment list
  kLabel,              // ":": a jump target
  kComment,            // ";"
  kNamedBlockStart,    // "{:" and a name: skipped up to "}:" and the same name
  kBlockStart,         // "{": skipped up to the next line beginning with "}"
  kBlockEnd,           // "}", or "}:" and a name
  kSpeaker,            // ">": names the speaker of the following text
  kPageStop,           // "\": ends the page and waits (waitKind 1)
  kPageStopKeepVoice,  // "~": as "\" but a click keeps the voice playing (waitKind 4)
  kClickStopRecord,    // "=": waits and records the page in the page history (waitKind 2)
  kPlainStop,          // "+": waits without the click-wait mark (waitKind 5)
  kText,               // anything else: story text with inline markup
};

LineClass ClassifyLine(std::string_view line);

}  // namespace qe
