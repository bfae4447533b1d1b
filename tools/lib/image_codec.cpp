#include "tools/lib/image_codec.h"

#include <algorithm>
#include <cstring>

namespace qe {

namespace {

constexpr size_t kMaxDistance = 16384;
constexpr size_t kMaxMatch = 4096;
constexpr int kHashBits = 16;
constexpr int kChainSteps = 64;
// Chain links are kept for the last 2 x kMaxDistance positions only: a walk stops at the
// window's edge before it could meet a slot a newer position has taken.
constexpr size_t kChainSlots = 2 * kMaxDistance;

// A dictionary token writer: a flag byte before every group of eight tokens, its bits from
// the most significant down saying which tokens are coded (1) or single literals (0).
class TokenWriter {
 public:
  void Literal(uint8_t b) {
    Begin(false);
    out_ += static_cast<char>(b);
  }
  // 9 to 40 bytes.
  void LiteralRun(const uint8_t* p, size_t n) {
    Begin(true);
    out_ += static_cast<char>(((n - 9) << 2) | 3);
    out_.append(reinterpret_cast<const char*>(p), n);
  }
  // A length the match forms can state (2 to 4 at distance 32 or less; 3 to 255, 256, 1024 or
  // 4096 otherwise), in the shortest form for it.
  void Match(size_t distance, size_t length) {
    Begin(true);
    const size_t d = distance - 1;
    if (length <= 4 && distance <= 32) {
      out_ += static_cast<char>((d << 2) | (length - 2));
    } else if (length <= 18 && distance <= 1024) {
      out_ += static_cast<char>(0x80 | (d >> 4));
      out_ += static_cast<char>(((d & 0x0F) << 4) | (length - 3));
    } else {
      out_ += static_cast<char>(0xC0 | (d >> 8));
      out_ += static_cast<char>(d & 0xFF);
      out_ += static_cast<char>(length == 4096   ? 0xFF
                                : length == 1024 ? 0xFE
                                : length == 256  ? 0xFD
                                                 : length - 3);
    }
  }
  // The coded data. After an eighth token the decoder reads the next flag byte even when no
  // token follows, so there is one.
  std::string Finish() {
    if (count_ % 8 == 0) out_ += '\0';
    return std::move(out_);
  }

 private:
  void Begin(bool coded) {
    if (count_ % 8 == 0) {
      flagAt_ = out_.size();
      out_ += '\0';
    }
    if (coded) out_[flagAt_] = static_cast<char>(out_[flagAt_] | (0x80 >> (count_ % 8)));
    ++count_;
  }
  std::string out_;
  size_t flagAt_ = 0;
  size_t count_ = 0;
};

// The bytes a match form codes for a match, in eighths of a byte: the token and its flag bit.
int MatchCost(size_t distance, size_t length) {
  const int bytes = (length <= 4 && distance <= 32)      ? 1
                    : (length <= 18 && distance <= 1024) ? 2
                                                         : 3;
  return bytes * 8 + 1;
}

// What a match saves over single literals (nine eighths each), in eighths of a byte.
int Savings(size_t distance, size_t length) {
  return static_cast<int>(length) * 9 - MatchCost(distance, length);
}

// The longest length a token can state that is at most `m`.
size_t StatableLength(size_t m) {
  if (m >= 4096) return 4096;
  if (m >= 1024) return 1024;
  if (m >= 256) return 256;
  return m;
}

struct Match {
  size_t distance = 0;
  size_t length = 0;
  int savings = 0;  // 0: no match worth a token
};

class MatchFinder {
 public:
  explicit MatchFinder(std::span<const uint8_t> in)
      : in_(in), head_(size_t{1} << kHashBits, -1), prev_(kChainSlots, -1) {}

