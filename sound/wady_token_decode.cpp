/*
 * Turns a token entry into 16-bit PCM, interleaved when stereo. The header gives the output size
 * and the channel layout, from which the start of each channel block is worked out and checked.
 * Each block is then decoded on its own into every first or second sample position of one shared
 * buffer. A token either sets one new sample or ramps to a new value over several.
 */
#include "sound/wady_token_decode.h"

#include "sound/wady_header.h"
#include "sound/wady_tables.h"

namespace qe {

namespace {

// Bytes of a channel block before its tokens: 4 unused, the token count, the first sample.
constexpr size_t kBlockHeadBytes = 10;

int32_t I32(std::span<const uint8_t> b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                              static_cast<uint32_t>(b[at + 2]) << 16 |
                              static_cast<uint32_t>(b[at + 3]) << 24);
}

// Writes samples of one channel every `stride` positions, dropping those past the end.
class ChannelWriter {
 public:
  ChannelWriter(std::span<uint8_t> pcm, size_t first, size_t stride)
      : pcm_(pcm), at_(first * 2), step_(stride * 2) {}
  void operator()(int16_t v) {
    if (at_ + 2 > pcm_.size()) return;
    const auto u = static_cast<uint16_t>(v);
    pcm_[at_] = static_cast<uint8_t>(u);
    pcm_[at_ + 1] = static_cast<uint8_t>(u >> 8);
    at_ += step_;
  }

 private:
  std::span<uint8_t> pcm_;
  size_t at_;
  size_t step_;
};

// Decodes the channel block `block` (bounded by the entry's end).
void DecodeBlock(std::span<const uint8_t> block, ChannelWriter out) {
  // A zero or negative count skips the loop, so the block yields just its first sample.
  const int32_t n = I32(block, 4);
  int16_t v = static_cast<int16_t>(block[8] | block[9] << 8);
  out(v);
  size_t pos = kBlockHeadBytes;
  for (int32_t i = 0; i < n; ++i) {
    // With n = 1000 the restart comes before token 700; a block of fewer than 300 tokens has none.
    if (static_cast<int64_t>(i) == static_cast<int64_t>(n) - kTokenResetFromEnd) v = 0;
    if (pos >= block.size()) return;
    const uint8_t b = block[pos];
    if (b & 1) {
      pos += 1;
      v = TokenByteValue(b, v);
      out(v);
      continue;
    }
    if (pos + 2 > block.size()) return;
    const auto w = static_cast<uint16_t>(b | block[pos + 1] << 8);
    pos += 2;
    // For example 0x1234 selects TokenRuns[2], five samples, and the target 0x1230: the low four
    // bits hold the token flag and the run index.
    const int runs = TokenRuns[(w >> 1) & 7];
    const auto target = static_cast<int16_t>(w & 0xFFF0);
    TokenRamp(v, target, runs, out);
    // The ramp's float sum can miss the target slightly, so the next token starts from the exact
    // value.
    v = target;
  }
}

}  // namespace

Result<PcmSound> DecodeWadyTokens(std::span<const uint8_t> entry) {
  Result<WadyHeader> header = ReadWadyHeader(entry);
  if (!header) return Error{header.error()};
  const uint64_t size = header->pcmBytes & ~1u;
  if (size > kMaxDecodedSoundBytes) return Error{"sound entry decodes to more than the limit"};
  const uint64_t entrySize = entry.size();
  uint64_t left = kWadyHeaderBytes;
  uint64_t right = 0;
  if (header->Stereo()) {
    if (entrySize < kWadyHeaderBytes + 4) return Error{"stereo sound entry without block offsets"};
    left = kWadyHeaderBytes + 4;
    // The stored offset counts from byte 56. Widening it as unsigned keeps a huge value from
    // turning negative or wrapping past the check below.
    right = kWadyHeaderBytes + 8 + static_cast<uint64_t>(static_cast<uint32_t>(I32(entry, 48)));
    if (right + kBlockHeadBytes > entrySize) {
      return Error{"stereo sound entry whose right channel lies past the entry"};
    }
  }
  if (left + kBlockHeadBytes > entrySize) return Error{"sound entry without a channel block"};

  PcmSound sound;
  sound.format = header->format;
  // Samples that the tokens do not reach stay silent.
  sound.pcm.assign(size, 0);
  const size_t stride = header->Stereo() ? 2 : 1;
  DecodeBlock(entry.subspan(left), ChannelWriter(sound.pcm, 0, stride));
  if (header->Stereo()) DecodeBlock(entry.subspan(right), ChannelWriter(sound.pcm, 1, stride));
  return sound;
}

}  // namespace qe
