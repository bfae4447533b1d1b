// Builds a small game folder for a test: script sources (UTF-8 text) are packed with the same
// packer `qe pack` uses, beside an empty picture archive so start-up finds its data.
#pragma once
#include <map>
#include <string>

#include "tests/support/temp_dir.h"

namespace qe::testing {

// Script name (without extension) -> source text. Returns the game folder below `dir`.
std::string BuildGame(const TempDir& dir, const std::map<std::string, std::string>& scripts);

}  // namespace qe::testing
