// The sound codecs as the authoring tools see them: WAV in, archive entry out, and back.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/archives.h"
#include "platform/result.h"
#include "tools/lib/audio_delta_encode.h"
#include "tools/lib/audio_ogg_encode.h"

namespace qe {

enum class AudioCodec {
  kToken,  // "WADY" token codec: sound effects
  kDelta,  // "WADY" byte-delta codec: music and animation sounds
  kOgg,    // Ogg Vorbis: voices
};

// "token", "delta" or "ogg".
std::optional<AudioCodec> ParseAudioCodec(std::string_view name);

struct AudioEncodeOptions {
  DeltaEncodeOptions delta;
  float oggQuality = kDefaultOggQuality;
};

// The entry of the WAV file `wav` in `codec`.
Result<std::string> EncodeWavFile(AudioCodec codec, std::string_view wav,
                                  const AudioEncodeOptions& options = {});

// The WAV file of the entry `entry` decoded as the engine decodes `codec`.
Result<std::string> DecodeToWavFile(AudioCodec codec, std::string_view entry);

// The codec a WAV source in an archive folder of `family` is converted to; none for archives
// whose entries are stored as they are.
std::optional<AudioCodec> SourceCodecOf(ArchiveFamily family);

// A file of an archive folder as the archive stores it: a ".wav" file (`extension` in lower
// case) of a sound folder is converted to that folder's codec, anything else is kept as it is.
Result<std::string> PackSoundSource(ArchiveFamily family, std::string_view extension,
                                    std::string bytes);

}  // namespace qe
