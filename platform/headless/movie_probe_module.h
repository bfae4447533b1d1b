// ProbeMovie through the movie-decoder module, opened at the first call: the headless host and
// qe start without the demuxers and decoders, which cost more than the rest of a start.
#pragma once
#include "platform/byte_source.h"
#include "platform/movie_probe.h"
#include "platform/result.h"

namespace qe {

// The module's file beside the running program, else the one this build made.
std::string MovieProbeModulePath();
Result<MovieInfo> ProbeMovieThroughModule(const ByteSource& source);

}  // namespace qe
