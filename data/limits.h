// Sizes that game data, the engine, saves and the authoring tools must agree on, and the
// largest archives, pictures, sounds and scripts the engine accepts. Each has its home here and
// nowhere else; docs/limits.md tells authors what happens past each one.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qe {

// --- Scripts ---------------------------------------------------------------------------------
// A script buffer: the largest script (with the NUL ending its last line) that can be loaded.
// Definition entries (the configuration block, the sprite sets) go through the same buffer.
constexpr uint32_t kScriptBufferBytes = 262144;
// The longest script name a save or a call can record.
constexpr size_t kScriptNameMaxBytes = 29;
// A name variable, a player name or a save caption.
constexpr size_t kNameMaxBytes = 63;
// The layer names a save records: a background or overlay name, and the sprite layout text.
constexpr size_t kLayerNameMaxBytes = 29;
constexpr size_t kLayoutTextMaxBytes = 59;

// --- Archives --------------------------------------------------------------------------------
// The largest directory (header and entries) an archive file may have; the directory is read
// into memory whole. A million script entries, or millions of media entries, fit.
constexpr uint64_t kArchiveDirectoryMaxBytes = uint64_t{64} << 20;

// --- Pictures --------------------------------------------------------------------------------
// The largest picture the engine holds and the tools write: no side longer than
// kPictureMaxSide pixels and no more than kPictureMaxBytes bytes of pixel rows (three bytes a
// pixel, each row padded to a multiple of four).
constexpr int64_t kPictureMaxSide = 16384;
constexpr int64_t kPictureMaxBytes = int64_t{256} << 20;
// A JPEG entry is read whole before it is decoded; no picture within the limits above needs a
// larger file.
constexpr uint64_t kJpegEntryMaxBytes = uint64_t{kPictureMaxBytes};

// --- Sounds ----------------------------------------------------------------------------------
// The largest PCM a whole-sound decode produces (about twelve minutes of 44.1 kHz stereo);
// a sound claiming more is refused rather than allocated.
constexpr uint64_t kMaxDecodedSoundBytes = 128ull << 20;
// Sound effects, voices and one-shot animation sounds are read whole before they are decoded;
// no sound within the decoded limit needs a larger entry.
constexpr uint64_t kSoundEntryMaxBytes = kMaxDecodedSoundBytes;
// The streaming player's working buffers: one block decodes to at most this many bytes, from
// at most half as many compressed bytes.
constexpr uint32_t kMaxStreamBlockBytes = 176400;

// --- Frame animations ------------------------------------------------------------------------
// An animation container holds at most this many frames; its tables are read whole.
constexpr uint32_t kAnimMaxFrames = 100000;
// One frame's JPEG data is read whole before it is decoded.
constexpr uint32_t kAnimFrameMaxBytes = 16u << 20;
// The frame period (or period code) of a container: 1 ms to a minute.
constexpr uint32_t kAnimMaxPeriodMs = 60000;
// A sound track larger than this is streamed from the archive like music; a smaller one is
// read whole and played once.
constexpr uint32_t kAnimStreamedSoundBytes = 3999999;

}  // namespace qe
