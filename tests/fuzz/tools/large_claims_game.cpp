// Writes a game folder whose every picture and sound claims the largest size the engine
// accepts while holding almost no data, for measuring the engine's peak memory on hostile
// games (scripts/fuzz memory):
//   large_claims_game JPEG OGG OUTDIR
// JPEG and OGG are small files of those formats (the fuzz seeds) whose headers are rewritten:
// the JPEG's frame claims the largest picture, the Ogg stream's last page the longest sound.
// The main script fills the script buffer and shows and plays every entry.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "data/limits.h"
#include "gfx/bitmap.h"
#include "gfx/packed_image.h"
#include "sound/pcm_sound.h"
#include "sound/wady_header.h"
#include "tests/fuzz/fuzz_game.h"
#include "tools/lib/archive_writer.h"

namespace {

using namespace qe;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Put16(std::string& s, size_t at, uint32_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}

void Put32(std::string& s, size_t at, uint32_t v) {
  Put16(s, at, v & 0xFFFF);
  Put16(s, at + 2, v >> 16);
}

// The tallest picture of the widest side that fits the bitmap limit.
constexpr int64_t kWidth = kBitmapLimit.side;
constexpr int64_t kHeight = kBitmapLimit.bytes / ((kWidth * 3 + 3) & ~int64_t{3});

// A packed picture of the largest size with both stages, claiming the largest intermediate
// stream such a picture may have, and a few bytes of data.
std::string LargePicture() {
  std::string p(kPackedImageHeaderBytes, '\0');
  p[0] = 'P';
  p[1] = 'K';
  p[2] = static_cast<char>(kPackedImageRunLength | kPackedImageDifferences);
  p[3] = 3;
  const uint64_t total = static_cast<uint64_t>(kWidth * 3 * kHeight);
  Put32(p, 4, 0xFFFFFFFFu);
  Put32(p, 8, static_cast<uint32_t>(2 * total + kPackedImageTokenSlack));
  Put16(p, 12, static_cast<uint32_t>(kWidth));
  Put16(p, 14, static_cast<uint32_t>(kHeight));
  p += std::string("\x00\x81\x01\x02\x03\x04\x05\x06\x07", 9);
  return p;
}

// A JPEG whose first frame header claims the largest picture.
std::string LargeJpeg(std::string jpeg) {
  for (size_t i = 0; i + 9 <= jpeg.size(); ++i) {
    const auto m = static_cast<uint8_t>(jpeg[i + 1]);
    if (static_cast<uint8_t>(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
      jpeg[i + 5] = static_cast<char>(kHeight >> 8);
      jpeg[i + 6] = static_cast<char>(kHeight & 0xFF);
      jpeg[i + 7] = static_cast<char>(kWidth >> 8);
      jpeg[i + 8] = static_cast<char>(kWidth & 0xFF);
      return jpeg;
    }
  }
  std::cerr << "large_claims_game: no frame header in the JPEG\n";
  std::exit(1);
}

// A sound header of `channels` claiming the largest decoded size, then `data`.
std::string LargeWady(uint16_t channels, uint32_t blockFrames, std::string data) {
  WadyHeader h;
  h.scale = 1;
  h.channels = channels;
  h.blockFrames = blockFrames;
  h.dataEnd = static_cast<uint32_t>(data.size());
  h.frameCount = static_cast<uint32_t>(kMaxDecodedSoundBytes / (2 * channels));
  h.pcmBytes = static_cast<uint32_t>(kMaxDecodedSoundBytes);
  h.format = Pcm16Format(channels, 44100);
  std::vector<uint8_t> out;
  AppendWadyHeader(h, &out);
  return std::string(out.begin(), out.end()) + data;
}

// The Ogg page CRC: polynomial 0x04C11DB7, most significant bit first, no final inversion.
uint32_t OggCrc(const std::string& page) {
  uint32_t crc = 0;
  for (const char c : page) {
    crc ^= static_cast<uint32_t>(static_cast<uint8_t>(c)) << 24;
    for (int k = 0; k < 8; ++k) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// The Ogg stream with its last page's granule position claiming the longest sound.
std::string LongOgg(std::string ogg, int channels) {
  size_t last = std::string::npos;
  size_t end = 0;
  for (size_t at = 0; at + 27 <= ogg.size() && ogg.compare(at, 4, "OggS") == 0;) {
    const auto segments = static_cast<uint8_t>(ogg[at + 26]);
    size_t size = 27 + segments;
    for (size_t k = 0; k < segments; ++k) size += static_cast<uint8_t>(ogg[at + 27 + k]);
    last = at;
    at += size;
    end = at;
  }
  if (last == std::string::npos) {
    std::cerr << "large_claims_game: no Ogg pages\n";
    std::exit(1);
  }
  std::string page = ogg.substr(last, end - last);
  const uint64_t frames = kMaxDecodedSoundBytes / (2 * static_cast<uint64_t>(channels));
  for (int k = 0; k < 8; ++k) page[6 + k] = static_cast<char>(frames >> (8 * k) & 0xFF);
  Put32(page, 22, 0);
  Put32(page, 22, OggCrc(page));
  return ogg.substr(0, last) + page;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "large_claims_game: cannot write " << path << "\n";
    std::exit(1);
  }
}

std::string Media(const std::vector<ArchiveEntrySource>& entries) {
  return fuzz::Archive(entries, false);
}

// Shows every picture, fills every sprite slot, plays every sound, then fills the rest of
// the script buffer with comment lines.
std::string MainScript() {
  std::string source =
      "*gra ABIG,0\n>x\nbackground\n\\\n*gra AJPG,0\n"
      "*gra BBIG1,L,0\n*gra BBIG2,R,0\n*gra BBIG3,L,0\n*gra BBIG4,R,0\n*gra BBIG5,L,0\n"
      "*ovr OBIG,0\n*se SEBIG\n*seloop SLBIG\n*cv VBIG\n*music 1\n"
      "text after every entry\n\\\n*exitgame\n";
  std::string script = fuzz::StoredScript(source.c_str());
  const std::string comment = ";" + std::string(1000, 'x') + std::string(1, '\0');
  while (script.size() + comment.size() <= kScriptBufferBytes) script += comment;
  const size_t rest = kScriptBufferBytes - script.size();
  if (rest >= 2) script += ";" + std::string(rest - 2, 'x') + std::string(1, '\0');
  return script;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: large_claims_game JPEG OGG OUTDIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[3];
  std::filesystem::create_directories(out);
  const std::string picture = LargePicture();
  Write(out / "qe_data.qrb",
        fuzz::Archive(
            {{"main", MainScript()}, {"_config", fuzz::StoredScript(fuzz::kConfigSource)}}, true));
  Write(out / "qe_gra.qrb", Media({{"ABIG", picture},
                                   {"BBIG1", picture},
                                   {"BBIG2", picture},
                                   {"BBIG3", picture},
                                   {"BBIG4", picture},
                                   {"BBIG5", picture},
                                   {"OBIG", picture},
                                   {"sys_tw", picture},
                                   {"sys_tw1", picture},
                                   {"sys_clickw", picture},
                                   {"sys_gaiji", picture}}));
  Write(out / "qe_gjp.qrb", Media({{"AJPG", LargeJpeg(ReadFile(argv[1]))}}));
  const std::string tokens = std::string(10, '\0') + std::string(64, '\x03');
  Write(out / "qe_se0.qrb", Media({{"SEBIG", LargeWady(1, 0, tokens)}}));
  Write(out / "qe_se2.qrb", Media({{"SLBIG", LargeWady(1, 0, tokens)}}));
  Write(out / "qe_ogg1.qrb", Media({{"VBIG", LongOgg(ReadFile(argv[2]), 1)}}));
  const uint32_t blockFrames = kMaxStreamBlockBytes / 4;
  Write(out / "qe_bgm.qrb", Media({{"M01", LargeWady(2, blockFrames, std::string(4096, '\x01'))}}));
  Write(out / "qe_anim.qrb", Media({{"ANBIG", LargeWady(2, 0, std::string(4096, '\x01'))}}));
  return 0;
}