  // The best match at `i` among earlier positions; call before Insert(i).
  Match Find(size_t i) const {
    Match best;
    const size_t n = in_.size();
    const size_t most = std::min(kMaxMatch, n - i);
    if (most >= 3) {
      int steps = 0;
      for (int32_t j = head_[Hash(i)]; j >= 0 && steps < kChainSteps;
           j = prev_[j % kChainSlots], ++steps) {
        const size_t distance = i - static_cast<size_t>(j);
        if (distance > kMaxDistance) break;
        size_t length = 0;
        while (length < most && in_[j + length] == in_[i + length]) ++length;
        if (length < 3) continue;
        length = StatableLength(length);
        const int savings = Savings(distance, length);
        if (savings > best.savings) best = {distance, length, savings};
        if (length == kMaxMatch) break;  // nearer candidates came first
      }
    }
    if (best.savings == 0 && most >= 2) {
      // Two equal bytes close by still make a one-byte token.
      for (size_t d = 1; d <= std::min<size_t>(32, i); ++d) {
        if (in_[i - d] == in_[i] && in_[i - d + 1] == in_[i + 1]) {
          best = {d, 2, Savings(d, 2)};
          break;
        }
      }
    }
    return best;
  }

  void Insert(size_t i) {
    if (i + 3 > in_.size()) return;
    const uint32_t h = Hash(i);
    prev_[i % kChainSlots] = head_[h];
    head_[h] = static_cast<int32_t>(i);
  }

