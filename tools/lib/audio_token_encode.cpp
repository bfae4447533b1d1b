#include "tools/lib/audio_token_encode.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <vector>

#include "sound/wady_header.h"
#include "sound/wady_tables.h"

namespace qe {

namespace {

// A ramp that holds the signal within this mean squared error is taken even when a one-byte
// token would follow it more closely (about 8 LSB, far below hearing).
constexpr double kRampTolerance = 64.0;

struct Token {
  uint8_t b0 = 0, b1 = 0;
  int length = 1;  // samples output: 1 for a one-byte token, else the ramp's count
  int16_t after = 0;
  size_t start = 0;  // the first sample it outputs
  size_t Bytes() const { return length == 1 ? 1 : 2; }
};

// The tail after the restart: whether `samples` samples can be output by exactly `tokens`
// tokens. Each token outputs 1 sample plus an extra of 0 (one byte) or run − 1 (a ramp).
class TailCounts {
 public:
  static constexpr int kMaxExtra = 255 * kTokenResetFromEnd;
  TailCounts() : reach_(std::make_unique<Table>()) {
    (*reach_)[0].set(0);
    for (int r = 1; r <= kTokenResetFromEnd; ++r) {
      auto& row = (*reach_)[r];
      row = (*reach_)[r - 1];
      for (int run : TokenRuns) row |= (*reach_)[r - 1] << (run - 1);
    }
  }
  bool Possible(size_t samples, int tokens) const {
    if (tokens == 0) return samples == 0;
    if (samples < static_cast<size_t>(tokens)) return false;
    const size_t extra = samples - tokens;
    if (extra > static_cast<size_t>(255) * tokens) return false;
    return (*reach_)[tokens].test(extra);
  }

