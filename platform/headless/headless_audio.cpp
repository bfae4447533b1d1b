/*
 * Turns steps of virtual time into mixed sample frames and, while a recording is open, appends
 * them to a WAV file. StartRecording writes a header with zero sizes, AdvanceTo adds the data
 * behind it, and FinishRecording goes back and writes the header again with the real size.
 */
#include "platform/headless/headless_audio.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qe {

namespace {

constexpr int kFrameBytes = 2 * Mixer::kChannels;
constexpr size_t kHeaderBytes = 44;
// The RIFF size fields are 32 bits: the data stops growing before they would overflow.
constexpr uint64_t kMaxDataBytes =
    (UINT64_C(0xFFFFFFFF) - kHeaderBytes) / kFrameBytes * kFrameBytes;
// Long steps are rendered in pieces of this many frames, which bounds the two temporary buffers.
constexpr uint64_t kChunkFrames = 4096;

// WAV numbers are stored low byte first; shifting gives that order whatever the machine's own is.
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

std::array<uint8_t, kHeaderBytes> WavHeader(uint32_t dataBytes) {
  std::array<uint8_t, kHeaderBytes> h{};
  auto tag = [&](size_t at, const char* four) {
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<uint8_t>(four[i]);
  };
  tag(0, "RIFF");
  // This size leaves out the tag and the size field itself: 36 for an empty recording, 176436 for
  // one second of sound.
  Put32(&h[4], static_cast<uint32_t>(kHeaderBytes - 8 + dataBytes));
  tag(8, "WAVE");
  tag(12, "fmt ");
  Put32(&h[16], 16);
  Put16(&h[20], 1);  // integer PCM
  Put16(&h[22], Mixer::kChannels);
  Put32(&h[24], HeadlessAudio::kRate);
  Put32(&h[28], HeadlessAudio::kRate * kFrameBytes);
  Put16(&h[32], kFrameBytes);
  Put16(&h[34], 16);
  tag(36, "data");
  Put32(&h[40], dataBytes);
  return h;
}

}  // namespace

void HeadlessAudio::AdvanceTo(int64_t nowMs) {
  if (nowMs <= 0) return;
  // The target is counted from time 0, not per step, so rounding does not add up: at 10 ms it is
  // 441 frames, where ten separate steps of 44 would give 440.
  const uint64_t target = static_cast<uint64_t>(nowMs) * kRate / 1000;
  std::vector<int16_t> samples;
  std::vector<uint8_t> bytes;
  while (rendered_ < target) {
    const uint64_t frames = std::min(target - rendered_, kChunkFrames);
    samples.resize(frames * Mixer::kChannels);
    mixer_.Render(samples);
    rendered_ += frames;
    // The mixer has already rendered this piece: play positions move with or without a file.
    if (!wav_.is_open() || wavFull_) continue;
    // The last piece may be cut short; the limit is a multiple of the frame size, so the cut falls
    // between frames.
    uint64_t take = std::min<uint64_t>(frames * kFrameBytes, kMaxDataBytes - wavBytes_);
    bytes.resize(take);
    for (size_t i = 0; i < take / 2; ++i) Put16(&bytes[2 * i], static_cast<uint16_t>(samples[i]));
    wav_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(take));
    wavBytes_ += take;
    if (wavBytes_ == kMaxDataBytes) wavFull_ = true;
  }
}

Status HeadlessAudio::StartRecording(const std::string& path) {
  if (wav_.is_open()) return Error{"audio is recorded already"};
  wav_.open(path, std::ios::binary | std::ios::trunc);
  std::array<uint8_t, kHeaderBytes> header = WavHeader(0);
  wav_.write(reinterpret_cast<const char*>(header.data()), header.size());
  // One check covers both the open and the header write. Closing here lets FinishRecording see
  // that no recording is under way.
  if (!wav_) {
    wav_.close();
    return Error{path + ": cannot be written"};
  }
  wavPath_ = path;
  wavBytes_ = 0;
  wavFull_ = false;
  return Ok{};
}

Status HeadlessAudio::FinishRecording() {
  if (!wav_.is_open()) return Ok{};
  std::array<uint8_t, kHeaderBytes> header = WavHeader(static_cast<uint32_t>(wavBytes_));
  wav_.seekp(0);
  wav_.write(reinterpret_cast<const char*>(header.data()), header.size());
  wav_.close();
  // Checked after the close, which flushes. A write that failed earlier in AdvanceTo shows here
  // too, as the stream keeps its error state.
  if (!wav_) return Error{wavPath_ + ": cannot be written"};
  return Ok{};
}

}  // namespace qe
