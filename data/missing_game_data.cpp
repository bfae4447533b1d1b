/*
 * Builds the one-line reasons, each opening with the folder, for a game that lacks its archives.
 */
#include "data/missing_game_data.h"

#include "platform/os.h"

namespace qe {

std::string MissingGameDataReason(const GameFiles& files, const std::string& gameDir) {
  std::string missing = "qe_data.qrb (the scripts)";
  // Only the picture archive is looked up; that the scripts are absent is the caller's finding.
  if (!files.IsFile(JoinPath(gameDir, "qe_gra.qrb"))) missing += " and qe_gra.qrb (the pictures)";
  return gameDir + ": no " + missing + "; a game folder is made by qe pack";
}

std::string MissingPictureArchiveReason(const std::string& gameDir) {
  return gameDir + ": no qe_gra.qrb (the pictures)";
}

}  // namespace qe
