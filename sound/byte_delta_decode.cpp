/*
 * Decodes one-byte-per-sample delta sound into 16-bit PCM. DecodeByteDeltaRun is the block step:
 * it carries a running value per channel through ByteDeltaValue and hands the values back for the
 * next run. DecodeWadyBytes calls it once for a whole entry, into a buffer sized by the header.
 */
#include "sound/byte_delta_decode.h"

#include <algorithm>

#include "sound/wady_header.h"
#include "sound/wady_tables.h"

namespace qe {

namespace {

// Low byte first whatever the host's byte order: -2 is stored as FE FF.
void Put(std::span<uint8_t> out, size_t at, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  out[at] = static_cast<uint8_t>(u);
  out[at + 1] = static_cast<uint8_t>(u >> 8);
}

}  // namespace

ByteDeltaRun DecodeByteDeltaRun(std::span<const uint8_t> bytes, uint32_t frames, uint16_t channels,
                                uint8_t scale, ByteDeltaState state, bool mute,
                                std::span<uint8_t> out) {
  const size_t width = channels == 1 ? 1 : 2;
  // Whole frames only. In stereo, 6 frames asked, 11 input bytes and 16 output bytes give min(6,
  // 5, 4) = 4.
  const uint64_t n = std::min<uint64_t>({frames, bytes.size() / width, out.size() / (2 * width)});
  int16_t l = state.left;
  int16_t r = state.right;
  const uint8_t* in = bytes.data();
  if (width == 1) {
    for (uint64_t i = 0; i < n; ++i) {
      l = ByteDeltaValue(in[i], l, scale);
      Put(out, i * 2, mute ? 0 : l);
    }
  } else {
    for (uint64_t i = 0; i < n; ++i) {
      l = ByteDeltaValue(in[2 * i], l, scale);
      r = ByteDeltaValue(in[2 * i + 1], r, scale);
      Put(out, i * 4, mute ? 0 : l);
      Put(out, i * 4 + 2, mute ? 0 : r);
    }
  }
  return {{l, r}, static_cast<uint32_t>(n)};
}

Result<PcmSound> DecodeWadyBytes(std::span<const uint8_t> entry) {
  Result<WadyHeader> header = ReadWadyHeader(entry);
  if (!header) return Error{header.error()};
  // Checked before the buffer is allocated, so the header's size cannot demand more than the
  // limit.
  if (header->pcmBytes > kMaxDecodedSoundBytes) {
    return Error{"sound entry decodes to more than the limit"};
  }
  PcmSound sound;
  sound.format = header->format;
  sound.pcm.assign(header->pcmBytes, 0);
  DecodeByteDeltaRun(entry.subspan(kWadyHeaderBytes), header->frameCount, header->channels,
                     header->scale, {}, false, sound.pcm);
  return sound;
}

}  // namespace qe
