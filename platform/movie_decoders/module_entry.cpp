// The entry of the movie-decoder module: the headless host opens this module only when a game
// plays a movie, so that programs which never do (qe run, qe check) start without loading the
// demuxers, the decoders and the hundred libraries they bring.
#include "platform/movie_probe.h"

extern "C" __attribute__((visibility("default"))) void qe_probe_movie(
    const qe::ByteSource& source, qe::Result<qe::MovieInfo>& result) {
  result = qe::ProbeMovie(source);
}
