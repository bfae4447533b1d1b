// Generated test signals and the signal-to-noise ratio of a decode against them.
#pragma once
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "tools/lib/wav_file.h"

namespace qe::testing {

// A sine sweeping from `from` to `to` Hz over `frames` frames.
inline WavAudio Sweep(uint32_t rate, size_t frames, double from, double to, double level) {
  WavAudio a{1, rate, {}};
  double phase = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double f = from + (to - from) * static_cast<double>(i) / static_cast<double>(frames);
    phase += 2 * M_PI * f / rate;
    a.samples.push_back(static_cast<int16_t>(level * std::sin(phase)));
  }
  return a;
}

inline WavAudio Noise(uint32_t rate, size_t frames, double sigma, unsigned seed) {
  WavAudio a{1, rate, {}};
  std::mt19937 gen(seed);
  std::normal_distribution<double> d(0, sigma);
  for (size_t i = 0; i < frames; ++i) {
    a.samples.push_back(static_cast<int16_t>(std::clamp(d(gen), -32768.0, 32767.0)));
  }
  return a;
}

inline WavAudio Interleave(const WavAudio& left, const WavAudio& right) {
  WavAudio a{2, left.rate, {}};
  for (size_t i = 0; i < left.samples.size(); ++i) {
    a.samples.push_back(left.samples[i]);
    a.samples.push_back(right.samples[i]);
  }
  return a;
}

// 10 log10(signal energy / error energy) over the shorter of the two; infinity when exact.
inline double SnrDb(const std::vector<int16_t>& want, const std::vector<int16_t>& got) {
  double signal = 0, error = 0;
  for (size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
    signal += static_cast<double>(want[i]) * want[i];
    error += static_cast<double>(want[i] - got[i]) * (want[i] - got[i]);
  }
  return error == 0 ? INFINITY : 10 * std::log10(signal / error);
}

}  // namespace qe::testing