 private:
  using Table = std::array<std::bitset<kMaxExtra + 1>, kTokenResetFromEnd + 1>;
  std::unique_ptr<Table> reach_;
};

const TailCounts& Tails() {
  static const TailCounts tails;
  return tails;
}

double Sq(double d) {
  return d * d;
}

// The one-byte token that brings `v` closest to `want`.
Token BestByte(int16_t v, int16_t want, double* err) {
  Token best;
  *err = 1e300;
  for (int c = 0; c < 128; ++c) {
    const auto b = static_cast<uint8_t>(c << 1 | 1);
    const int16_t got = TokenByteValue(b, v);
    const double e = Sq(got - want);
    if (e < *err) {
      *err = e;
      best.b0 = b;
      best.after = got;
    }
  }
  return best;
}

// The ramp of `TokenRuns[run]` samples from `v` over x[p...] that follows the signal best;
// false when its mean squared error exceeds `bound` (the search gives up early).
bool BestRamp(const std::vector<int16_t>& x, size_t p, int16_t v, int run, double bound, Token* out,
              double* mse) {
  const int n = TokenRuns[run];
  const int last = x[p + n - 1];
  const int base = std::clamp((last + (last >= 0 ? 8 : -8)) / 16 * 16, -32768, 32752);
  bool found = false;
  double limit = bound * n;
  for (int t : {base, base - 16, base + 16}) {
    if (t < -32768 || t > 32752) continue;
    double sse = 0;
    int i = 0;
    bool over = false;
    TokenRamp(v, static_cast<int16_t>(t), n, [&](int16_t s) {
      if (over) return;
      sse += Sq(s - x[p + i++]);
      over = sse > limit;
    });
    if (over) continue;
    limit = sse;
    found = true;
    const auto w = static_cast<uint16_t>((t & 0xFFF0) | run << 1);
    out->b0 = static_cast<uint8_t>(w);
    out->b1 = static_cast<uint8_t>(w >> 8);
    out->length = n;
    out->after = static_cast<int16_t>(t);
    *mse = sse / n;
  }
  return found;
}

// Encodes x[begin, end) from the running value `v`. With `tokens` >= 0 exactly that many
// tokens are used (the tail after the restart), else as many as the signal needs.
std::vector<Token> EncodeSpan(const std::vector<int16_t>& x, size_t begin, size_t end, int16_t v,
                              int tokens) {
  std::vector<Token> out;
  const bool exact = tokens >= 0;
  for (size_t p = begin; p < end;) {
    const size_t left = end - p;
    const int budget = exact ? tokens - static_cast<int>(out.size()) : 0;
    auto allowed = [&](size_t length) {
      return length <= left && (!exact || Tails().Possible(left - length, budget - 1));
    };
    double byteErr = 0;
    Token pick = BestByte(v, x[p], &byteErr);
    bool picked = allowed(1);
    const double bound = std::max(byteErr, kRampTolerance);
    for (int run = 7; run >= 0; --run) {
      Token ramp;
      double mse = 0;
      const auto n = static_cast<size_t>(TokenRuns[run]);
      if (!allowed(n)) continue;
      // A ramp within bound wins; when no one-byte token may be used, the best ramp at all.
      const double limit = picked ? bound : 1e300;
      if (BestRamp(x, p, v, run, limit, &ramp, &mse)) {
        if (picked && mse > bound) continue;
        pick = ramp;
        picked = true;
        if (mse <= bound) break;
      }
    }
    pick.start = p;
    p += pick.length;
    v = pick.after;
    out.push_back(pick);
  }
  return out;
}

// One channel block: 4 unused bytes, the token count, the first sample, the tokens.
std::vector<uint8_t> EncodeChannel(const std::vector<int16_t>& x) {
  std::vector<Token> tokens;
  const int16_t first = x.empty() ? 0 : x[0];
  if (!x.empty()) tokens = EncodeSpan(x, 1, x.size(), first, -1);
  if (tokens.size() >= static_cast<size_t>(kTokenResetFromEnd)) {
    // The decoder restarts from 0 at token N − 300: the last 300 tokens are encoded from 0,
    // over the samples the last 300 of the first pass covered (so exactly 300 can cover them).
    const size_t keep = tokens.size() - kTokenResetFromEnd;
    const size_t from = tokens[keep].start;
    tokens.resize(keep);
    std::vector<Token> tail = EncodeSpan(x, from, x.size(), 0, kTokenResetFromEnd);
    tokens.insert(tokens.end(), tail.begin(), tail.end());
  }
  std::vector<uint8_t> block(4, 0);
  const auto n = static_cast<uint32_t>(tokens.size());
  for (int i = 0; i < 4; ++i) block.push_back(static_cast<uint8_t>(n >> (8 * i)));
  block.push_back(static_cast<uint8_t>(static_cast<uint16_t>(first)));
  block.push_back(static_cast<uint8_t>(static_cast<uint16_t>(first) >> 8));
  for (const Token& t : tokens) {
    block.push_back(t.b0);
    if (t.Bytes() == 2) block.push_back(t.b1);
  }
  return block;
}

void Append32(std::vector<uint8_t>* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

Result<std::string> EncodeWadyTokens(const WavAudio& audio) {
  if (audio.channels < 1 || audio.channels > 2) return Error{"sounds are mono or stereo"};
  const uint64_t pcmBytes = static_cast<uint64_t>(audio.Frames()) * audio.channels * 2;
  if (pcmBytes > kMaxDecodedSoundBytes) return Error{"sound longer than a sound effect may be"};
  const size_t frames = audio.Frames();
  std::vector<std::vector<int16_t>> channels(audio.channels, std::vector<int16_t>(frames));
  for (size_t f = 0; f < frames; ++f) {
    for (size_t c = 0; c < audio.channels; ++c) {
      channels[c][f] = audio.samples[f * audio.channels + c];
    }
  }
  WadyHeader header;
  header.scale = 0;
  header.channels = audio.channels;
  header.frameCount = static_cast<uint32_t>(frames);
  header.pcmBytes = static_cast<uint32_t>(pcmBytes);
  header.format = Pcm16Format(audio.channels, audio.rate);
  std::vector<uint8_t> entry;
  AppendWadyHeader(header, &entry);
  if (audio.channels == 1) {
    std::vector<uint8_t> block = EncodeChannel(channels[0]);
    entry.insert(entry.end(), block.begin(), block.end());
  } else {
    // u32 L, the left block, 4 unused bytes, the right block at 56 + L.
    std::vector<uint8_t> left = EncodeChannel(channels[0]);
    std::vector<uint8_t> right = EncodeChannel(channels[1]);
    Append32(&entry, static_cast<uint32_t>(left.size()));
    entry.insert(entry.end(), left.begin(), left.end());
    Append32(&entry, static_cast<uint32_t>(right.size()));
    entry.insert(entry.end(), right.begin(), right.end());
  }
  return std::string(entry.begin(), entry.end());
}

}  // namespace qe
