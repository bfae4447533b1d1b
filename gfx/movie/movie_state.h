// The movie of the `movie` command: the file the script named, and the timer's countdown that
// runs while the movie panel stands in place of the scene view.
#pragma once
#include <string>

namespace qe {

struct MoviePanelState {
  // The movie playing, or played last, as the script named it (CP932); empty before any.
  std::string file;
  // 0 while no movie is up; 20 when one starts, then one less each timer tick down to 1. At
  // 1 the movie ends when its playback stopped or the player clicks the panel.
  int countdown = 0;
};

inline constexpr int kMovieCountdownTicks = 20;

}  // namespace qe
