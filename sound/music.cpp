// Music: track changes, the deferred start while the window is in the background, fades, the
// block streaming of the timer tick, and the animation sounds that share the music channels.
#include <cstdio>
#include <limits>

#include "data/archive_file.h"
#include "data/limits.h"
#include "script/system_variables.h"
#include "shell/main.h"
#include "sound/byte_delta_decode.h"
#include "sound/ogg_decode.h"

namespace qe {

namespace {

// The master volume is set again every this many stream ticks.
constexpr int kMasterRefreshTicks = 8;

}  // namespace

// A positive number starts that track, 0 stops the music, and a negative number fades it out by
// that much per tick: -50 gives a step of 50 and a requested track of 0. The requested track is
// stored before any early return, because RestartMusic reads it back.
void TForm1::PlayMusic(int32_t n) {
  int step = 0;
  if (n < 0) {
    // Negating the lowest 32-bit value would overflow, so it becomes the largest step instead.
    step = n == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -n;
    n = 0;
  }
  vars.S(sysvar::kRequestedTrack) = n;
  // The same track again changes nothing: the stream is not restarted, and a start still waiting
  // keeps its countdown.
  if (n == vars.S(sysvar::kPlayingTrack)) return;
  sound.pending = {};
  if (settings.BGM_ENA != 0) {
    if (n > 0) {
      StartMusic(n);
    } else if (step != 0) {
      // The stream keeps running here; StreamTick lowers it and stops it once the fade passes its
      // floor.
      if (sound.stream) sound.fade = StartFade(sound.musicVolume, step);
    } else {
      StopMusic();
    }
    // This is set even when StartMusic only defers the track, which is why a repeated request
    // returns early above.
    vars.S(sysvar::kPlayingTrack) = n;
  } else {
    StopMusic();
    vars.S(sysvar::kPlayingTrack) = 0;
  }
}

// The playing track is zeroed first, as PlayMusic would otherwise take the request for the track
// already playing and return.
void TForm1::RestartMusic() {
  StopMusic();
  vars.S(sysvar::kPlayingTrack) = 0;
  PlayMusic(vars.S(sysvar::kRequestedTrack));
}

void TForm1::StartMusic(int32_t n) {
  if (!sound.available) return;
  if (!sound.windowActive) {
    // AdvancePendingMusic counts 3 to 2, then 2 to 1 and reports true, so the retry comes on the
    // second tick. If the window is still inactive then, the retry lands here and the wait begins
    // again.
    sound.pending = {n, kPendingMusicTicks};
    return;
  }
  char name[16];
  // Track 5 becomes "M05" and track 123 becomes "M123".
  std::snprintf(name, sizeof name, "M%02d", static_cast<int>(n));
  const ArchiveIndex& archive = archives.music[0];
  const int64_t index = archive.Find(name);
  // A track the music archive does not hold is not played.
  if (index < 0) return;
  StartStream(archive, static_cast<uint32_t>(index));
}

void TForm1::AdvanceDeferredMusic() {
  if (AdvancePendingMusic(sound.pending)) StartMusic(sound.pending.track);
}

void TForm1::StartStream(const ArchiveIndex& archive, uint32_t index) {
  StartStreamAt(archive, archive.offsets[index], archive.sizes[index]);
}

// The old stream is dropped before the new one is opened, so a failure to open or start leaves
// silence. Clearing the fade keeps one begun for the old track from lowering the new one.
void TForm1::StartStreamAt(const ArchiveIndex& archive, uint64_t offset, uint64_t size) {
  ReleaseChannel(kStreamChannel);
  ReleaseChannel(kMusicReserveChannel);
  sound.stream.reset();
  sound.musicVolume = settings.Vol[2];
  sound.fade = {};
  Result<std::unique_ptr<ByteSource>> source = platform_.files.Open(archive.path);
  if (!source) return;
  // The play-once variable is passed by reference: filling the ring can already turn 1 into 2 if
  // the entry is shorter than four blocks.
  Result<MusicStream::Started> started = MusicStream::Start(
      std::move(*source), offset, size, platform_.audio, vars.S(sysvar::kPlayOnce));
  if (!started) return;
  started->ring->SetVolume(sound.musicVolume);
  started->ring->Play(true);
  sound.channels[kStreamChannel] = std::move(started->ring);
  sound.stream.emplace(std::move(started->stream));
}

void TForm1::StopMusic() {
  if (!sound.stream) return;
  ReleaseChannel(kStreamChannel);
  sound.stream.reset();
  sound.fade = {};
}

void TForm1::StreamTick() {
  if (!sound.stream || !sound.channels[kStreamChannel]) return;
  // This must come before the volumes below: ApplyVolumes puts the music channels back to the
  // settings' level, and the loop at the end restores a running fade's level over it.
  if (++sound.streamTicks % kMasterRefreshTicks == 0) ApplyVolumes();
  if (sound.fade.running) {
    // From volume 0 with step 500 the fade starts at -1, reaches -2501 after five ticks, and on
    // the sixth would be -3001, below the floor of -3000, so the music stops.
    if (!StepFade(sound.fade)) {
      StopMusic();
      return;
    }
    sound.musicVolume = sound.fade.level;
  } else {
    sound.musicVolume = settings.Vol[2];
  }
  if (!sound.stream->Refill(*sound.channels[kStreamChannel], vars.S(sysvar::kPlayOnce))) {
    // The archive can no longer be read: the music ends rather than repeating stale blocks.
    StopMusic();
    return;
  }
  for (int c : {kStreamChannel, kMusicChannel}) {
    if (sound.channels[c]) sound.channels[c]->SetVolume(sound.musicVolume);
  }
}

void TForm1::PlayAnimSound(std::string_view entry) {
  if (!sound.available) return;
  const EntryRef ref = FindEntry(archives, ArchiveFamily::kAnim, entry);
  if (!ref) return;
  Result<std::vector<uint8_t>> bytes =
      ReadEntryAtMost(platform_.files, *ref.archive, ref.index, kSoundEntryMaxBytes);
  if (!bytes) return;
  Result<PcmSound> decoded = DecodeWadyBytes(*bytes);
  if (decoded) StartChannel(kMusicChannel, *decoded, settings.Vol[1], false);
}

// The entry is found by its exact start offset, since its size comes from the index. Without a
// match the current stream plays on.
void TForm1::StartAnimStream(uint64_t offset) {
  if (!sound.available) return;
  const ArchiveIndex& archive = archives.anims[0];
  for (uint32_t i = 0; i < archive.count(); ++i) {
    if (archive.offsets[i] == offset) {
      StartStream(archive, i);
      return;
    }
  }
}

void TForm1::PlayAnimSoundBytes(std::span<const uint8_t> bytes) {
  if (!sound.available) return;
  // An Ogg Vorbis track is decoded as such; any other is the byte-delta "WADY" codec.
  const bool ogg =
      bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' && bytes[3] == 'S';
  Result<PcmSound> decoded = ogg ? DecodeOggToPcm(bytes) : DecodeWadyBytes(bytes);
  if (decoded) StartChannel(kMusicChannel, *decoded, settings.Vol[1], false);
}

void TForm1::StartAnimStreamAt(const ArchiveIndex& archive, uint64_t offset, uint64_t size) {
  if (!sound.available) return;
  StartStreamAt(archive, offset, size);
}

void TForm1::StopAnimSound() {
  ReleaseChannel(kMusicChannel);
}

// Unlike StopMusic, this releases the channel even when no stream exists. The playing-track
// variable is untouched, so PlayMusic with that same track still returns early; RestartMusic
// zeroes it first.
void TForm1::StopAnimStream() {
  sound.stream.reset();
  ReleaseChannel(kStreamChannel);
}

}  // namespace qe
