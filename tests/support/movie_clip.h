// Tiny movie files for the movie tests, made when the test runs by ffmpeg's test sources: a
// test picture with a counter, and a tone when the clip has sound.
#pragma once
#include <string>

namespace qe::testing {

struct ClipSpec {
  int milliseconds = 1500;
  bool sound = true;
  int width = 64;
  int height = 48;
};

// Writes an MPEG-4 movie in an MP4 file at `path`; false (a test failure added) when ffmpeg
// could not make it.
bool MakeTestClip(const std::string& path, const ClipSpec& spec = {});
// The same movie in an AVI file whose picture format is one no decoder knows.
bool MakeClipOfUnknownFormat(const std::string& path);
// A sound file with no pictures.
bool MakeToneFile(const std::string& path);

}  // namespace qe::testing
