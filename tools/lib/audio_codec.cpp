/*
 * Routes sounds between WAV files and archive entries by picking the encoder or decoder for a
 * codec. Packing a folder goes from the archive family to a codec and then through the same WAV
 * encoder as a direct conversion. Errors from the reader, encoders and decoders are passed on to
 * the caller.
 */
#include "tools/lib/audio_codec.h"

#include <span>

#include "sound/byte_delta_decode.h"
#include "sound/ogg_decode.h"
#include "sound/wady_token_decode.h"
#include "tools/lib/audio_token_encode.h"
#include "tools/lib/wav_file.h"

namespace qe {

namespace {

// This is a view, not a copy, so the text behind it must outlive the span.
std::span<const uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace

std::optional<AudioCodec> ParseAudioCodec(std::string_view name) {
  if (name == "token") return AudioCodec::kToken;
  if (name == "delta") return AudioCodec::kDelta;
  if (name == "ogg") return AudioCodec::kOgg;
  return std::nullopt;
}

Result<std::string> EncodeWavFile(AudioCodec codec, std::string_view wav,
                                  const AudioEncodeOptions& options) {
  Result<WavAudio> audio = ReadWav(Bytes(wav));
  if (!audio) return Error{audio.error()};
  switch (codec) {
    case AudioCodec::kToken:
      return EncodeWadyTokens(*audio);
    case AudioCodec::kDelta:
      return EncodeWadyBytes(*audio, options.delta);
    case AudioCodec::kOgg:
      return EncodeOggVorbis(*audio, options.oggQuality);
  }
  return Error{"unknown codec"};
}

Result<std::string> DecodeToWavFile(AudioCodec codec, std::string_view entry) {
  // Token and delta are tested by name; any other codec value is decoded as Ogg.
  Result<PcmSound> sound = codec == AudioCodec::kToken   ? DecodeWadyTokens(Bytes(entry))
                           : codec == AudioCodec::kDelta ? DecodeWadyBytes(Bytes(entry))
                                                         : DecodeOggToPcm(Bytes(entry));
  if (!sound) return Error{sound.error()};
  // The WAV takes its channels and sample rate from the decoded sound, as the caller supplies
  // neither.
  return WriteWav(WavFromPcm(sound->pcm, sound->format.channels, sound->format.sampleRate));
}

std::optional<AudioCodec> SourceCodecOf(ArchiveFamily family) {
  switch (family) {
    case ArchiveFamily::kEffect:
      return AudioCodec::kToken;
    case ArchiveFamily::kMusic:
      return AudioCodec::kDelta;
    case ArchiveFamily::kVoice:
      return AudioCodec::kOgg;
    default:
      return std::nullopt;  // wave archives are only looked up by name; stored as they are
  }
}

Result<std::string> PackSoundSource(ArchiveFamily family, std::string_view extension,
                                    std::string bytes) {
  const std::optional<AudioCodec> codec = SourceCodecOf(family);
  // The comparison is exact, so ".WAV" would be stored unconverted; callers pass the extension in
  // lower case.
  if (!codec || extension != ".wav") return bytes;
  // No options are passed, so folder packing uses the default delta settings and Ogg quality.
  return EncodeWavFile(*codec, bytes);
}

}  // namespace qe
