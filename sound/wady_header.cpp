/*
 * Converts the 48 header bytes of a sound entry to a WadyHeader and back, field by field at fixed
 * offsets, so neither direction depends on struct padding or the host's byte order. Reading checks
 * length, magic and the PCM format record before it returns a header; writing appends the fields
 * in the same order without checks. A field changed on one side must change on the other at the
 * same offset.
 */
#include "sound/wady_header.h"

namespace qe {

namespace {

// Little-endian, without a bounds check: the caller must know that `at + 1` lies inside `b`.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

void Put16(std::vector<uint8_t>* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>* out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// The largest sample rate a format record may name.
constexpr uint32_t kMaxSampleRate = 384000;

}  // namespace

Result<WadyHeader> ReadWadyHeader(std::span<const uint8_t> entry) {
  // This one check covers the reads below, whose last field ends at 46 + 2 = 48.
  if (entry.size() < kWadyHeaderBytes) return Error{"sound entry shorter than its header"};
  if (entry[0] != 'W' || entry[1] != 'A' || entry[2] != 'D' || entry[3] != 'Y') {
    return Error{"sound entry without the WADY magic"};
  }
  WadyHeader h;
  h.scale = entry[5];
  h.channels = U16(entry, 6);
  h.blockFrames = U32(entry, 8);
  h.dataEnd = U32(entry, 12);
  h.frameCount = U32(entry, 16);
  h.pcmBytes = U32(entry, 20);
  h.loopStart = U32(entry, 24);
  h.loopLeft = static_cast<int16_t>(U16(entry, 28));
  h.loopRight = static_cast<int16_t>(U16(entry, 30));
  h.format.formatTag = U16(entry, 32);
  h.format.channels = U16(entry, 34);
  h.format.sampleRate = U32(entry, 36);
  h.format.bytesPerSecond = U32(entry, 40);
  h.format.blockAlign = U16(entry, 44);
  h.format.bitsPerSample = U16(entry, 46);
  const WaveFormat& f = h.format;
  // A header that passes has a non-zero rate and two-byte samples; the fields outside the format
  // record are passed on as stored.
  if (f.formatTag != 1 || f.bitsPerSample != 16 || f.channels < 1 || f.channels > 2 ||
      f.sampleRate == 0 || f.sampleRate > kMaxSampleRate) {
    return Error{"sound entry whose format is not 16-bit PCM of one or two channels"};
  }
  return h;
}

void AppendWadyHeader(const WadyHeader& h, std::vector<uint8_t>* out) {
  out->insert(out->end(), {'W', 'A', 'D', 'Y', 0, h.scale});
  Put16(out, h.channels);
  Put32(out, h.blockFrames);
  Put32(out, h.dataEnd);
  Put32(out, h.frameCount);
  Put32(out, h.pcmBytes);
  Put32(out, h.loopStart);
  Put16(out, static_cast<uint16_t>(h.loopLeft));
  Put16(out, static_cast<uint16_t>(h.loopRight));
  Put16(out, h.format.formatTag);
  Put16(out, h.format.channels);
  Put32(out, h.format.sampleRate);
  Put32(out, h.format.bytesPerSecond);
  Put16(out, h.format.blockAlign);
  Put16(out, h.format.bitsPerSample);
}

}  // namespace qe
