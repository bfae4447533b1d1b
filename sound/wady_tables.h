// The fixed tables of the two "WADY" codecs, and the ramp of the token codec, shared by the
// decoders and the authoring tools' encoders so both compute exactly the same samples.
#pragma once
#include <array>
#include <cstdint>

namespace qe {

namespace wady_detail {

constexpr std::array<int16_t, 32> kTokenDeltaSteps = {
    0,   4,   8,   12,  19,  24,  30,   38,   47,   59,   74,   92,   115,  144,  180,  225,
    281, 352, 440, 550, 687, 859, 1073, 1342, 1678, 2097, 2621, 3277, 4096, 5120, 6400, 8000};

constexpr std::array<int16_t, 64> kByteDeltaSteps = {
    0,   2,   4,   6,   8,   10,  12,  15,  18,  21,  24,  28,  32,  36,  40,  44,
    49,  54,  59,  64,  70,  76,  82,  88,  95,  102, 109, 116, 124, 132, 140, 148,
    160, 170, 180, 190, 200, 210, 220, 230, 240, 255, 270, 285, 300, 320, 340, 360,
    380, 400, 425, 450, 475, 500, 525, 550, 580, 610, 650, 700, 750, 800, 900, 1000};

constexpr std::array<int16_t, 64> MakeTokenDeltas() {
  std::array<int16_t, 64> t{};
  for (int i = 0; i < 32; ++i) {
    t[i] = kTokenDeltaSteps[i];
    t[32 + i] = static_cast<int16_t>(-kTokenDeltaSteps[i]);
  }
  return t;
}

constexpr std::array<int16_t, 128> MakeByteDeltas() {
  std::array<int16_t, 128> t{};
  for (int i = 0; i < 64; ++i) {
    t[i] = kByteDeltaSteps[i];
    t[64 + i] = static_cast<int16_t>(-kByteDeltaSteps[i]);  // entry 64 is 0
  }
  return t;
}

}  // namespace wady_detail

// Token codec: the deltas of one-byte tokens and the sample counts of ramp tokens.
inline constexpr std::array<int16_t, 64> TokenDeltas = wady_detail::MakeTokenDeltas();
inline constexpr std::array<int, 8> TokenRuns = {3, 4, 5, 6, 8, 16, 32, 256};

// Byte-delta codec: the delta of each byte below 0x80, before the scale.
inline constexpr std::array<int16_t, 128> ByteDeltas = wady_detail::MakeByteDeltas();

// Token codec: the running value restarts at zero this many tokens before the end.
constexpr int kTokenResetFromEnd = 300;

// The value a one-byte token (odd first byte `b`) leaves as the running value `v`.
constexpr int16_t TokenByteValue(uint8_t b, int16_t v) {
  const int c = (b >> 1) & 0x7F;
  if (c & 0x40) return static_cast<int16_t>(static_cast<uint16_t>(c << 10));
  return static_cast<int16_t>(static_cast<uint16_t>(v + TokenDeltas[c]));
}

// The ramp of a two-byte token: `n` samples from `from` (exclusive) towards `to`, in single
// precision, each truncated toward zero. Calls emit(sample) n times.
template <typename Emit>
void TokenRamp(int16_t from, int16_t to, int n, Emit&& emit) {
  const float d = static_cast<float>(to - from) / static_cast<float>(n);
  float x = from;
  for (int i = 0; i < n; ++i) {
    x += d;
    const float clamped = x < -32768.0f ? -32768.0f : (x > 32767.0f ? 32767.0f : x);
    emit(static_cast<int16_t>(clamped));
  }
}

// The value a byte-delta byte `b` leaves as the running value `v` with multiplier `scale`.
constexpr int16_t ByteDeltaValue(uint8_t b, int16_t v, uint8_t scale) {
  if (b >= 0x80) return static_cast<int16_t>(static_cast<uint16_t>(b << 9));
  return static_cast<int16_t>(static_cast<uint16_t>(v + scale * ByteDeltas[b]));
}

}  // namespace qe
