// What a movie file holds, read with the system's demuxers and decoders from a byte source:
// its length and picture size, once a first picture has really been decoded. A file that is
// damaged, not a movie, or in a format no installed decoder reads is an error, so the player
// never shows a panel it cannot fill. The demuxers read only the bytes of the source: a file
// that refers to other files or addresses (playlists, reference movies) is not followed.
#pragma once
#include <cstdint>

#include "platform/byte_source.h"
#include "platform/result.h"

namespace qe {

struct MovieInfo {
  int64_t durationMs = 0;  // at least 1
  int width = 0;
  int height = 0;
};

Result<MovieInfo> ProbeMovie(const ByteSource& source);

}  // namespace qe
