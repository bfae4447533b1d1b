// Decoding one minute of 44.1 kHz stereo music with each codec, beside a memcpy of the decoded
// bytes. The byte-delta codec decodes block by block as the streaming player does; the token
// codec and Ogg Vorbis decode the whole sound as effects and voices do.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "sound/byte_delta_decode.h"
#include "sound/ogg_decode.h"
#include "sound/wady_header.h"
#include "sound/wady_token_decode.h"
#include "tools/lib/audio_delta_encode.h"
#include "tools/lib/audio_ogg_encode.h"
#include "tools/lib/audio_token_encode.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr uint32_t kRate = 44100;
// 2,646,000 frames, each one sample for the left and one for the right channel.
constexpr size_t kFrames = kRate * 60;
constexpr int kRounds = 5;

// A view without a copy: the string must outlive the span and stay unchanged while it is used.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Two tones with a little noise, like a quiet music track.
qe::WavAudio Music() {
  qe::WavAudio a{2, kRate, {}};
  // The fixed seed gives the same noise in every run, so the entry sizes and times of two runs on
  // one machine can be compared.
  std::mt19937 gen(1);
  std::normal_distribution<double> noise(0, 300);
  for (size_t i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Left, then right, interleaved. The peak of 8000 plus noise with a deviation of 300 stays far
    // below 32767, so the cast to 16 bits does not overflow.
    a.samples.push_back(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 220 * t) + noise(gen)));
    a.samples.push_back(static_cast<int16_t>(6000 * std::sin(2 * M_PI * 330 * t) + noise(gen)));
  }
  return a;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::exit(1);
}

}  // namespace

int main() {
  const qe::WavAudio music = Music();
  // Two bytes per sample: 2,646,000 frames x 2 channels x 2 bytes = 10,584,000 bytes. The later
  // size check expects exactly this from both whole-sound decoders.
  const size_t pcmBytes = music.samples.size() * 2;
  qe::Result<std::string> delta = qe::EncodeWadyBytes(music, {0, 22050, 0});
  qe::Result<std::string> tokens = qe::EncodeWadyTokens(music);
  qe::Result<std::string> ogg = qe::EncodeOggVorbis(music);
  if (!delta || !tokens || !ogg) Fail(delta.error() + tokens.error() + ogg.error());

  std::vector<uint8_t> source(pcmBytes, 0x5A);
  std::vector<uint8_t> copy(pcmBytes);
  const double memcpyUs = BestMicroseconds(kRounds, [&] {
    std::memcpy(copy.data(), source.data(), pcmBytes);
    // Reading a copied byte makes the result of the memcpy matter, so the compiler cannot drop the
    // copy being timed.
    if (copy[pcmBytes / 2] != 0x5A) std::abort();
  });

  // Block by block into one block buffer, carrying the state, as the music player refills.
  qe::Result<qe::WadyHeader> header = qe::ReadWadyHeader(Bytes(*delta));
  if (!header) Fail(header.error());
  const std::span<const uint8_t> data = Bytes(*delta).subspan(qe::kWadyHeaderBytes);
  // Room for one decoded block: two channels of 16-bit samples make 4 bytes a frame. Every run
  // overwrites it, so the whole minute never lies decoded in memory here.
  std::vector<uint8_t> block(header->blockFrames * 4);
  const double deltaUs = BestMicroseconds(kRounds, [&] {
    // A fresh state for each round, because every round decodes again from the first block.
    qe::ByteDeltaState state;
    // An encoded frame takes 2 bytes, one for each channel, so a block of n frames advances the
    // input by 2n bytes while it fills 4n bytes of output.
    for (size_t at = 0; at < data.size(); at += header->blockFrames * 2) {
      state = qe::DecodeByteDeltaRun(data.subspan(at), header->blockFrames, 2, header->scale, state,
                                     false, block)
                  .state;
    }
    // Uses the final state so that the decoding loop has a visible result; it does not check the
    // sound.
    if (state.left == 12345 && state.right == 12345) std::abort();
  });

  size_t tokenBytes = 0, oggBytes = 0;
  const double tokenUs = BestMicroseconds(kRounds, [&] {
    // The result is built anew in each round, so the time includes making its buffer. Only its
    // size is kept, for the check after the timing.
    qe::Result<qe::PcmSound> pcm = qe::DecodeWadyTokens(Bytes(*tokens));
    if (!pcm) Fail(pcm.error());
    tokenBytes = pcm->pcm.size();
  });
  const double oggUs = BestMicroseconds(kRounds, [&] {
    qe::Result<qe::PcmSound> pcm = qe::DecodeOggToPcm(Bytes(*ogg));
    if (!pcm) Fail(pcm.error());
    oggBytes = pcm->pcm.size();
  });
  // Only the sizes are compared, since Ogg Vorbis is lossy and does not give back the same
  // samples.
  if (tokenBytes != pcmBytes || oggBytes != pcmBytes) Fail("a decode lost samples");

  // Megabytes divided by microseconds, times 1e6, gives MB/s: 10.584 MB in 10,584 us is 1000 MB/s.
  const double mb = pcmBytes / 1e6;
  std::printf("one minute of 44.1 kHz stereo: %zu decoded bytes\n", pcmBytes);
  std::printf("  entry sizes: delta %zu, token %zu, ogg %zu bytes\n", delta->size(), tokens->size(),
              ogg->size());
  std::printf("reference: memcpy of the decoded bytes      %9.0f us  %7.0f MB/s\n", memcpyUs,
              mb / memcpyUs * 1e6);
  std::printf("ours: byte-delta, block by block            %9.0f us  %7.0f MB/s  %5.1fx memcpy\n",
              deltaUs, mb / deltaUs * 1e6, deltaUs / memcpyUs);
  std::printf("ours: token codec, whole sound              %9.0f us  %7.0f MB/s  %5.1fx memcpy\n",
              tokenUs, mb / tokenUs * 1e6, tokenUs / memcpyUs);
  std::printf("libvorbisfile: Ogg Vorbis, whole sound      %9.0f us  %7.0f MB/s  %5.1fx memcpy\n",
              oggUs, mb / oggUs * 1e6, oggUs / memcpyUs);
  qe::bench::PrintNoGoal("the sound decoders");
  return 0;
}
