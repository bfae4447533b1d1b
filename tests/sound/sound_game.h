// A packed game with sounds for the channel tests: entries placed in the sound folders before
// start-up, the 55 ms timer driven by hand with the headless device rendering in step, and
// the rendered mix read back from a WAV capture.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/byte_delta_decode.h"
#include "sound/wady_header.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/audio_delta_encode.h"
#include "tools/lib/audio_ogg_encode.h"
#include "tools/lib/audio_token_encode.h"
#include "tools/lib/wav_file.h"

namespace qe::testing {

// A mono tone of `frames` frames whose pitch tells sounds apart.
inline WavAudio Tone(size_t frames, double hz, double level = 8000, uint32_t rate = 44100) {
  WavAudio a{1, rate, {}};
  for (size_t i = 0; i < frames; ++i) {
    a.samples.push_back(static_cast<int16_t>(level * std::sin(2 * M_PI * hz * i / rate)));
  }
  return a;
}

inline std::string EffectEntry(size_t frames, double hz = 440) {
  Result<std::string> e = EncodeWadyTokens(Tone(frames, hz));
  EXPECT_TRUE(e) << e.error();
  return e ? *e : std::string();
}

inline std::string VoiceEntry(size_t frames, double hz = 300) {
  Result<std::string> e = EncodeOggVorbis(Tone(frames, hz));
  EXPECT_TRUE(e) << e.error();
  return e ? *e : std::string();
}

inline std::string MusicEntry(const WavAudio& audio, uint32_t loopStartFrame,
                              uint32_t blockFrames) {
  Result<std::string> e = EncodeWadyBytes(audio, {loopStartFrame, blockFrames, 0});
  EXPECT_TRUE(e) << e.error();
  return e ? *e : std::string();
}

// The samples a streamed entry plays: the data from its start, then the loop section over and
// over from the running values stored for the loop start, `frames` frames in all (mono).
inline std::vector<int16_t> StreamedSamples(const std::string& entry, size_t frames) {
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(entry.data()), entry.size());
  Result<WadyHeader> h = ReadWadyHeader(bytes);
  EXPECT_TRUE(h);
  std::vector<int16_t> out;
  if (!h) return out;
  const std::span<const uint8_t> data = bytes.subspan(kWadyHeaderBytes, h->dataEnd);
  ByteDeltaState state;
  size_t at = 0;
  std::vector<uint8_t> pcm(2);
  while (out.size() < frames) {
    if (at == data.size()) {
      at = h->loopStart;
      state = {h->loopLeft, h->loopRight};
    }
    state = DecodeByteDeltaRun(data.subspan(at, 1), 1, 1, h->scale, state, false, pcm).state;
    out.push_back(state.left);
    ++at;
  }
  return out;
}

class SoundGame : public EngineFixture {
 protected:
  static constexpr int64_t kTimerMs = 55;

  // Stores `bytes` as entry `name` of the archive of source folder `folder` ("se0", "bgm").
  void Place(const std::string& folder, const std::string& name, const std::string& bytes) {
    dir_.Write("source/" + folder + "/" + name + ".bin", bytes);
  }
  // Starts the game and runs its first script tick (the sound system starts there) and the
  // next, which runs the script up to its first stop.
  void StartSounds(const std::string& main_script) {
    Start(main_script);
    Run(2);
  }
  // One 55 ms timer tick: the device renders up to the new time, then the timer runs.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock_.AdvanceTo(clock_.NowMs() + kTimerMs);
      audio_.AdvanceTo(clock_.NowMs());
      engine().Timer1Timer();
    }
  }
  void StartCapture() {
    audio_.AdvanceTo(clock_.NowMs());
    capturePath_ = (captureDir_.path() / "mix.wav").string();
    ASSERT_TRUE(audio_.StartRecording(capturePath_));
  }
  // The left side of everything rendered since StartCapture.
  std::vector<int16_t> CapturedLeft() {
    EXPECT_TRUE(audio_.FinishRecording());
    const std::string file = ReadFile(capturePath_);
    Result<WavAudio> wav = ReadWav({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
    EXPECT_TRUE(wav) << wav.error();
    std::vector<int16_t> left;
    if (!wav) return left;
    for (size_t i = 0; i < wav->samples.size(); i += 2) left.push_back(wav->samples[i]);
    return left;
  }
  AudioBuffer* Channel(int c) { return engine().sound.channels[c].get(); }
  bool Playing(int c) { return Channel(c) && Channel(c)->playing(); }

 private:
  TempDir captureDir_;
  std::string capturePath_;
};

}  // namespace qe::testing
