#include "sound/ogg_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qe {

namespace {

// Decoded PCM shorter than this keeps its trailing zeros.
constexpr size_t kTrimFromBytes = 30001;

// The entry as the decoder reads it: a position over bytes held in memory.
struct MemoryStream {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

size_t ReadMemory(void* dest, size_t size, size_t count, void* source) {
  auto* s = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (s->bytes.size() - s->pos) / size);
  // An empty entry has no bytes to copy from at all (its data pointer may be null).
  if (items == 0) return 0;
  std::memcpy(dest, s->bytes.data() + s->pos, items * size);
  s->pos += items * size;
  return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<MemoryStream*>(source);
  const auto size = static_cast<ogg_int64_t>(s->bytes.size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR)
    base = static_cast<ogg_int64_t>(s->pos);
  else if (whence == SEEK_END)
    base = size;
  else if (whence != SEEK_SET)
    return -1;
  if (offset < -base || offset > size - base) return -1;
  s->pos = static_cast<size_t>(base + offset);
  return 0;
}

int CloseMemory(void*) {
  return 0;  // the bytes belong to the caller
}

long TellMemory(void* source) {
  return static_cast<long>(static_cast<MemoryStream*>(source)->pos);
}

// Releases the decoder however the decode ends.
struct VorbisFile {
  OggVorbis_File vf{};
  bool open = false;
  ~VorbisFile() {
    if (open) ov_clear(&vf);
  }
};

}  // namespace

size_t TrailingSilenceLength(std::span<const uint8_t> pcm) {
  size_t len = pcm.size();
  if (len < kTrimFromBytes) return len;
  const size_t keep = (len + 1) / 2;
  while (len >= 4 && len - 4 >= keep && pcm[len - 1] == 0 && pcm[len - 2] == 0 &&
         pcm[len - 3] == 0 && pcm[len - 4] == 0) {
    len -= 4;
  }
  return len;
}

Result<PcmSound> DecodeOggToPcm(std::span<const uint8_t> entry) {
  MemoryStream stream{entry, 0};
  const ov_callbacks callbacks{ReadMemory, SeekMemory, CloseMemory, TellMemory};
  VorbisFile file;
  if (ov_open_callbacks(&stream, &file.vf, nullptr, 0, callbacks) != 0) {
    return Error{"sound entry is not an Ogg Vorbis stream"};
  }
  file.open = true;
  const vorbis_info* info = ov_info(&file.vf, -1);
  const ogg_int64_t frames = ov_pcm_total(&file.vf, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
    return Error{"Ogg sound with other than one or two channels"};
  }
  if (frames < 0) return Error{"Ogg sound without a length"};
  const auto channels = static_cast<uint64_t>(info->channels);
  const uint64_t claimed = static_cast<uint64_t>(frames) * channels * 2;
  if (static_cast<uint64_t>(frames) > kMaxDecodedSoundBytes || claimed > kMaxDecodedSoundBytes) {
    return Error{"Ogg sound decodes to more than the limit"};
  }

  PcmSound sound;
  sound.format =
      Pcm16Format(static_cast<uint16_t>(info->channels), static_cast<uint32_t>(info->rate));
  sound.pcm.resize(claimed);
  size_t filled = 0;
  while (filled < sound.pcm.size()) {
    int link = 0;
    const size_t want = std::min<size_t>(sound.pcm.size() - filled, 1 << 16);
    const long got = ov_read(&file.vf, reinterpret_cast<char*>(sound.pcm.data() + filled),
                             static_cast<int>(want), 0, 2, 1, &link);
    if (got <= 0) break;
    // A chained stream whose later part has another layout ends the sound there.
    const vorbis_info* now = ov_info(&file.vf, link);
    if (!now || now->channels != info->channels) break;
    filled += static_cast<size_t>(got);
  }
  sound.pcm.resize(TrailingSilenceLength(std::span(sound.pcm).first(filled)));
  return sound;
}

}  // namespace qe
