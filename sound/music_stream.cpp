/*
 * Streams one compressed archive entry through a ring of four PCM blocks. ReadStreamLayout checks
 * the header once and turns it into absolute offsets, which the later steps use without checking
 * again. Start fills the whole ring, and Refill then decodes further blocks as the play position
 * moves on. Both go through DecodeStreamBlock, whose cursor carries the read position and running
 * values from one block to the next, so blocks must be decoded in order. The play-once state
 * belongs to the caller and is changed during decoding.
 */
#include "sound/music_stream.h"

#include <algorithm>
#include <array>

#include "sound/pcm_sound.h"
#include "sound/wady_header.h"

namespace qe {

Result<StreamLayout> ReadStreamLayout(const ByteSource& source, uint64_t entryOffset,
                                      uint64_t entrySize) {
  const uint64_t sourceSize = source.Size();
  // Subtracting rather than adding offset and size avoids a sum that could wrap past 64 bits and
  // pass the test.
  if (entryOffset > sourceSize || entrySize > sourceSize - entryOffset) {
    return Error{"music entry lies past the end of its archive"};
  }
  if (entrySize < kWadyHeaderBytes) return Error{"music entry is shorter than its header"};
  std::array<uint8_t, kWadyHeaderBytes> head{};
  if (Status read = source.ReadAt(entryOffset, head); !read) return Error{read.error()};
  Result<WadyHeader> header = ReadWadyHeader(head);
  if (!header) return Error{header.error()};

  StreamLayout layout;
  layout.channels = header->Stereo() ? 2 : 1;
  layout.blockFrames = header->blockFrames;
  layout.scale = header->scale;
  layout.loopState = {header->loopLeft, header->loopRight};
  layout.sampleRate = header->format.sampleRate;
  if (layout.blockFrames == 0) return Error{"music entry has no block length"};
  if (uint64_t{layout.blockFrames} * 2 * layout.channels > kMaxStreamBlockBytes) {
    return Error{"music entry's blocks are larger than the stream buffer"};
  }
  // Every value is kept inside the entry, on whole frames of compressed bytes.
  const uint64_t available = entrySize - kWadyHeaderBytes;
  const uint64_t frame = layout.channels;
  // Rounding down keeps stereo pairs whole: with two channels, 1001 usable bytes become 1000.
  const uint64_t length = std::min<uint64_t>(header->dataEnd, available) / frame * frame;
  if (length == 0) return Error{"music entry has no data"};
  uint64_t loop = uint64_t{header->loopStart} / frame * frame;
  // A loop start before the end also guarantees that each wrap in DecodeStreamBlock has at least
  // one frame to read, so its loop makes progress.
  if (loop >= length) loop = 0;
  layout.dataStart = entryOffset + kWadyHeaderBytes;
  layout.end = layout.dataStart + length;
  layout.loopStart = layout.dataStart + loop;
  return layout;
}

Status DecodeStreamBlock(const ByteSource& source, const StreamLayout& layout, StreamCursor& cursor,
                         int32_t& playOnce, std::span<uint8_t> block,
                         std::vector<uint8_t>& compressed) {
  const uint64_t want = layout.compressedBlockBytes();
  if (block.size() < layout.blockBytes()) return Error{"stream block buffer too small"};
  compressed.resize(want);
  uint64_t done = 0;
  while (done < want) {
    // The wrap waits until more data is needed. If a block finishes exactly at the end, the
    // play-once state changes only when the next block is decoded.
    if (cursor.next >= layout.end) {
      cursor.next = layout.loopStart;
      cursor.state = layout.loopState;
      if (playOnce == 1) playOnce = 2;
    }
    // With 1000 bytes wanted and 300 left before the end, the first pass takes 300 and the second
    // takes up to 700 from the loop start. Both operands are whole frames, so the division by
    // channels below is exact.
    const uint64_t take = std::min(want - done, layout.end - cursor.next);
    std::span<uint8_t> in(compressed.data(), take);
    if (Status read = source.ReadAt(cursor.next, in); !read) return Error{read.error()};
    // Each compressed byte yields two PCM bytes, hence the output offset of twice the bytes done.
    const ByteDeltaRun run =
        DecodeByteDeltaRun(in, static_cast<uint32_t>(take / layout.channels), layout.channels,
                           layout.scale, cursor.state, playOnce >= 2, block.subspan(done * 2));
    cursor.state = run.state;
    cursor.next += take;
    done += take;
  }
  return Ok{};
}

MusicStream::MusicStream(std::unique_ptr<ByteSource> source, const StreamLayout& layout)
    : source_(std::move(source)), layout_(layout) {
  cursor_.next = layout.dataStart;
  decoded_.resize(layout.blockBytes());
}

Result<MusicStream::Started> MusicStream::Start(std::unique_ptr<ByteSource> source,
                                                uint64_t entryOffset, uint64_t entrySize,
                                                AudioDevice& device, int32_t& playOnce) {
  if (!source) return Error{"no music source"};
  Result<StreamLayout> layout = ReadStreamLayout(*source, entryOffset, entrySize);
  if (!layout) return Error{layout.error()};
  const PcmFormat format{static_cast<int>(layout->sampleRate), layout->channels};
  Result<std::unique_ptr<AudioBuffer>> ring =
      device.CreateBuffer(format, size_t{layout->blockBytes()} * kRingBlocks);
  if (!ring) return Error{ring.error()};
  // The source is moved only now, after the layout has been read through it.
  MusicStream stream(std::move(source), *layout);
  for (int k = 0; k < kRingBlocks; ++k) {
    Status decoded = DecodeStreamBlock(*stream.source_, stream.layout_, stream.cursor_, playOnce,
                                       stream.decoded_, stream.compressed_);
    if (!decoded) return Error{decoded.error()};
    Status written = (*ring)->Write(static_cast<size_t>(k) * layout->blockBytes(), stream.decoded_);
    if (!written) return Error{written.error()};
  }
  // The stream's next block is still 0: all four are fresh, and Refill leaves block 0 alone until
  // playback has left it.
  return Started{std::move(stream), std::move(*ring)};
}

Status MusicStream::Refill(AudioBuffer& ring, int32_t& playOnce) {
  const size_t blockBytes = layout_.blockBytes();
  // The cap keeps the result within 0 to 3. A position at the very end of the ring would give 4,
  // which the next block never equals, and the loop below would not end.
  const int playing = static_cast<int>(std::min<size_t>(ring.position() / blockBytes, 3));
  // With next block 3 and block 1 playing, blocks 3 and 0 are refilled and the loop stops at 1, so
  // the block being heard is not overwritten. Calls must come more often than the ring lasts,
  // since a full turn looks like no movement.
  while (nextBlock_ != playing) {
    Status decoded = DecodeStreamBlock(*source_, layout_, cursor_, playOnce, decoded_, compressed_);
    if (!decoded) return decoded;
    Status written = ring.Write(size_t(nextBlock_) * blockBytes, decoded_);
    if (!written) return written;
    nextBlock_ = (nextBlock_ + 1) % kRingBlocks;
  }
  return Ok{};
}

}  // namespace qe
