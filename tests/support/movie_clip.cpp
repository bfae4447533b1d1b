/*
 * Builds ffmpeg command lines that generate small clips, and runs them with a time limit. The
 * public functions supply the inputs and codecs, and Ffmpeg adds the common options and the output
 * path. A failed run adds a test failure and gives false, so callers need only stop.
 */
#include "tests/support/movie_clip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {

namespace {

bool Ffmpeg(const std::vector<std::string>& arguments, const std::string& path) {
  std::vector<std::string> argv = {"ffmpeg", "-nostdin", "-v", "error", "-y"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  argv.push_back(path);
  // The exit code is -1 both when ffmpeg cannot start and when it is killed after 60 seconds.
  const int code = RunProgram(argv, std::chrono::seconds(60));
  if (code != 0 || !std::filesystem::exists(path)) {
    ADD_FAILURE() << "ffmpeg could not make " << path << " (exit code " << code << ")";
    return false;
  }
  return true;
}

// Writes each decimal separately to keep leading zeros: 1050 gives "1.050", where a plain
// remainder would give "1.50".
std::string Seconds(int ms) {
  return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) +
         std::to_string(ms % 100 / 10) + std::to_string(ms % 10);
}

}  // namespace

bool MakeTestClip(const std::string& path, const ClipSpec& spec) {
  const std::string length = Seconds(spec.milliseconds);
  std::vector<std::string> args = {"-f", "lavfi", "-i",
                                   "testsrc=size=" + std::to_string(spec.width) + "x" +
                                       std::to_string(spec.height) + ":rate=10:duration=" + length};
  if (spec.sound) {
    args.insert(args.end(), {"-f", "lavfi", "-i", "sine=frequency=440:duration=" + length});
  }
  // ffmpeg applies options to the next file named, so these follow the inputs and describe the
  // output.
  args.insert(args.end(), {"-c:v", "mpeg4", "-pix_fmt", "yuv420p"});
  if (spec.sound) args.insert(args.end(), {"-c:a", "aac"});
  args.insert(args.end(), {"-f", "mp4"});
  return Ffmpeg(args, path);
}

bool MakeClipOfUnknownFormat(const std::string& path) {
  if (!Ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-c:v", "mpeg4", "-f",
               "avi"},
              path)) {
    return false;
  }
  // The picture format's code, in the stream header and the format block.
  std::string bytes = ReadFile(path);
  // The new code is as long as the old one, so the sizes and offsets inside the file stay right.
  // The search ends because the replacement never matches again.
  for (size_t at = bytes.find("FMP4"); at != std::string::npos; at = bytes.find("FMP4", at)) {
    bytes.replace(at, 4, "QQQQ");
  }
  TempDir::WriteTo(path, bytes);
  return true;
}

bool MakeToneFile(const std::string& path) {
  return Ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=0.5", "-f", "wav"}, path);
}

}  // namespace qe::testing
