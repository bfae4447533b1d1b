/*
 * Converts between the bytes of a WAV file and interleaved 16-bit samples. Reading walks the
 * chunks after the 12-byte RIFF header, takes the sample layout from the format chunk and returns
 * at the first data chunk, so that layout has to come first. Writing emits a fixed header followed
 * by the samples, and raw PCM can be wrapped without any header. Values are put together and taken
 * apart byte by byte in little-endian order, so the host's byte order does not matter. The small
 * read helpers do no bounds checks: the caller proves the range first.
 */
#include "tools/lib/wav_file.h"

#include <cstring>

#include "sound/pcm_sound.h"

namespace qe {

namespace {

uint16_t U16(std::span<const uint8_t> b, uint64_t at) {
  // The shift binds tighter than the or, so bytes 34 12 (hex) give 0x1234.
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

uint32_t U32(std::span<const uint8_t> b, uint64_t at) {
  return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

bool Tag(std::span<const uint8_t> b, uint64_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

void Put16(std::string* out, uint16_t v) {
  out->push_back(static_cast<char>(v & 0xFF));
  out->push_back(static_cast<char>(v >> 8));
}

void Put32(std::string* out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

Result<WavAudio> ReadWav(std::span<const uint8_t> file) {
  const uint64_t size = file.size();
  if (size < 12 || !Tag(file, 0, "RIFF") || !Tag(file, 8, "WAVE")) {
    return Error{"not a RIFF WAVE file"};
  }
  bool haveFormat = false;
  WavAudio audio;
  for (uint64_t at = 12; at + 8 <= size;) {
    const uint64_t length = U32(file, at + 4);
    const uint64_t body = at + 8;
    // The loop condition keeps body within size, so the subtraction cannot wrap. Adding length to
    // body is avoided until this test has passed.
    if (length > size - body) return Error{"WAV chunk runs past the end of the file"};
    if (Tag(file, at, "fmt ")) {
      if (length < 16) return Error{"WAV format chunk too short"};
      uint16_t tag = U16(file, body);
      // The extensible form keeps the real format tag in the first two bytes of its sub-format
      // field, 24 bytes into the chunk. The full form is 40 bytes long; a shorter one keeps 0xFFFE
      // and is refused below.
      if (tag == kFormatExtensible && length >= 40) tag = U16(file, body + 24);
      audio.channels = U16(file, body + 2);
      audio.rate = U32(file, body + 4);
      const uint16_t bits = U16(file, body + 14);
      if (tag != kFormatPcm || bits != 16) return Error{"WAV file is not 16-bit PCM"};
      if (audio.channels < 1 || audio.channels > 2) return Error{"WAV file is not mono or stereo"};
      if (audio.rate == 0) return Error{"WAV file with a sample rate of 0"};
      haveFormat = true;
    } else if (Tag(file, at, "data")) {
      if (!haveFormat) return Error{"WAV data before its format chunk"};
      if (length > kMaxDecodedSoundBytes) return Error{"WAV data larger than a sound may be"};
      const uint64_t frameBytes = 2ull * audio.channels;
      // The division drops an incomplete last frame: 10 bytes of stereo are 10 / 4 = 2 frames, so
      // 4 samples. The channel check above keeps the divisor at 2 or 4.
      audio.samples.resize(length / frameBytes * audio.channels);
      for (size_t i = 0; i < audio.samples.size(); ++i) {
        audio.samples[i] = static_cast<int16_t>(U16(file, body + 2 * i));
      }
      return audio;
    }
    // Chunks are padded to an even length that the size field does not count: a length of 5 moves
    // on by 6.
    at = body + length + (length & 1);
  }
  return Error{haveFormat ? "WAV file without a data chunk" : "WAV file without a format chunk"};
}

std::string WriteWav(const WavAudio& audio) {
  const auto dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data chunk's header make 36.
  Put32(&out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(&out, 16);
  const WaveFormat f = Pcm16Format(audio.channels, audio.rate);
  Put16(&out, f.formatTag);
  Put16(&out, f.channels);
  Put32(&out, f.sampleRate);
  Put32(&out, f.bytesPerSecond);
  Put16(&out, f.blockAlign);
  Put16(&out, f.bitsPerSample);
  out += "data";
  Put32(&out, dataBytes);
  for (int16_t s : audio.samples) Put16(&out, static_cast<uint16_t>(s));
  return out;
}

WavAudio WavFromPcm(std::span<const uint8_t> pcm, uint16_t channels, uint32_t rate) {
  WavAudio audio;
  audio.channels = channels;
  audio.rate = rate;
  // Rounds down to whole frames, so channels must not be 0: 7 stereo bytes give one frame of 2
  // samples.
  audio.samples.resize(pcm.size() / (2u * channels) * channels);
  for (size_t i = 0; i < audio.samples.size(); ++i) {
    audio.samples[i] = static_cast<int16_t>(pcm[2 * i] | pcm[2 * i + 1] << 8);
  }
  return audio;
}

}  // namespace qe
