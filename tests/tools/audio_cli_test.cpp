/*
 * Runs the qe command on small sounds in temporary folders and checks its exit status, its error
 * text and the files it leaves. ToneWav makes the WAV bytes, TempDir puts them on disk, and RunQe
 * encodes, decodes, packs or extracts them. Decoded results come back through ReadWav and are
 * judged by format and length, not by sample values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/temp_dir.h"
#include "tests/tools/qe_command.h"
#include "tools/lib/wav_file.h"

namespace qe {
namespace {

using testing::Quote;
using testing::ReadFile;
using testing::RunQe;
using testing::TempDir;

// The span borrows the string's memory, so the string must outlive its use. A temporary from
// ReadFile lasts to the end of the statement, which covers the ReadWav call.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The sine advances by sample, not by frame, so the two channels of a stereo frame differ: the
// first frame is 0 and 449. The peak of 9000 stays within int16_t.
std::string ToneWav(uint16_t channels, size_t frames) {
  WavAudio a{channels, 22050, {}};
  for (size_t i = 0; i < frames * channels; ++i) {
    a.samples.push_back(static_cast<int16_t>(9000 * std::sin(0.05 * static_cast<double>(i))));
  }
  return WriteWav(a);
}

TEST(QeAudio, EncodesAndDecodesEachCodec) {
  TempDir dir;
  const std::string wav = dir.Write("in.wav", ToneWav(2, 20000));
  for (const char* codec : {"token", "delta", "ogg"}) {
    SCOPED_TRACE(codec);
    const auto entry = dir.path() / (std::string("entry.") + codec);
    const auto back = dir.path() / (std::string("back.") + codec + ".wav");
    auto r =
        RunQe(std::string("audio encode --codec ") + codec + " " + Quote(wav) + " " + Quote(entry));
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunQe(std::string("audio decode --codec ") + codec + " " + Quote(entry) + " " +
              Quote(back));
    ASSERT_EQ(r.status, 0) << r.err;
    Result<WavAudio> decoded = ReadWav(Bytes(ReadFile(back)));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->channels, 2);
    EXPECT_EQ(decoded->rate, 22050u);
    // The length must match exactly: a codec that left the padding of its last block in the output
    // would fail here.
    EXPECT_EQ(decoded->Frames(), 20000u);
  }
}

TEST(QeAudio, ReportsBadInput) {
  TempDir dir;
  const std::string wav = dir.Write("in.wav", ToneWav(1, 1000));
  const std::string junk = dir.Write("junk.bin", "not a sound at all");
  const std::string out = (dir.path() / "out").string();
  struct Case {
    std::string args, message;
  };
  // Each message is only a piece of the expected error text. In the last case the WAV has 1000
  // frames, so a loop start of 5000 lies past its end.
  const Case cases[] = {
      {"audio encode --codec mp3 " + Quote(wav) + " " + Quote(out), "token, delta or ogg"},
      {"audio encode --codec token " + Quote(junk) + " " + Quote(out), "RIFF WAVE"},
      {"audio decode --codec token " + Quote(junk) + " " + Quote(out), "header"},
      {"audio decode --codec ogg " + Quote(junk) + " " + Quote(out), "Ogg"},
      {"audio encode --codec delta --block 300 " + Quote(wav) + " " + Quote(out), "four blocks"},
      {"audio encode --codec delta --loop-start 5000 " + Quote(wav) + " " + Quote(out), "loop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    auto r = RunQe(c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // The cases share this output path, so a file left behind by one failed command is noticed here.
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(QeAudio, PackConvertsWavSourcesOfTheSoundFolders) {
  TempDir src, out;
  const std::string tone = ToneWav(1, 8000);
  src.Write("scripts/main.s", "*end\n");
  src.Write("se0/beep.wav", tone);
  src.Write("bgm/m01.wav", tone);
  src.Write("ogg1/hello.wav", tone);
  src.Write("wav1/ref.wav", tone);
  src.Write("se1/ready.wady", "WADY as it is");
  auto r = RunQe("pack " + Quote(src.path()) + " " + Quote(out.path()));
  ASSERT_EQ(r.status, 0) << r.err;
  struct Case {
    const char* archive;
    const char* entry;
    std::string starts;
  };
  // The folder decides the treatment: WAV sources become WADY in se0 and bgm and Ogg in ogg1, but
  // stay unchanged in wav1. For ref the expected start is the whole WAV, not just a signature.
  const Case cases[] = {
      {"qe_se0.qrb", "beep", "WADY"},           {"qe_bgm.qrb", "m01", "WADY"},
      {"qe_ogg1.qrb", "hello", "OggS"},         {"qe_wav1.qrb", "ref", tone},
      {"qe_se1.qrb", "ready", "WADY as it is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    // Without an output path extract writes the entry to standard output; with one, as further
    // down, it writes a file.
    auto got = RunQe("extract " + Quote(out.path() / c.archive) + " " + c.entry);
    ASSERT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(got.out.substr(0, c.starts.size()), c.starts);
  }
  // The converted effect decodes back to the source's length.
  const auto entry = out.path() / "beep.entry";
  ASSERT_EQ(RunQe("extract " + Quote(out.path() / "qe_se0.qrb") + " beep " + Quote(entry)).status,
            0);
  const auto back = out.path() / "beep.wav";
  ASSERT_EQ(RunQe("audio decode --codec token " + Quote(entry) + " " + Quote(back)).status, 0);
  Result<WavAudio> decoded = ReadWav(Bytes(ReadFile(back)));
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded->Frames(), 8000u);
}

TEST(QeAudio, PackNamesAWavSourceItCannotConvert) {
  TempDir src, out;
  // The RIFF and WAVE marks are in place but no format chunk follows, so this must fail later than
  // plain junk does.
  src.Write("se0/bad.wav", "RIFF....WAVEjunk");
  auto r = RunQe("pack " + Quote(src.path()) + " " + Quote(out.path()));
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("bad.wav"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("format chunk"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace qe
