/*
 * Turns 16-bit PCM samples into a complete Ogg Vorbis file held in one string. Three header
 * packets go out first, flushed so that the sound starts on a new page. The samples then enter the
 * analysis buffer chunk by chunk, and Drain moves finished blocks through the bitrate stage into
 * packets and from there into pages. A last write of zero samples ends the stream, and the pages
 * still waiting are drained and flushed. One VorbisEncoder owns the library state for a single
 * call and frees it on return, also after an error.
 */
#include "tools/lib/audio_ogg_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace qe {

namespace {

constexpr int kSerial = 0x71650001;
constexpr size_t kChunkFrames = 1024;

// The encoder's state, released however the encode ends.
struct VorbisEncoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once dsp, block and stream are initialised; an early return before that must not clear
  // them.
  bool dspReady = false;
  VorbisEncoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~VorbisEncoder() {
    if (dspReady) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    // dsp keeps a pointer to info, so info is cleared after it.
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

void AppendPage(const ogg_page& page, std::string* out) {
  out->append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out->append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// Hands finished blocks to the stream and appends the pages that are full (or all, at the end).
void Drain(VorbisEncoder& e, std::string* out) {
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
      ogg_stream_packetin(&e.stream, &packet);
      ogg_page page;
      while (ogg_stream_pageout(&e.stream, &page) != 0) AppendPage(page, out);
    }
  }
}

}  // namespace

Result<std::string> EncodeOggVorbis(const WavAudio& audio, float quality) {
  if (audio.channels < 1 || audio.channels > 2) return Error{"sounds are mono or stereo"};
  VorbisEncoder e;
  if (vorbis_encode_init_vbr(&e.info, audio.channels, static_cast<long>(audio.rate),
                             std::clamp(quality, -0.1f, 1.0f)) != 0) {
    return Error{"the Vorbis encoder does not take " + std::to_string(audio.rate) + " Hz"};
  }
  vorbis_comment_add_tag(&e.comment, "ENCODER", "qe audio");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, kSerial);
  e.dspReady = true;

  std::string out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  // Vorbis in Ogg needs the sound to begin on a fresh page, so the headers are flushed even when
  // their page is not full.
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(page, &out);

  const size_t frames = audio.Frames();
  for (size_t at = 0; at < frames; at += kChunkFrames) {
    const size_t n = std::min(kChunkFrames, frames - at);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    for (size_t f = 0; f < n; ++f) {
      for (size_t c = 0; c < audio.channels; ++c) {
        // Interleaved samples become one float array per channel: -32768 gives -1.0 and 16384
        // gives 0.5.
        buffer[c][f] = audio.samples[(at + f) * audio.channels + c] / 32768.0f;
      }
    }
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    Drain(e, &out);
  }
  // Zero samples mark the end of the input, so the last blocks come out and the stream is closed
  // properly.
  vorbis_analysis_wrote(&e.dsp, 0);
  Drain(e, &out);
  while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(page, &out);
  return out;
}

}  // namespace qe
