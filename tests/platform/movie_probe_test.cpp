// Reading a movie file's length and picture size before it is shown: real clips made by
// ffmpeg read with their length, and every kind of file that cannot be shown is refused.
#include "platform/movie_probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/file_byte_source.h"
#include "platform/headless/movie_probe_module.h"
#include "tests/support/movie_clip.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

Result<MovieInfo> ProbeFile(const std::string& path,
                            Result<MovieInfo> (*probe)(const ByteSource&) = &ProbeMovie) {
  auto source = FileByteSource::Open(path);
  if (!source) return Error{source.error()};
  return probe(**source);
}

TEST(MovieProbeTest, ClipsReadWithTheirLengthAndPictureSize) {
  TempDir dir;
  const ClipSpec specs[] = {{1500, true, 64, 48}, {700, false, 96, 32}};
  for (const ClipSpec& spec : specs) {
    SCOPED_TRACE(spec.milliseconds);
    const std::string path = (dir.path() / "clip.mp4").string();
    ASSERT_TRUE(MakeTestClip(path, spec));
    const Result<MovieInfo> info = ProbeFile(path);
    ASSERT_TRUE(info) << info.error();
    EXPECT_NEAR(info->durationMs, spec.milliseconds, 50);
    EXPECT_EQ(info->width, spec.width);
    EXPECT_EQ(info->height, spec.height);
  }
}

TEST(MovieProbeTest, FilesThatShowNoPicturesAreRefused) {
  TempDir dir;
  const std::string clip = (dir.path() / "clip.mp4").string();
  ASSERT_TRUE(MakeTestClip(clip));
  const std::string whole = ReadFile(clip);
  struct Case {
    const char* name;
    std::function<std::string()> make;  // the file's path
  };
  const Case cases[] = {
      {"empty", [&] { return dir.Write("empty.mp4", ""); }},
      {"text", [&] { return dir.Write("text.mp4", "this is not a movie, only a few words\n"); }},
      {"cut after its first bytes", [&] { return dir.Write("cut.mp4", whole.substr(0, 64)); }},
      {"pictures overwritten",
       [&] {
         // The header stays; every byte after it is noise, so no picture decodes.
         std::string bytes = whole;
         const size_t data = bytes.find("mdat");
         for (size_t i = data + 4; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
         return dir.Write("noise.mp4", bytes);
       }},
      {"sound only",
       [&] {
         const std::string path = (dir.path() / "tone.wav").string();
         EXPECT_TRUE(MakeToneFile(path));
         return path;
       }},
      {"unknown picture format",
       [&] {
         const std::string path = (dir.path() / "odd.avi").string();
         EXPECT_TRUE(MakeClipOfUnknownFormat(path));
         return path;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<MovieInfo> info = ProbeFile(c.make());
    EXPECT_FALSE(info);
    EXPECT_FALSE(info.error().empty());
  }
}

// The headless host opens the decoders as a module at its first movie; its answers are the
// direct call's.
TEST(MovieProbeTest, TheModuleAnswersAsTheDirectCall) {
  TempDir dir;
  const std::string clip = (dir.path() / "clip.mp4").string();
  ASSERT_TRUE(MakeTestClip(clip, {900, false, 80, 60}));
  const Result<MovieInfo> direct = ProbeFile(clip);
  const Result<MovieInfo> module = ProbeFile(clip, &ProbeMovieThroughModule);
  ASSERT_TRUE(direct) << direct.error();
  ASSERT_TRUE(module) << module.error();
  EXPECT_EQ(module->durationMs, direct->durationMs);
  EXPECT_EQ(module->width, 80);
  EXPECT_EQ(module->height, 60);

  const Result<MovieInfo> refused =
      ProbeFile(dir.Write("text.mp4", "not a movie\n"), &ProbeMovieThroughModule);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), ProbeFile((dir.path() / "text.mp4").string()).error());
}

}  // namespace
}  // namespace qe::testing
