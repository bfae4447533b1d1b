/*
 * Packs a list of equal-sized pictures and an optional sound track into one animation container,
 * and reads such a container back as whole pictures or as a text listing. Encoding compresses the
 * pictures first, because the offsets in the frame table follow from their sizes; then it writes
 * the tables, the sound and the pictures in that order. Both reading functions go through
 * ParseAnimContainer and give up with its error. Decoding paints onto one canvas that is carried
 * from frame to frame, so frames must be handled in order.
 */
#include "tools/lib/anim_codec.h"

#include <algorithm>
#include <cstring>

#include "data/limits.h"
#include "gfx/bitmap.h"
#include "gfx/jpeg_image.h"
#include "platform/window.h"
#include "tools/lib/jpeg_write.h"

namespace qe {

namespace {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;  // 0: nothing changed
  int height = 0;
};

// The smallest rectangle holding every pixel that differs between two pictures of one size.
Rect ChangedRect(const BgrPicture& a, const BgrPicture& b) {
  // The bounds start inside out, so the first differing pixel sets them all, and right is still -1
  // when the pictures are equal. Differences at columns 3 and 7 give left 3 and width 7 - 3 + 1 =
  // 5. Both pictures must have a's size, with rows packed at 3 bytes a pixel, since b is read with
  // a's row length.
  int left = a.width, right = -1, top = a.height, bottom = -1;
  const size_t row = static_cast<size_t>(a.width) * 3;
  for (int y = 0; y < a.height; ++y) {
    const uint8_t* pa = a.pixels.data() + y * row;
    const uint8_t* pb = b.pixels.data() + y * row;
    // Equal rows are dismissed with one comparison; the pixel loop runs just for rows known to
    // differ.
    if (std::memcmp(pa, pb, row) == 0) continue;
    top = std::min(top, y);
    bottom = y;
    for (int x = 0; x < a.width; ++x) {
      if (std::memcmp(pa + 3 * x, pb + 3 * x, 3) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

bool IsOgg(std::string_view bytes) {
  return bytes.size() >= 4 && bytes.substr(0, 4) == "OggS";
}

const char* KindName(AnimFrameKind kind) {
  switch (kind) {
    case AnimFrameKind::kKey:
      return "key";
    case AnimFrameKind::kPartial:
      return "partial";
    case AnimFrameKind::kCatchUp:
      return "catch-up";
  }
  return "?";
}

}  // namespace

Result<std::string> EncodeAnimation(std::span<const BgrPicture> frames,
                                    const AnimEncodeOptions& options) {
  if (frames.empty()) return Error{"no frames"};
  if (frames.size() > kAnimMaxFrames) {
    return Error{"more than " + std::to_string(kAnimMaxFrames) + " frames"};
  }
  if (options.period < 1 || options.period > kAnimMaxPeriodMs) {
    return Error{"the period must be 1 to " + std::to_string(kAnimMaxPeriodMs) + " ms"};
  }
  if (options.keyEvery < 1) return Error{"key frames must come every 1 frame or more"};
  const int width = frames[0].width;
  const int height = frames[0].height;
  if (width < 1 || height < 1 || width > kSceneWidth || height > kSceneHeight) {
    return Error{"frames must be 1x1 to " + std::to_string(kSceneWidth) + "x" +
                 std::to_string(kSceneHeight) + " pixels"};
  }
  // ChangedRect depends on this: it walks both pictures by the first one's size.
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].width != width || frames[i].height != height) {
      return Error{"frame " + std::to_string(i) + " is not the size of frame 0"};
    }
  }
  AnimContainer c;
  c.period = options.period;
  c.width = static_cast<uint32_t>(width);
  c.height = static_cast<uint32_t>(height);
  c.frames.resize(frames.size());
  std::vector<std::string> pictures(frames.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    AnimFrame& f = c.frames[i];
    Rect r{0, 0, width, height};
    // With keyEvery 10, frames 0, 10 and 20 are key frames, keeping the full rectangle and the
    // defaults of AnimFrame. Frame 0 divides by any interval, so frames[i - 1] exists whenever it
    // is read.
    if (i % static_cast<size_t>(options.keyEvery) != 0) {
      // The comparison is between source pictures, not decoded ones, so JPEG loss does not count
      // as a change.
      r = ChangedRect(frames[i - 1], frames[i]);
      f.kind = r.width == 0 ? AnimFrameKind::kCatchUp : AnimFrameKind::kPartial;
      f.x = static_cast<int16_t>(r.x);
      f.y = static_cast<int16_t>(r.y);
    }
    // A catch-up point keeps an empty string in pictures, so the table gets size 0 for it and
    // nothing is appended to the file.
    if (f.kind == AnimFrameKind::kCatchUp) continue;
    Result<std::string> jpeg =
        EncodeJpegRect(frames[i], r.x, r.y, r.width, r.height, options.quality);
    if (!jpeg) return Error{"frame " + std::to_string(i) + ": " + jpeg.error()};
    if (jpeg->size() > kAnimFrameMaxBytes) {
      return Error{"frame " + std::to_string(i) + " is larger than the player reads"};
    }
    pictures[i] = std::move(*jpeg);
  }
  // The tables, then the sound track, then the pictures in frame order.
  uint64_t at = kAnimHeaderBytes + kAnimTableBytesPerFrame * frames.size();
  if (!options.sound.empty()) {
    c.soundOffset = static_cast<uint32_t>(at);
    c.soundSize = static_cast<uint32_t>(options.sound.size());
    at += options.sound.size();
  }
  // These offsets hold only while the output is joined in the same order below: header and tables,
  // sound, pictures.
  for (size_t i = 0; i < frames.size(); ++i) {
    c.frames[i].offset = static_cast<uint32_t>(at);
    c.frames[i].size = static_cast<uint32_t>(pictures[i].size());
    at += pictures[i].size();
    // The sum is kept in 64 bits and tested after each picture, so the next offset fits its 32-bit
    // field. As there is at least one frame, the test also covers the sound track.
    if (at > UINT32_MAX) return Error{"the animation is larger than 4 GiB"};
  }
  const std::vector<uint8_t> header = AnimContainerHeader(c);
  std::string out(header.begin(), header.end());
  out += options.sound;
  for (const std::string& p : pictures) out += p;
  return out;
}

Result<std::vector<BgrPicture>> DecodeAnimationFrames(std::span<const uint8_t> entry) {
  Result<AnimContainer> read = ParseAnimContainer(entry);
  if (!read) return Error{read.error()};
  const AnimContainer& c = *read;
  BgrPicture canvas;
  // If the header's size is not accepted, the canvas stays 0 wide, which makes the first decoded
  // picture set the size.
  if (!QuarterFrameSizeProblem(c.width, c.height)) {
    canvas.width = static_cast<int>(c.width);
    canvas.height = static_cast<int>(c.height);
  }
  std::vector<BgrPicture> out;
  Bitmap picture;
  for (size_t i = 0; i < c.frames.size(); ++i) {
    const AnimFrame& f = c.frames[i];
    if (f.kind != AnimFrameKind::kCatchUp) {
      // DecodeJpeg reports failure by throwing; it is turned into an Error here, and the frames
      // decoded so far are dropped.
      try {
        DecodeJpeg(entry.subspan(f.offset, f.size), picture, kSceneWidth, kSceneHeight);
      } catch (const JpegError& e) {
        return Error{"frame " + std::to_string(i) + ": " + e.what()};
      }
      if (canvas.width == 0) {
        canvas.width = picture.width();
        canvas.height = picture.height();
      }
      if (canvas.pixels.empty()) {
        canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height * 3, 0);
      }
      const int ox = f.kind == AnimFrameKind::kKey ? 0 : f.x;
      const int oy = f.kind == AnimFrameKind::kKey ? 0 : f.y;
      for (int y = 0; y < picture.height(); ++y) {
        const int cy = oy + y;
        // Parts outside the canvas are cut off, as offsets are signed. At ox = -2, a picture 5
        // wide loses columns 0 and 1, and columns 2 to 4 land on 0 to 2.
        if (cy < 0 || cy >= canvas.height) continue;
        for (int x = 0; x < picture.width(); ++x) {
          const int cx = ox + x;
          if (cx < 0 || cx >= canvas.width) continue;
          std::memcpy(canvas.pixels.data() + (static_cast<size_t>(cy) * canvas.width + cx) * 3,
                      picture.Pixel(x, y), 3);
        }
      }
    }
    // A catch-up point before any picture has nothing to repeat, so it yields black at the
    // header's size, or a single pixel when there is none.
    if (canvas.pixels.empty()) {
      canvas.width = std::max(canvas.width, 1);
      canvas.height = std::max(canvas.height, 1);
      canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height * 3, 0);
    }
    // The list gets a copy; the canvas itself stays as the base for the next partial frame.
    out.push_back(canvas);
  }
  return out;
}

