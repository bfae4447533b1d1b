// Block streaming of byte-delta "WADY" music: a looping output buffer of four blocks, each
// refilled from the compressed entry while the others play. Reaching the end of the data,
// decoding goes on at the loop start with the running values stored for it, so the loop joins
// without a gap; an entry shorter than the ring loops over what it has. Nothing outside the
// entry is ever read.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio_device.h"
#include "platform/byte_source.h"
#include "platform/result.h"
#include "sound/byte_delta_decode.h"

namespace qe {

// Where a streamed entry's data lies in its source (absolute byte offsets) and how it decodes.
struct StreamLayout {
  uint64_t dataStart = 0;
  uint64_t end = 0;        // one past the last compressed byte used
  uint64_t loopStart = 0;  // where decoding goes on after `end`
  uint32_t blockFrames = 0;
  uint16_t channels = 1;  // 1 or 2
  uint8_t scale = 1;
  ByteDeltaState loopState;  // running values at the loop start
  uint32_t sampleRate = 0;

  // Compressed bytes of one block (one byte per sample) and the PCM bytes they decode to.
  uint32_t compressedBlockBytes() const { return blockFrames * channels; }
  uint32_t blockBytes() const { return blockFrames * 2u * channels; }
};

// Reads the header of the entry of `entrySize` bytes at `entryOffset` of `source`. The end
// and the loop start are kept inside the entry and on whole frames (a loop start at or past
// the end loops from the first frame). An error for a short entry, a missing magic, no data,
// a block of no frames or one over kMaxStreamBlockBytes.
Result<StreamLayout> ReadStreamLayout(const ByteSource& source, uint64_t entryOffset,
                                      uint64_t entrySize);

// The decoder's read position in the source.
struct StreamCursor {
  uint64_t next = 0;
  ByteDeltaState state;
};

// Decodes the next block into `block` (blockBytes() long), wrapping from the end to the loop
// start as often as the data needs. At each wrap a play-once state of 1 becomes 2; from then
// on the samples are silent while the running values still follow the data. `compressed` is
// working memory.
Status DecodeStreamBlock(const ByteSource& source, const StreamLayout& layout, StreamCursor& cursor,
                         int32_t& playOnce, std::span<uint8_t> block,
                         std::vector<uint8_t>& compressed);

// A running stream: its source, where it reads, and which block of the ring comes next.
class MusicStream {
 public:
  static constexpr int kRingBlocks = 4;

  // Opens the entry, creates the ring buffer on `device` and fills all four blocks. The
  // buffer is returned stopped at position 0; it is the caller's to play (looping) and keep.
  struct Started;
  static Result<Started> Start(std::unique_ptr<ByteSource> source, uint64_t entryOffset,
                               uint64_t entrySize, AudioDevice& device, int32_t& playOnce);

  // Refills every block between the last one refilled and the one `ring` plays now.
  Status Refill(AudioBuffer& ring, int32_t& playOnce);

  const StreamLayout& layout() const { return layout_; }
  int nextBlock() const { return nextBlock_; }

 private:
  MusicStream(std::unique_ptr<ByteSource> source, const StreamLayout& layout);

  std::unique_ptr<ByteSource> source_;
  StreamLayout layout_;
  StreamCursor cursor_;
  int nextBlock_ = 0;
  std::vector<uint8_t> compressed_;
  std::vector<uint8_t> decoded_;
};

struct MusicStream::Started {
  MusicStream stream;
  std::unique_ptr<AudioBuffer> ring;
};

}  // namespace qe
