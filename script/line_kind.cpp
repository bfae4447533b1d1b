/*
 * Sorts a line into a LineKind from its leading bytes, keeping no state and having no failure
 * result.
 */
#include "script/line_kind.h"

namespace qe {

LineKind LineKindOf(std::string_view line) {
  if (line.empty()) return LineKind::kBlank;
  switch (line[0]) {
    case '*':
    case '@':
      return LineKind::kCommand;
    case '!':
      return LineKind::kAssignment;
    case ':':
      return LineKind::kLabel;
    case ';':
      return LineKind::kComment;
    case '{':
      return line.size() > 1 && line[1] == ':' ? LineKind::kNamedBlockStart
                                                : LineKind::kBlockStart;
    case '}':
      return LineKind::kBlockEnd;
    case '>':
      return LineKind::kSpeaker;
    case '\\':
      return LineKind::kPageStop;
    case '~':
      return LineKind::kPageStopKeepVoice;
    case '=':
      return LineKind::kClickStopRecord;
    case '+':
      return LineKind::kPlainStop;
    default:
      // Leading blanks are not skipped: " *x" starts with a space, so it is text and not a
      // command.
      return LineKind::kText;
  }
}

}  // namespace qe
