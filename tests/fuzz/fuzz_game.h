// A small game held in memory for the engine-level fuzz targets: the script archive with the
// script under test as "main", and media archives of pictures and sounds made by our own
// encoders under the names the demo game's scripts use, so seeds drawn from them reach real
// decodes.
#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/memory_game_files.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/lib/archive_writer.h"
#include "tools/lib/audio_codec.h"
#include "tools/lib/image_codec.h"
#include "tools/lib/script_source.h"
#include "tools/lib/wav_file.h"

namespace qe::fuzz {

inline constexpr char kGameDir[] = "game";

// The configuration block: the demo game's window and text layout, in short.
inline constexpr char kConfigSource[] =
    "TITLE:fuzz\nMAKER_REG:Software\\qengine\\Fuzz\nGAME_ID:FUZZ\nDEFAULT_NAME:水野\n"
    "DEFAULT_NAME2:陽太\nTXW_OFS_X:0\nTXW_OFS_Y:440\nTXW_SIZE_X:800\nTXW_SIZE_Y:160\n"
    "TXW_COLOR_B:48\nTXW_ALPHA:160\nTXW_ALPHA2:192\nFONT_NAME:IPAGothic\nFONT_SIZE:20\n"
    "TX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:60\nMOJI_MAX_Y:5\n"
    "TX2_OFS_X:60\nTX2_OFS_Y:40\nTX2_PITCH_X:11\nTX2_PITCH_Y:30\nMOJI_MAX2_X:60\n"
    "MOJI_MAX2_Y:17\nNP_OFS_X:24\nNP_OFS_Y:446\nNP_SZ_X:200\nNP_SZ_Y:28\nSELECT_Y_POS:220\n"
    "SELECT_Y_PITCH:60\nCLICK_WAIT_OFS_X:760\nCLICK_WAIT_OFS_Y:566\nCLICK_WAIT_SIZE_X:24\n"
    "CLICK_WAIT_SIZE_Y:24\nCLICK_WAIT_PAT:8\nCLICK_WAIT_TIMING:1\nVOLUME2:-500\n"
    "VOLUME3:-1000\nTACHI_TYPE:1\nNAME:0,陽太,GGG\nNAME:1,美咲,F9C\nEND\n";
inline constexpr char kSpriteSetSource[] =
    ":MISAKI\nBMISAKI,-120,0\n:MISAKI2\nBMISAKI,-120,0\nBNOTE,110,150\n:END\n";
// A script to call and jump into.
inline constexpr char kSubSource[] = ":IN\nin sub\n\\\n@end\n:OUT\n@end\n";

inline std::string StoredScript(const char* source) {
  Result<std::string> text = ConvertScriptSource(source, SourceEncoding::kUtf8);
  QE_FUZZ_CHECK(text.ok());
  return *text;
}

// A width x height picture of coloured bands, packed: quick to decode, yet not one colour.
inline std::string Picture(int width, int height, int seed) {
  std::vector<uint8_t> bgr(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &bgr[(static_cast<size_t>(y) * width + x) * 3];
      const int band = (x / 16 + y / 16 + seed) % 4;
      p[0] = static_cast<uint8_t>(band * 60 + seed * 8);
      p[1] = static_cast<uint8_t>(255 - band * 50);
      p[2] = static_cast<uint8_t>(y * 4 / height * 64);
    }
  }
  // Both optional stages on, so decodes run every stage; one encoding pass is quick.
  Result<std::string> packed =
      EncodePackedImageWith(bgr, width, height, kRunLengthStage | kDifferenceStage);
  QE_FUZZ_CHECK(packed.ok());
  return *packed;
}

// A tone of `frames` frames, stored as `codec` encodes it.
inline std::string Sound(AudioCodec codec, uint16_t channels, uint32_t frames, double hz) {
  WavAudio audio;
  audio.channels = channels;
  audio.rate = 22050;
  for (uint32_t i = 0; i < frames; ++i) {
    const auto v = static_cast<int16_t>(8000 * std::sin(i * hz * 2 * 3.14159265 / audio.rate));
    for (uint16_t c = 0; c < channels; ++c) audio.samples.push_back(v);
  }
  Result<std::string> entry = EncodeWavFile(codec, WriteWav(audio));
  QE_FUZZ_CHECK(entry.ok());
  return *entry;
}

inline std::string Archive(const std::vector<ArchiveEntrySource>& entries, bool scripts) {
  Result<std::string> built = scripts ? BuildScriptArchive(entries) : BuildMediaArchive(entries);
  QE_FUZZ_CHECK(built.ok());
  return *built;
}

// The media archives; they stay the same for every input.
inline void AddMedia(MemoryGameFiles& files) {
  const std::string dir = std::string(kGameDir) + "/";
  files.Add(dir + "qe_gra.qrb", Archive({{"ABG01", Picture(800, 600, 1)},
                                         {"ABG02", Picture(64, 48, 2)},
                                         {"BYOTA", Picture(120, 160, 3)},
                                         {"BMISAKI", Picture(60, 160, 4)},
                                         {"MMISAKI", Picture(60, 160, 5)},
                                         {"BNOTE", Picture(24, 24, 6)},
                                         {"MNOTE", Picture(24, 24, 7)},
                                         {"OSIGN", Picture(80, 40, 8)},
                                         {"RULE01", Picture(800, 600, 9)},
                                         {"sys_tw", Picture(800, 320, 10)},
                                         {"sys_tw1", Picture(800, 160, 11)},
                                         {"sys_clickw", Picture(192, 48, 12)},
                                         {"np01", Picture(200, 28, 13)}},
                                        false));
  files.Add(dir + "qe_se0.qrb", Archive({{"SE01", Sound(AudioCodec::kToken, 1, 2000, 440)},
                                         {"SE02", Sound(AudioCodec::kToken, 2, 1500, 330)}},
                                        false));
  files.Add(dir + "qe_se2.qrb",
            Archive({{"SL_WIND", Sound(AudioCodec::kToken, 1, 3000, 200)}}, false));
  files.Add(dir + "qe_bgm.qrb",
            Archive({{"M01", Sound(AudioCodec::kDelta, 2, 44100, 262)}}, false));
  files.Add(dir + "qe_ogg1.qrb",
            Archive({{"V_MISAKI01", Sound(AudioCodec::kOgg, 1, 4000, 500)}}, false));
}

// The script archive with `main` (stored script bytes: CP932 lines ended by NULs) as "main" and
// `config` as the configuration block, the fixed one when it is not given.
inline void SetScripts(MemoryGameFiles& files, std::string main,
                       std::optional<std::string> config = std::nullopt) {
  static const std::string fixedConfig = StoredScript(kConfigSource);
  static const std::string sprites = StoredScript(kSpriteSetSource);
  static const std::string sub = StoredScript(kSubSource);
  files.Add(std::string(kGameDir) + "/qe_data.qrb",
            Archive({{"main", std::move(main)},
                     {"_config", config ? std::move(*config) : fixedConfig},
                     {"_sprset", sprites},
                     {"sub", sub}},
                    true));
}

}  // namespace qe::fuzz
