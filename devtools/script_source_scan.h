// Finding the script sources below the script folder: every regular file whose extension,
// upper-cased, is ".S", at any depth (links are not followed), in path order.
#pragma once
#include <string>

#include "devtools/script_tools_state.h"
#include "platform/result.h"

namespace qe {

// The list of sources below `folder` (UTF-8 path); names are the file names without ".s",
// upper-cased. An Error when the folder is missing, is not a folder or cannot be read.
Result<ScriptSourceList> ScanScriptSources(const std::string& folder);

// Whether the sources below `folder` are UTF-8: the "qe-source.ini" of the folder or of the
// folder above it says so, as `qe pack` reads it (UTF-8 when neither holds one).
bool SourcesAreUtf8(const std::string& folder);

// The path of the source named `name` (any letter case), or empty.
std::string SourcePathOf(const ScriptSourceList& list, const std::string& name);

}  // namespace qe
