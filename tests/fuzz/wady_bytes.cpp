// Fuzz target: a music or animation-sound entry of the byte-delta codec, any bytes, decoded
// whole and streamed through the ring buffer the way music plays: the stream stays inside the
// entry, the play-once state only moves forward, and refills keep succeeding.
#include <cstdint>
#include <memory>
#include <span>

#include "data/memory_byte_source.h"
#include "platform/headless/headless_audio.h"
#include "sound/byte_delta_decode.h"
#include "sound/music_stream.h"
#include "sound/wady_header.h"
#include "tests/fuzz/sound_checks.h"

namespace {

using namespace qe;

// Timer steps of streaming per input: enough to wrap a short entry several times.
constexpr int kStreamSteps = 12;
constexpr int64_t kStepMs = 110;

void Stream(std::span<const uint8_t> entry, int32_t playOnce) {
  HeadlessAudio audio;
  Result<MusicStream::Started> started = MusicStream::Start(
      std::make_unique<MemoryByteSource>(entry), 0, entry.size(), audio, playOnce);
  if (!started) {
    QE_FUZZ_CHECK(!started.error().empty());
    return;
  }
  const StreamLayout& layout = started->stream.layout();
  QE_FUZZ_CHECK(layout.dataStart == kWadyHeaderBytes && layout.dataStart <= layout.loopStart);
  QE_FUZZ_CHECK(layout.loopStart < layout.end && layout.end <= entry.size());
  QE_FUZZ_CHECK(layout.blockFrames > 0 && layout.blockBytes() <= kMaxStreamBlockBytes);
  QE_FUZZ_CHECK((layout.end - layout.dataStart) % layout.channels == 0);
  started->ring->Play(true);
  int32_t last = playOnce;
  for (int step = 1; step <= kStreamSteps; ++step) {
    audio.AdvanceTo(step * kStepMs);
    QE_FUZZ_CHECK(started->stream.Refill(*started->ring, playOnce).ok());
    QE_FUZZ_CHECK(playOnce >= last && playOnce <= 2 && (last != 0 || playOnce == 0));
    last = playOnce;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte says whether the music plays once; the rest is the entry.
  const int32_t playOnce = data[0] & 1;
  const std::span<const uint8_t> entry(data + 1, size - 1);
  if (!fuzz::ClaimsLargeSound(entry)) {
    Result<PcmSound> sound = DecodeWadyBytes(entry);
    if (sound) {
      fuzz::CheckPcm(*sound);
      QE_FUZZ_CHECK(sound->pcm.size() == ReadWadyHeader(entry)->pcmBytes);
    } else {
      QE_FUZZ_CHECK(!sound.error().empty());
    }
  }
  Stream(entry, playOnce);
  return 0;
}
