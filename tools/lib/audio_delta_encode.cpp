/*
 * Encodes 16-bit samples as one byte each, choosing every byte greedily against the value the
 * decoder will have reached. The track and block sizes are checked first, then the samples are
 * encoded with the given multiplier or with each candidate in turn. The running values met at the
 * loop start go into the header with the sizes, ahead of the bytes.
 */
#include "tools/lib/audio_delta_encode.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "sound/wady_header.h"
#include "sound/wady_tables.h"

namespace qe {

namespace {

constexpr int kMaxAutoScale = 32;

// The byte taking running value `v` closest to `want` with multiplier `scale`.
uint8_t BestByte(int16_t v, int16_t want, uint8_t scale, int16_t* got) {
  // The absolute byte nearest to `want`: values are multiples of 512.
  const int k = std::clamp((want + 256 + 32768) / 512, 0, 127);
  // For want 1000, k is 34024 / 512 = 66 and the byte is 0x80 | 2 = 0x82, standing for 1024. The
  // clamp matters at the top, where 32767 would give k = 128.
  uint8_t best = static_cast<uint8_t>(0x80 | ((k + 64) & 0x7F));
  int16_t bestValue = ByteDeltaValue(best, v, scale);
  auto better = [&](uint8_t b) {
    const int16_t value = ByteDeltaValue(b, v, scale);
    // Only a strictly smaller error replaces the choice, so the absolute byte wins ties.
    if (std::abs(value - want) < std::abs(bestValue - want)) {
      best = b;
      bestValue = value;
    }
  };
  // The two deltas either side of the step wanted, in the direction wanted.
  const int diff = want - v;
  const auto& steps = wady_detail::kByteDeltaSteps;
  const double wanted = std::abs(diff) / static_cast<double>(scale);
  // Dividing by the scale puts the difference in table units: 300 at scale 4 looks for 75. The
  // search needs the steps in ascending order.
  const auto at = std::lower_bound(steps.begin(), steps.end(), wanted) - steps.begin();
  for (auto i : {at - 1, at}) {
    // The search can end at either edge of the table, leaving one neighbour outside it.
    if (i < 0 || i >= static_cast<long>(steps.size())) continue;
    // Falling steps are coded 64 above rising ones; step 0 uses byte 0 in both directions.
    better(static_cast<uint8_t>(diff >= 0 || i == 0 ? i : 64 + i));
  }
  *got = bestValue;
  return best;
}

struct Encoded {
  std::vector<uint8_t> bytes;
  std::array<int16_t, 2> loopValues{};
  double sse = 0;
};

Encoded EncodeWith(const WavAudio& audio, uint8_t scale, size_t loopFrame) {
  Encoded e;
  const size_t ch = audio.channels;
  e.bytes.resize(audio.samples.size());
  std::array<int16_t, 2> v{};
  for (size_t f = 0; f < audio.Frames(); ++f) {
    // Taken before the loop frame is coded, so these are the values its deltas build on.
    if (f == loopFrame) e.loopValues = v;
    for (size_t c = 0; c < ch; ++c) {
      const int16_t want = audio.samples[f * ch + c];
      int16_t got = 0;
      e.bytes[f * ch + c] = BestByte(v[c], want, scale, &got);
      // Continuing from the decoded value, not the wanted one, lets later bytes correct an error
      // instead of adding to it.
      v[c] = got;
      e.sse += static_cast<double>(got - want) * (got - want);
    }
  }
  return e;
}

}  // namespace

Result<std::string> EncodeWadyBytes(const WavAudio& audio, const DeltaEncodeOptions& options) {
  if (audio.channels < 1 || audio.channels > 2) return Error{"sounds are mono or stereo"};
  const uint64_t frames = audio.Frames();
  const uint64_t frameBytes = 2ull * audio.channels;
  if (frames * frameBytes > kMaxDecodedSoundBytes) return Error{"track longer than music may be"};
  // An empty track passes this test and is refused by the block checks below.
  if (options.loopStartFrame >= frames && frames > 0) {
    return Error{"the loop start lies at or past the end of the track"};
  }
  const uint64_t maxBlock = kMaxStreamBlockBytes / frameBytes;
  uint64_t block = options.blockFrames;
  // Block size 0 means choose one: half a second, lowered to fit the limits. At 44100 Hz, 100000
  // frames looping from 90000 give at most 10000, the length of the loop section.
  if (block == 0) {
    block =
        std::min<uint64_t>({audio.rate / 2, maxBlock, frames / 4, frames - options.loopStartFrame});
  }
  if (block == 0) return Error{"track too short to stream"};
  if (block > maxBlock) {
    return Error{"block of " + std::to_string(block) + " frames is over the player's " +
                 std::to_string(maxBlock) + " frames"};
  }
  if (frames < 4 * block) return Error{"track shorter than the four blocks the stream starts with"};
  if (frames - options.loopStartFrame < block) {
    return Error{"loop section shorter than one block"};
  }

  Encoded best;
  uint8_t scale = options.scale;
  if (scale != 0) {
    best = EncodeWith(audio, scale, options.loopStartFrame);
  } else {
    for (int s = 1; s <= kMaxAutoScale; ++s) {
      Encoded e = EncodeWith(audio, static_cast<uint8_t>(s), options.loopStartFrame);
      // Equal errors keep the smaller scale.
      if (s == 1 || e.sse < best.sse) {
        best = std::move(e);
        scale = static_cast<uint8_t>(s);
      }
    }
  }

  WadyHeader header;
  header.scale = scale;
  header.channels = audio.channels;
  header.blockFrames = static_cast<uint32_t>(block);
  header.dataEnd = static_cast<uint32_t>(best.bytes.size());
  header.frameCount = static_cast<uint32_t>(frames);
  header.pcmBytes = static_cast<uint32_t>(frames * frameBytes);
  // Each sample takes one byte, so this is a byte position: frame 1000 in stereo gives 2000.
  header.loopStart = options.loopStartFrame * audio.channels;
  header.loopLeft = best.loopValues[0];
  header.loopRight = best.loopValues[1];
  header.format = Pcm16Format(audio.channels, audio.rate);
  std::vector<uint8_t> entry;
  AppendWadyHeader(header, &entry);
  entry.insert(entry.end(), best.bytes.begin(), best.bytes.end());
  return std::string(entry.begin(), entry.end());
}

}  // namespace qe
