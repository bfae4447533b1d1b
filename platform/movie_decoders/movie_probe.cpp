/*
 * Feeds the byte source to the demuxer through read and seek callbacks, picks the best video
 * stream and decodes until one picture comes out; only then does it work out the length. That
 * comes from the container, else from the stream, else from a scan of the packets left after the
 * decoding test. The scan uses up the reader's position, so it has to come last.
 */
#include "platform/movie_probe.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace qe {

namespace {

constexpr int kIoBufferSize = 32 * 1024;
// Packets read while looking for the first picture before the file counts as undecodable.
constexpr int kFirstPicturePackets = 512;
// Inclusive limit, applied to width and height separately.
constexpr int kMaxPictureSide = 16384;

// The demuxer's reads and seeks, served from the byte source.
struct SourceReader {
  const ByteSource& source;
  // Offset of the next byte to serve, moved by both Read and Seek.
  uint64_t position = 0;

  static int Read(void* opaque, uint8_t* buffer, int size) {
    auto& self = *static_cast<SourceReader*>(opaque);
    const uint64_t total = self.source.Size();
    if (size <= 0 || self.position >= total) return AVERROR_EOF;
    // Near the end a read is shortened: with 100 bytes in all, position 90 and size 32, it
    // delivers 10.
    const uint64_t n = std::min<uint64_t>(static_cast<uint64_t>(size), total - self.position);
    if (!self.source.ReadAt(self.position, std::span<uint8_t>(buffer, n))) return AVERROR(EIO);
    self.position += n;
    return static_cast<int>(n);
  }

  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto& self = *static_cast<SourceReader*>(opaque);
    const auto total = static_cast<int64_t>(self.source.Size());
    // AVSEEK_SIZE asks for the length and is not a move, so the position stays.
    if ((whence & AVSEEK_SIZE) != 0) return total;
    int64_t base = 0;
    // AVSEEK_FORCE is a flag that can be combined with the origin, so it is masked out before the
    // comparison.
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET:
        base = 0;
        break;
      case SEEK_CUR:
        base = static_cast<int64_t>(self.position);
        break;
      case SEEK_END:
        base = total;
        break;
      default:
        return AVERROR(EINVAL);
    }
    // Overflow is ruled out before the sum is formed. A target beyond the end is accepted, and the
    // next Read reports the end of the file.
    if ((offset > 0 && base > INT64_MAX - offset) || base + offset < 0) return AVERROR(EINVAL);
    self.position = static_cast<uint64_t>(base + offset);
    return base + offset;
  }
};

// A movie refers to nothing outside its own bytes.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

struct IoContextFree {
  void operator()(AVIOContext* io) const {
    if (io == nullptr) return;
    // FFmpeg may have replaced the buffer it was given, so the context's current one is freed, and
    // before the context that points to it.
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};
struct FormatClose {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// For example, 90000 ticks of 1/90000 s give 1000 ms.
int64_t ToMs(int64_t value, AVRational base) {
  return av_rescale_q(value, base, AVRational{1, 1000});
}

// The end of the last packet of `stream` from the reader's position on, in ms (0: none).
int64_t ScanEndMs(AVFormatContext* format, AVPacket* packet, int stream) {
  int64_t end = 0;
  const AVRational base = format->streams[stream]->time_base;
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == stream && packet->pts != AV_NOPTS_VALUE) {
      // Packets come in decoding order, so the last one read need not end last; hence the maximum.
      // An unknown or negative duration adds nothing.
      end = std::max(end, ToMs(packet->pts + std::max<int64_t>(packet->duration, 0), base));
    }
    av_packet_unref(packet);
  }
  return end;
}

}  // namespace

