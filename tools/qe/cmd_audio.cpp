/*
 * Converts sounds between WAV files and the codecs' entry files. Each of the two subcommands has
 * an argument object of its own, filled by the parser before its callback runs. The callback
 * resolves the codec name, reads the input whole, hands the bytes to the codec library and passes
 * the result on for writing. Errors end in one function that prints a message and throws, so a
 * failed step stops the ones after it.
 */
#include <iostream>

#include "platform/cp932.h"
#include "platform/file_io.h"
#include "sound/pcm_sound.h"
#include "tools/lib/audio_codec.h"
#include "tools/qe/commands.h"

namespace qe {

namespace {

// `scale` is wider than the 8-bit option it ends up in, and is narrowed only after the parser's
// range check: 300 is refused instead of wrapping to 44.
struct AudioArgs {
  std::string codec;
  std::string in;
  std::string out;
  AudioEncodeOptions options;
  unsigned scale = 0;
};

[[noreturn]] void Fail(const std::string& error) {
  std::cerr << "qe audio: " << error << '\n';
  throw CLI::RuntimeError(1);
}

// Called first in both callbacks, so an unknown codec name fails before any file is read.
AudioCodec CodecOf(const std::string& name) {
  std::optional<AudioCodec> codec = ParseAudioCodec(name);
  if (!codec) Fail("--codec must be token, delta or ogg");
  return *codec;
}

std::string ReadInput(const std::string& path) {
  // A sound file is at most the decoded-size limit plus its header, whatever the codec.
  Result<std::string> bytes = ReadWholeFile(path, kMaxDecodedSoundBytes + (1 << 20));
  if (!bytes) Fail(PrintableUtf8(bytes.error()));
  return std::move(*bytes);
}

// Takes the conversion's Result, not its bytes, so a failed conversion ends here before the output
// path is written to.
void WriteOutput(const std::string& path, const Result<std::string>& bytes) {
  if (!bytes) Fail(PrintableUtf8(path) + ": " + bytes.error());
  if (Status written = WriteFileAtomically(path, *bytes); !written) {
    Fail(PrintableUtf8(written.error()));
  }
}

// `args` is a plain pointer that the parser writes through later. The callbacks' shared pointers
// keep the object alive until then.
void AddCodecOption(CLI::App* cmd, AudioArgs* args) {
  cmd->add_option("--codec", args->codec,
                  "token (sound effects), delta (music, animation sounds) or ogg (voices)")
      ->required();
}

}  // namespace

void AddAudioCommand(CLI::App& app) {
  auto* audio = app.add_subcommand("audio", "Convert sounds between WAV and the game's codecs");
  audio->require_subcommand(1);

  auto* encode = audio->add_subcommand("encode", "Encode a 16-bit PCM WAV file");
  auto enc = std::make_shared<AudioArgs>();
  AddCodecOption(encode, enc.get());
  encode->add_option("IN", enc->in, "WAV file (16-bit PCM, mono or stereo)")->required();
  encode->add_option("OUT", enc->out, "entry file to write")->required();
  encode->add_option("--loop-start", enc->options.delta.loopStartFrame,
                     "delta: the frame the track loops back to (default 0)");
  encode->add_option("--block", enc->options.delta.blockFrames,
                     "delta: streaming block length in frames (default: up to half a second)");
  // The range starts at 0 because that is the value `scale` has when the option is not given.
  encode->add_option("--scale", enc->scale, "delta: multiplier 1-255 (default: the best fit)")
      ->check(CLI::Range(0, 255));
  encode->add_option("--quality", enc->options.oggQuality, "ogg: quality -0.1 to 1.0 (0.4)")
      ->check(CLI::Range(-0.1, 1.0));
  encode->callback([enc] {
    const AudioCodec codec = CodecOf(enc->codec);
    // The cast loses nothing, since the range check has limited the value to 255.
    enc->options.delta.scale = static_cast<uint8_t>(enc->scale);
    WriteOutput(enc->out, EncodeWavFile(codec, ReadInput(enc->in), enc->options));
  });

  auto* decode = audio->add_subcommand("decode", "Decode an entry file to a 16-bit PCM WAV file");
  auto dec = std::make_shared<AudioArgs>();
  AddCodecOption(decode, dec.get());
  decode->add_option("IN", dec->in, "entry file (from qe extract, or qe audio encode)")->required();
  decode->add_option("OUT", dec->out, "WAV file to write")->required();
  decode->callback([dec] {
    const AudioCodec codec = CodecOf(dec->codec);
    WriteOutput(dec->out, DecodeToWavFile(codec, ReadInput(dec->in)));
  });
}

}  // namespace qe