Result<std::string> DescribeAnimation(std::span<const uint8_t> entry) {
  Result<AnimContainer> read = ParseAnimContainer(entry);
  if (!read) return Error{read.error()};
  const AnimContainer& c = *read;
  std::string s;
  s += "frames\t" + std::to_string(c.frames.size()) + "\n";
  s += "period\t" + std::to_string(c.period) + "\n";
  s += "size\t" + std::to_string(c.width) + "x" + std::to_string(c.height) + "\n";
  if (c.soundSize == 0) {
    s += "sound\tnone\n";
  } else {
    const std::string_view track(reinterpret_cast<const char*>(entry.data()) + c.soundOffset,
                                 c.soundSize);
    // The label depends on the Ogg mark alone: a track without it is listed as WADY.
    s += "sound\t" + std::to_string(c.soundSize) + " bytes at " + std::to_string(c.soundOffset) +
         (IsOgg(track) ? " (Ogg Vorbis)" : " (WADY)") +
         (c.soundSize > kAnimStreamedSoundBytes ? ", streamed" : "") + "\n";
  }
  s += "frame\tkind\tx\ty\toffset\tsize\n";
  for (size_t i = 0; i < c.frames.size(); ++i) {
    const AnimFrame& f = c.frames[i];
    s += std::to_string(i) + "\t" + KindName(f.kind) + "\t" + std::to_string(f.x) + "\t" +
         std::to_string(f.y) + "\t" + std::to_string(f.offset) + "\t" + std::to_string(f.size) +
         "\n";
  }
  return s;
}

}  // namespace qe
