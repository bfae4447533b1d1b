// What the missing-data box says when a folder holds no game: which of the archives a game
// cannot start without are not there.
#pragma once
#include <string>

#include "platform/game_files.h"

namespace qe {

// For a folder without "qe_data.qrb": names it, and "qe_gra.qrb" too when that is missing
// as well, so an empty or wrong folder is told in one box.
std::string MissingGameDataReason(const GameFiles& files, const std::string& gameDir);

// For a game whose first picture archive was found nowhere.
std::string MissingPictureArchiveReason(const std::string& gameDir);

}  // namespace qe
