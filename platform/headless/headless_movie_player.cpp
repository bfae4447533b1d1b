/*
 * Plays a movie as a span of virtual time: Play reads the file's length and sets an end time, and
 * Playing compares the clock with it.
 */
#include "platform/headless/headless_movie_player.h"

#include "platform/file_byte_source.h"
#include "platform/headless/movie_probe_module.h"

namespace qe {

Status HeadlessMoviePlayer::Play(const std::string& path) {
  auto source = FileByteSource::Open(path);
  if (!source) return Error{source.error()};
  const Result<MovieInfo> info = ProbeMovieThroughModule(**source);
  if (!info) return Error{info.error()};
  // Nothing has changed up to here, so a failed Play leaves the earlier movie's state alone.
  lastPath_ = path;
  durationMs_ = info->durationMs;
  endMs_ = clock_.NowMs() + info->durationMs;
  open_ = true;
  panelShown_ = true;
  ++started_;
  return Ok{};
}

bool HeadlessMoviePlayer::Playing() {
  return open_ && clock_.NowMs() < endMs_;
}

}  // namespace qe
