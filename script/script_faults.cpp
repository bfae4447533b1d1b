/*
 * Words the messages for script mistakes and places them in the script. The functions that name a
 * fault only build and return a reason; ScriptFaultEntry appends the script's name and line to it,
 * and the caller logs the result. Index checking goes further: ReportIndexOutOfRange scans the
 * text and logs what it finds itself.
 */
#include "script/script_faults.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp932_text.h"
#include "script/expression_text.h"
#include "script/operand_index.h"

namespace qe {

namespace {

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

// RunLine passes the line up to its first space or tab, so the word keeps its "*" or "@".
std::string UnknownCommandFault(std::string_view word) {
  return "unknown command " + Quoted(word);
}

std::string MissingLabelFault(std::string_view label) {
  return "no label " + Quoted(label) + " in this script";
}

std::string MissingLabelInScriptFault(std::string_view label, std::string_view script) {
  return "no label " + Quoted(label) + " in script " + Quoted(script);
}

std::string MissingScriptFault(std::string_view name) {
  return "no script " + Quoted(name);
}

std::string MissingConfigFault() {
  return "no script \"_config\": the game has no caption, settings location or message window";
}

std::string IndexOutOfRangeFault(std::string_view written, int width) {
  const std::string letter(written.substr(0, 1));
  const std::string zeros(static_cast<size_t>(width), '0');
  const std::string nines(static_cast<size_t>(width), '9');
  // Capped at the text's length so the substr(end) below cannot throw. "V1234" with width 3 splits
  // after "V123", leaving "4" as the extra digit.
  const size_t end = std::min(written.size(), static_cast<size_t>(width) + 1);
  return "index out of range: " + Quoted(written) + " is not one of " + letter + zeros + "-" +
         letter + nines + " (" + std::string(written.substr(0, end)) + " followed by the digits " +
         std::string(written.substr(end)) + ")";
}

// Returns the message for the first operand with too many digits, or an empty string if there is
// none. Too few digits are not reported here; ParseOperandIndex throws for those.
std::string FirstIndexOutOfRange(std::string_view text) {
  const std::string s = NormalizeExpressionText(text, BlankRemoval::kSpacesTabsAndWideSpaces);
  auto digit = [&](size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
  for (size_t i = 0; i < s.size();) {
    // The second byte of a double-byte character can equal an ASCII letter such as "V", so both
    // bytes are passed over together.
    if (IsCp932LeadByte(static_cast<unsigned char>(s[i]))) {
      i += 2;
      continue;
    }
    const int width = OperandIndexWidth(s[i]);
    // R takes a number of any length; digits after a number belong to it.
    if (width == 0 || (i > 0 && (s[i - 1] == 'R' || digit(i - 1)))) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (digit(end)) ++end;
    // The letter itself is not counted: "G12" has two digits against a width of 1 and is reported,
    // "V012" fits.
    if (end - i - 1 > static_cast<size_t>(width)) {
      return IndexOutOfRangeFault(std::string_view(s).substr(i, end - i), width);
    }
    i = end;
  }
  return {};
}

std::string UnclosedBlockFault(std::string_view name) {
  if (name.empty()) return "block \"{\" has no \"}\" line after it";
  return "block " + Quoted("{:" + std::string(name)) + " has no " +
         Quoted("}:" + std::string(name)) + " line after it";
}

std::string UnclosedConditionFault() {
  return "condition has no closing \")\"";
}

std::string MissingPictureFault(std::string_view name) {
  return "no picture " + Quoted(name);
}

std::string MissingVoiceFault(std::string_view name) {
  return "no voice " + Quoted(name);
}

std::string MissingSoundFault(std::string_view name) {
  return "no sound effect " + Quoted(name);
}

std::string MissingMusicFault(int32_t track) {
  char name[16];
  // At least two digits: track 5 gives "M05", track 120 gives "M120".
  std::snprintf(name, sizeof name, "M%02d", static_cast<int>(track));
  return "no music track " + std::to_string(track) + " (entry " + Quoted(name) + ")";
}

std::string MissingAnimationFault(std::string_view name) {
  return "no animation " + Quoted(name);
}

// Uses lineStart because FetchLine has already moved main.pos past the line being run.
std::string ScriptFaultPlace(const ScriptStore& scripts) {
  return " (" + scripts.currentName + ", line " +
         std::to_string(LineNumberAt(scripts.main.Loaded(), scripts.lineStart)) + ")";
}

std::string ScriptFaultEntry(const ScriptStore& scripts, std::string_view reason) {
  return std::string(reason) + ScriptFaultPlace(scripts);
}

// Only logs, and at most one entry per text; the callers go on to evaluate the text afterwards.
void ReportIndexOutOfRange(DeveloperErrorLog& log, const ScriptStore& scripts,
                           std::string_view text) {
  if (std::string reason = FirstIndexOutOfRange(text); !reason.empty()) {
    log.Add(ScriptFaultEntry(scripts, reason));
  }
}

}  // namespace qe
