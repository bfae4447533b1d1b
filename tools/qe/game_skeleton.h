// `qe new DIR`: the source tree of a small working game for an author to start from.
#pragma once
#include <string>

#include "platform/result.h"

namespace qe {

// Writes the skeleton into `dir`, which must not exist or be an empty folder. The game's
// caption and settings location are made from the folder's name.
Status WriteGameSkeleton(const std::string& dir);

}  // namespace qe