Result<MovieInfo> ProbeMovie(const ByteSource& source) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

  SourceReader reader{source};
  // The buffer must come from av_malloc, because FFmpeg may free or reallocate it.
  auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
  if (buffer == nullptr) return Error{"out of memory"};
  std::unique_ptr<AVIOContext, IoContextFree> io(avio_alloc_context(
      buffer, kIoBufferSize, 0, &reader, &SourceReader::Read, nullptr, &SourceReader::Seek));
  if (!io) {
    av_free(buffer);
    return Error{"out of memory"};
  }

  AVFormatContext* raw = avformat_alloc_context();
  if (raw == nullptr) return Error{"out of memory"};
  raw->pb = io.get();
  // The flag leaves closing the I/O context to its own wrapper. `io` is declared before `format`,
  // so the format is closed first, while its I/O still exists.
  raw->flags |= AVFMT_FLAG_CUSTOM_IO;
  raw->io_open = &RefuseNestedOpen;
  // On failure this call frees the context itself, so the owning pointer takes it only after
  // success.
  if (avformat_open_input(&raw, "", nullptr, nullptr) < 0) return Error{"not a movie file"};
  std::unique_ptr<AVFormatContext, FormatClose> format(raw);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) return Error{"damaged movie file"};

  const AVCodec* decoder = nullptr;
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (stream == AVERROR_DECODER_NOT_FOUND || (stream >= 0 && decoder == nullptr)) {
    return Error{"no decoder for the movie's pictures"};
  }
  if (stream < 0) return Error{"no pictures in the movie file"};
  const AVCodecParameters* params = format->streams[stream]->codecpar;
  if (params->width <= 0 || params->height <= 0 || params->width > kMaxPictureSide ||
      params->height > kMaxPictureSide) {
    return Error{"impossible picture size in the movie file"};
  }

  std::unique_ptr<AVCodecContext, CodecFree> codec(avcodec_alloc_context3(decoder));
  std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
  if (!codec || !packet || !frame) return Error{"out of memory"};
  if (avcodec_parameters_to_context(codec.get(), params) < 0 ||
      avcodec_open2(codec.get(), decoder, nullptr) < 0) {
    return Error{"no decoder for the movie's pictures"};
  }

  // The first picture must decode: a file whose header reads but whose pictures are damaged
  // would otherwise show an empty panel for its whole length.
  bool decoded = false;
  // Set once reading has ended or failed; it also tells the length search below that no packets
  // are left to scan.
  bool flushed = false;
  // Each turn sends at most one packet and asks for a picture; packets of other streams count
  // towards the limit too. Decoders may hold pictures back, so when reading ends a null packet
  // drains the codec, and the receive after it is the last try.
  for (int read = 0; !decoded && read < kFirstPicturePackets; ++read) {
    const int got = av_read_frame(format.get(), packet.get());
    if (got < 0) {
      if (!flushed) avcodec_send_packet(codec.get(), nullptr);
      flushed = true;
    } else if (packet->stream_index == stream) {
      avcodec_send_packet(codec.get(), packet.get());
    }
    // The packet object is reused, so its data is released even when it belonged to another
    // stream.
    if (got >= 0) av_packet_unref(packet.get());
    decoded = avcodec_receive_frame(codec.get(), frame.get()) == 0;
    if (flushed && !decoded) break;
  }
  if (!decoded) return Error{"no picture of the movie could be decoded"};

  int64_t duration = 0;
  if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
    // Container durations are in microseconds: 2500000 gives 2500 ms.
    duration = ToMs(format->duration, AVRational{1, AV_TIME_BASE});
  } else if (format->streams[stream]->duration != AV_NOPTS_VALUE &&
             format->streams[stream]->duration > 0) {
    duration = ToMs(format->streams[stream]->duration, format->streams[stream]->time_base);
  } else if (!flushed) {
    duration = ScanEndMs(format.get(), packet.get(), stream);
  }
  // A length that rounds to 0 ms, such as 400 microseconds, is refused too, which keeps durationMs
  // at 1 or more.
  if (duration <= 0) return Error{"the movie's length cannot be read"};
  return MovieInfo{duration, params->width, params->height};
}

}  // namespace qe
