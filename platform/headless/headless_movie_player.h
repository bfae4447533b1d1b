// The headless host's video player: it reads the movie's real length and plays it on the
// virtual clock, so a run shows what a movie does to the game without a display. While its
// panel is shown it takes the clicks on the scene, as the real panel covers the scene view.
#pragma once
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/movie_player.h"

namespace qe {

class HeadlessMoviePlayer final : public MovieFilePlayer {
 public:
  explicit HeadlessMoviePlayer(Clock& clock) : clock_(clock) {}

  Status Play(const std::string& path) override;
  bool Playing() override;
  void HidePanel() override { panelShown_ = false; }
  void Close() override { open_ = false; }

  bool panelShown() const { return panelShown_; }
  bool open() const { return open_; }
  // The movie opened last and its length; how many movies have started.
  const std::string& lastPath() const { return lastPath_; }
  int64_t durationMs() const { return durationMs_; }
  int started() const { return started_; }

 private:
  Clock& clock_;
  bool panelShown_ = false;
  bool open_ = false;
  std::string lastPath_;
  int64_t durationMs_ = 0;
  int64_t endMs_ = 0;
  int started_ = 0;
};

}  // namespace qe
