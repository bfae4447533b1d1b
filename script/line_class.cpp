/*
 * Maps a script line to its class by the first byte, looking at a second byte just for "{";
 * RunLine branches on the result and strips the marks itself.
 */
#include "script/line_class.h"

namespace qe {

LineClass ClassifyLine(std::string_view line) {
  if (line.empty()) return LineClass::kBlank;
  switch (line[0]) {
    case '*':
    case '@':
      return LineClass::kCommand;
    case '!':
      return LineClass::kAssignment;
    case ':':
      return LineClass::kLabel;
    case ';':
      return LineClass::kComment;
    case '{':
      // The size test comes first, so a lone "{" is a plain block and line[1] is not read.
      return line.size() > 1 && line[1] == ':' ? LineClass::kNamedBlockStart
                                               : LineClass::kBlockStart;
    case '}':
      return LineClass::kBlockEnd;
    case '>':
      return LineClass::kSpeaker;
    case '\\':
      return LineClass::kPageStop;
    case '~':
      return LineClass::kPageStopKeepVoice;
    case '=':
      return LineClass::kClickStopRecord;
    case '+':
      return LineClass::kPlainStop;
    default:
      return LineClass::kText;
  }
}

}  // namespace qe
