#include "gfx/packed_image.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

namespace qe {

namespace {

uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

constexpr const char* kCodedDataEnd = "the packed data end before the picture does";
constexpr const char* kRunDataEnd = "the run-length data end before the picture does";
constexpr const char* kMatchBeforeStart = "a match reaches back before the start of the picture";
constexpr const char* kMatchPastEnd = "a match runs too far past the end of the picture";

// How far a stage got: the bytes it wrote (never more than its limit) and why it stopped early.
struct StageResult {
  size_t produced = 0;
  const char* stop = nullptr;
};

// Copies `n` bytes from `distance` bytes back. Where source and destination overlap the
// repeating pattern is copied in growing whole chunks: after each chunk the pattern already
// written is twice as long, so a run of thousands of bytes takes a dozen copies.
inline void CopyMatch(uint8_t* dst, size_t distance, size_t n) {
  const uint8_t* src = dst - distance;
  if (n <= 8) {
    for (size_t i = 0; i < n; ++i) dst[i] = src[i];
    return;
  }
  while (n > 0) {
    const size_t chunk = std::min(n, static_cast<size_t>(dst - src));
    std::memcpy(dst, src, chunk);
    dst += chunk;
    n -= chunk;
  }
}

// The dictionary stage: `limit` bytes into `out`. A token may run up to kPackedImageTokenSlack
// bytes past `limit`; what it writes there is dropped, since nothing after the stage reads it
// and a match only ever reads bytes before the one it writes.
StageResult DecodeDictionary(std::span<const uint8_t> in, uint8_t* out, size_t limit) {
  const uint8_t* p = in.data();
  const size_t size = in.size();
  const size_t cap = limit + kPackedImageTokenSlack;
  size_t pos = 0;
  size_t n = 0;
  unsigned flags = 0;
  int tokensLeft = 0;  // in the current flag byte
  while (n < limit) {
    if (tokensLeft == 0) {
      if (pos >= size) return {n, kCodedDataEnd};
      flags = p[pos++];
      tokensLeft = 8;
    }
    --tokensLeft;
    const bool coded = (flags & 0x80) != 0;
    flags <<= 1;
    if (pos >= size) return {n, kCodedDataEnd};
    if (!coded) {
      out[n++] = p[pos++];
      continue;
    }
    const unsigned f = p[pos++];
    size_t length;
    size_t distance;
    if (f < 0x80 && (f & 3) == 3) {
      length = (f >> 2) + 9;  // literal run, at most 40 bytes: always inside the slack
      if (size - pos < length) return {n, kCodedDataEnd};
      std::memcpy(out + n, p + pos, std::min(length, limit - n));
      pos += length;
      n += length;
      continue;
    }
    if (f < 0x80) {
      length = (f & 3) + 2;
      distance = (f >> 2) + 1;
    } else if (f < 0xC0) {
      if (pos >= size) return {n, kCodedDataEnd};
      const unsigned g = p[pos++];
      distance = ((f & 0x3F) << 4) + (g >> 4) + 1;
      length = (g & 0x0F) + 3;
    } else {
      if (size - pos < 2) return {n, kCodedDataEnd};
      const unsigned g = p[pos];
      const unsigned h = p[pos + 1];
      pos += 2;
      distance = ((f & 0x3F) << 8) + g + 1;
      length = h == 0xFF ? 4096 : h == 0xFE ? 1024 : h == 0xFD ? 256 : h + 3;
    }
    if (distance > n) return {n, kMatchBeforeStart};
    if (length > cap - n) return {n, kMatchPastEnd};
    CopyMatch(out + n, distance, std::min(length, limit - n));
    n += length;
  }
  return {limit, nullptr};
}

// The run-length stage: `total` bytes into `out` from the dictionary stage's output. A run
// never passes `total` (its count is cut to the whole units that fit); a literal stretch may,
// by less than the slack, and its bytes past the end are dropped.
StageResult DecodeRuns(std::span<const uint8_t> in, uint8_t* out, size_t total) {
  const uint8_t* p = in.data();
  const size_t size = in.size();
  size_t pos = 0;
  size_t n = 0;
  while (n < total) {
    if (pos >= size) return {n, kRunDataEnd};
    const unsigned g = p[pos++];
    if (g < 0x80) {
      const size_t length = g + 1;
      if (size - pos < length) return {n, kRunDataEnd};
      std::memcpy(out + n, p + pos, std::min(length, total - n));
      pos += length;
      n += length;
      continue;
    }
    if (pos >= size) return {n, kRunDataEnd};
    const unsigned c = p[pos++];
    size_t count = ((g & 0x1F) << 8) + c + 1;
    const size_t unit = ((g >> 5) & 3) + 1;
    if (count * unit > total - n) count = (total - n) / unit;
    if (size - pos < unit) return {n, kRunDataEnd};
    if (count > 0) {
      std::memcpy(out + n, p + pos, unit);
      CopyMatch(out + n + unit, unit, (count - 1) * unit);
    }
    pos += unit;
    n += count * unit;
  }
  return {total, nullptr};
}

// Replaces every byte by the sum modulo 256 of itself and the earlier bytes of its channel,
// through the whole picture (the sums do not restart at a row).
void AddRunningSums(uint8_t* p, size_t total) {
  uint8_t blue = 0, green = 0, red = 0;
  for (size_t i = 0; i + 3 <= total; i += 3) {
    p[i] = blue = static_cast<uint8_t>(blue + p[i]);
    p[i + 1] = green = static_cast<uint8_t>(green + p[i + 1]);
    p[i + 2] = red = static_cast<uint8_t>(red + p[i + 2]);
  }
}

// The most coded bytes a complete dictionary stage of `limit` bytes can use: single literals
// cost most, 9 bytes per 8 output bytes with their flag bytes, and the last token may overrun.
uint64_t MaxCodedBytes(uint64_t limit) {
  return limit + limit / 8 + 64;
}

// The largest intermediate size a picture of `total` bytes can need: a run-length stream of
// one-byte literal stretches is twice the picture.
uint64_t MaxIntermediateBytes(uint64_t total) {
  return 2 * total + kPackedImageTokenSlack;
}

}  // namespace

Result<PackedImageDecode> DecodePackedImage(const ByteSource& source, uint64_t offset,
                                            Bitmap& bitmap) {
  const uint64_t available = offset <= source.Size() ? source.Size() - offset : 0;
  if (available < kPackedImageHeaderBytes) return Error{"the packed picture's header is cut short"};
  uint8_t header[kPackedImageHeaderBytes];
  if (Status read = source.ReadAt(offset, header); !read) return Error{read.error()};
  const uint8_t flags = header[2];
  const uint8_t bytesPerPixel = header[3];
  const uint32_t packedSize = Le32(header + 4);
  const uint32_t intermediateSize = Le32(header + 8);
  const int width = Le16(header + 12);
  const int height = Le16(header + 14);

  const Result<BitmapSize> size = CheckBitmapSize(width, height);
  if (!size) return Error{"packed picture: " + size.error()};
  if (bytesPerPixel != 3) {
    return Error{"packed picture of " + std::to_string(bytesPerPixel) +
                 " bytes per pixel (only 3 is known)"};
  }
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  const size_t total = rowBytes * static_cast<size_t>(height);
  const bool runs = (flags & kPackedImageRunLength) != 0;
  if (runs && intermediateSize > MaxIntermediateBytes(total)) {
    return Error{"packed picture: intermediate size " + std::to_string(intermediateSize) +
                 " is more than a " + std::to_string(width) + " x " + std::to_string(height) +
                 " picture needs"};
  }
  const size_t limit = runs ? intermediateSize : total;

  // Coded bytes past what the header states, the source holds or the stage can use are never
  // read, so a false packed size neither allocates nor reads more.
  const size_t codedSize = static_cast<size_t>(
      std::min({uint64_t{packedSize}, available - kPackedImageHeaderBytes, MaxCodedBytes(limit)}));
  auto coded = std::make_unique_for_overwrite<uint8_t[]>(codedSize);
  if (Status read = source.ReadAt(offset + kPackedImageHeaderBytes, {coded.get(), codedSize});
      !read) {
    return Error{read.error()};
  }
  const std::span<const uint8_t> codedBytes(coded.get(), codedSize);

  if (bitmap.width() != width || bitmap.height() != height) {
    if (Status resized = bitmap.Resize(width, height); !resized) return Error{resized.error()};
  }
  // Unpadded rows are exactly the decoded layout: decode straight into the bitmap.
  const bool direct = static_cast<size_t>(size->stride) == rowBytes;
  std::unique_ptr<uint8_t[]> scratch;
  if (!direct) scratch = std::make_unique_for_overwrite<uint8_t[]>(total);
  uint8_t* pixels = direct ? bitmap.data() : scratch.get();

  StageResult done;
  const char* stop = nullptr;
  if (runs) {
    auto intermediate = std::make_unique_for_overwrite<uint8_t[]>(limit);
    const StageResult dictionary = DecodeDictionary(codedBytes, intermediate.get(), limit);
    done = DecodeRuns({intermediate.get(), dictionary.produced}, pixels, total);
    stop = dictionary.stop ? dictionary.stop : done.stop;
  } else {
    done = DecodeDictionary(codedBytes, pixels, total);
    stop = done.stop;
  }
  std::memset(pixels + done.produced, 0, total - done.produced);
  if (flags & kPackedImageDifferences) AddRunningSums(pixels, total);
  if (!direct) {
    for (int y = 0; y < height; ++y) {
      std::memcpy(bitmap.Row(y), pixels + static_cast<size_t>(y) * rowBytes, rowBytes);
    }
  }

  PackedImageDecode report;
  if (stop) {
    report.complete = false;
    report.stop = std::string(stop) + " (" + std::to_string(done.produced) + " of " +
                  std::to_string(total) + " bytes decoded)";
  }
  return report;
}

}  // namespace qe