 private:
  uint32_t Hash(size_t i) const {
    const uint32_t v = in_[i] | in_[i + 1] << 8 | in_[i + 2] << 16;
    return (v * 2654435761u) >> (32 - kHashBits);
  }
  std::span<const uint8_t> in_;
  std::vector<int32_t> head_;
  std::vector<int32_t> prev_;
};

// Literal bytes waiting for the next match: stretches of 9 or more go out as literal runs.
void FlushLiterals(TokenWriter& w, const uint8_t* p, size_t n) {
  while (n >= 9) {
    const size_t run = std::min<size_t>(n, 40);
    w.LiteralRun(p, run);
    p += run;
    n -= run;
  }
  for (size_t i = 0; i < n; ++i) w.Literal(p[i]);
}

std::string DictionaryEncode(std::span<const uint8_t> in) {
  TokenWriter w;
  MatchFinder finder(in);
  const size_t n = in.size();
  size_t literalStart = 0;
  size_t i = 0;
  Match here = n ? finder.Find(0) : Match{};
  while (i < n) {
    finder.Insert(i);
    if (here.savings == 0) {
      ++i;
      if (i < n) here = finder.Find(i);
      continue;
    }
    // One step of lazy evaluation: a better match one byte on wins over this one.
    if (i + 1 < n && here.length < kMaxMatch) {
      const Match next = finder.Find(i + 1);
      if (next.savings > here.savings + 9) {
        ++i;
        here = next;
        continue;
      }
    }
    FlushLiterals(w, in.data() + literalStart, i - literalStart);
    w.Match(here.distance, here.length);
    for (size_t k = 1; k < here.length; ++k) finder.Insert(i + k);
    i += here.length;
    literalStart = i;
    if (i < n) here = finder.Find(i);
  }
  FlushLiterals(w, in.data() + literalStart, n - literalStart);
  return w.Finish();
}

// The run-length stream of `in`: runs of one value of 1 to 4 bytes repeated up to 8192 times
// where they save bytes, literal stretches of up to 128 bytes between them.
std::vector<uint8_t> RunLengthEncode(std::span<const uint8_t> in) {
  std::vector<uint8_t> out;
  const size_t n = in.size();
  size_t literalStart = 0;
  auto flush = [&](size_t end) {
    while (literalStart < end) {
      const size_t len = std::min<size_t>(end - literalStart, 128);
      out.push_back(static_cast<uint8_t>(len - 1));
      out.insert(out.end(), in.begin() + literalStart, in.begin() + literalStart + len);
      literalStart += len;
    }
  };
  size_t i = 0;
  while (i < n) {
    size_t bestUnit = 0, bestCount = 0;
    long bestSavings = 1;  // a run must beat the literal stretch it interrupts
    for (size_t unit = 1; unit <= 4; ++unit) {
      size_t count = 1;
      while (count < 8192 && i + (count + 1) * unit <= n &&
             std::memcmp(&in[i + count * unit], &in[i], unit) == 0) {
        ++count;
      }
      const long savings = static_cast<long>(count * unit) - static_cast<long>(2 + unit);
      if (count >= 2 && savings > bestSavings) {
        bestUnit = unit;
        bestCount = count;
        bestSavings = savings;
      }
    }
    if (bestUnit == 0) {
      ++i;
      continue;
    }
    flush(i);
    const size_t c = bestCount - 1;
    out.push_back(static_cast<uint8_t>(0x80 | ((bestUnit - 1) << 5) | (c >> 8)));
    out.push_back(static_cast<uint8_t>(c & 0xFF));
    out.insert(out.end(), in.begin() + i, in.begin() + i + bestUnit);
    i += bestCount * bestUnit;
    literalStart = i;
  }
  flush(n);
  return out;
}

// Each byte less the byte of the same channel one pixel before (the first pixel as it is).
std::vector<uint8_t> Differences(std::span<const uint8_t> in) {
  std::vector<uint8_t> out(in.begin(), in.end());
  for (size_t i = 3; i < in.size(); ++i) out[i] = static_cast<uint8_t>(in[i] - in[i - 3]);
  return out;
}

void Append16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Append32(std::string& out, uint32_t v) {
  Append16(out, v & 0xFFFF);
  Append16(out, v >> 16);
}

}  // namespace

const char* PictureSizeProblem(int64_t width, int64_t height) {
  if (width < 1 || height < 1) return "a picture side is zero or negative";
  if (width > kPictureMaxSide || height > kPictureMaxSide) return "a picture side is too long";
  if (((width * 3 + 3) & ~int64_t{3}) * height > kPictureMaxBytes) return "a picture is too large";
  return nullptr;
}

Result<std::string> EncodePackedImageWith(std::span<const uint8_t> bgr, int width, int height,
                                          uint8_t flags) {
  if (const char* problem = PictureSizeProblem(width, height)) {
    return Error{std::string(problem) + " (" + std::to_string(width) + " x " +
                 std::to_string(height) + ")"};
  }
  if (bgr.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    return Error{"the pixels do not fill a " + std::to_string(width) + " x " +
                 std::to_string(height) + " picture"};
  }
  std::vector<uint8_t> differences;
  std::span<const uint8_t> stage = bgr;
  if (flags & kDifferenceStage) {
    differences = Differences(bgr);
    stage = differences;
  }
  std::vector<uint8_t> runs;
  if (flags & kRunLengthStage) {
    runs = RunLengthEncode(stage);
    stage = runs;
  }
  const std::string coded = DictionaryEncode(stage);
  std::string out = "QP";
  out += static_cast<char>(flags & (kRunLengthStage | kDifferenceStage));
  out += '\3';
  Append32(out, static_cast<uint32_t>(coded.size()));
  Append32(out, (flags & kRunLengthStage) ? static_cast<uint32_t>(runs.size()) : 0);
  Append16(out, static_cast<uint32_t>(width));
  Append16(out, static_cast<uint32_t>(height));
  return out + coded;
}

Result<std::string> EncodePackedImage(std::span<const uint8_t> bgr, int width, int height) {
  Result<std::string> best = Error{""};
  for (uint8_t flags : {uint8_t{0}, kRunLengthStage, kDifferenceStage,
                        static_cast<uint8_t>(kRunLengthStage | kDifferenceStage)}) {
    Result<std::string> file = EncodePackedImageWith(bgr, width, height, flags);
    if (!file) return file;
    if (!best || file->size() < best->size()) best = std::move(file);
  }
  return best;
}

}  // namespace qe
