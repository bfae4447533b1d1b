// The one-line reasons an author's mistake in a script is told with. `qe check` prints them
// with the file, line and column of the source; at play time the developer error log gets the
// same reason with the script's name and line, when the engine meets the fault. Names are CP932
// and appear as written.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "devtools/error_log.h"
#include "script/script_store.h"

namespace qe {

std::string UnknownCommandFault(std::string_view word);
std::string MissingLabelFault(std::string_view label);
std::string MissingLabelInScriptFault(std::string_view label, std::string_view script);
std::string MissingScriptFault(std::string_view name);
// The game has no "_config" script.
std::string MissingConfigFault();
// An operand letter's index run on into more digits: `written` is the letter and all the
// digits ("V1000"), `width` the letter's index width.
std::string IndexOutOfRangeFault(std::string_view written, int width);
// The first such index in an expression or assignment text, its reason; empty when none.
std::string FirstIndexOutOfRange(std::string_view text);
// A "{" line with no "}" line after it, or a "{:name" line with no "}:name" after it (`name`
// empty for the first).
std::string UnclosedBlockFault(std::string_view name);
std::string UnclosedConditionFault();
std::string MissingPictureFault(std::string_view name);
std::string MissingVoiceFault(std::string_view name);
std::string MissingSoundFault(std::string_view name);
std::string MissingMusicFault(int32_t track);
std::string MissingAnimationFault(std::string_view name);

// The developer error log's line for a fault of the main script's line being executed:
// "reason (SCRIPT, line N)", as number-conversion errors are told. The place alone, " (SCRIPT,
// line N)", for a command that loads another script before it knows whether it failed.
std::string ScriptFaultPlace(const ScriptStore& scripts);
std::string ScriptFaultEntry(const ScriptStore& scripts, std::string_view reason);
// The first index out of range in `text`, an expression, condition or assignment about to be
// evaluated, goes to the developer error log with the line's place; nothing when none is.
void ReportIndexOutOfRange(DeveloperErrorLog& log, const ScriptStore& scripts,
                           std::string_view text);

}  // namespace qe
