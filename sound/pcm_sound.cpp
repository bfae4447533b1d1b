/*
 * Fills in a 16-bit PCM format record: stereo at 44100 gives 4-byte frames and 176400 bytes a
 * second.
 */
#include "sound/pcm_sound.h"

namespace qe {

WaveFormat Pcm16Format(uint16_t channels, uint32_t rate) {
  WaveFormat f;
  f.formatTag = 1;
  f.channels = channels;
  f.sampleRate = rate;
  f.blockAlign = static_cast<uint16_t>(channels * 2);
  f.bytesPerSecond = rate * channels * 2;
  f.bitsPerSample = 16;
  return f;
}

}  // namespace qe
