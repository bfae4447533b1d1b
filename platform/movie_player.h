// The video player of the `movie` command: a panel of the scene's size that stands in place of
// the scene view while a movie file plays, with the movie's own sound. The engine hands it the
// absolute path of a regular file it found in the game folder; the player opens nothing else.
#pragma once
#include <string>

#include "platform/result.h"

namespace qe {

class MovieFilePlayer {
 public:
  virtual ~MovieFilePlayer() = default;
  // Opens the movie at `path`, shows the panel instead of the scene view and starts playback.
  // A file that cannot be read or decoded is an error, and nothing is shown.
  virtual Status Play(const std::string& path) = 0;
  // Whether the opened movie still plays: false once it reached its end or failed.
  virtual bool Playing() = 0;
  // Hides the panel: the scene view shows again.
  virtual void HidePanel() = 0;
  // Stops playback and closes the file; returns once the player has stopped.
  virtual void Close() = 0;
};

// A player for hosts without video: every movie fails to open.
class NoMovieFilePlayer final : public MovieFilePlayer {
 public:
  Status Play(const std::string&) override { return Error{"this host plays no movies"}; }
  bool Playing() override { return false; }
  void HidePanel() override {}
  void Close() override {}
};

}  // namespace qe
