/*
 * Builds, describes and unpacks animation containers for the command line. The registering
 * function binds the options of three subcommands to one shared argument object, and the parser
 * then runs the callback of the one chosen. Encoding reads the frames in the order given, adds an
 * optional sound track and writes the container in one step; the other two read a container whole
 * and print its description or write its frames as PNG files. A failure in any step prints a
 * message and throws, so the code after a check can use the result directly.
 */
#include <filesystem>
#include <iostream>
#include <span>

#include "data/limits.h"
#include "platform/cp932.h"
#include "platform/file_io.h"
#include "platform/headless/png_writer.h"
#include "tools/lib/anim_codec.h"
#include "tools/lib/audio_codec.h"
#include "tools/lib/image_codec_input.h"
#include "tools/qe/commands.h"

namespace qe {

namespace {

// Files larger than these are refused before they are read.
constexpr uint64_t kMaxFrameFileBytes = uint64_t{64} << 20;
// The 64-bit operand matters: 4 << 30 does not fit in a 32-bit int.
constexpr uint64_t kMaxContainerBytes = uint64_t{4} << 30;

// Shared by the three subcommands. For encode, `files` holds the frames and, as its last element,
// the output path; info and decode use `in`, and decode also `out`.
struct AnimArgs {
  std::vector<std::string> files;
  std::string in;
  std::string out;
  std::string sound;
  AnimEncodeOptions options;
};

// Throws with exit code 1 and does not return, which is why callers dereference a Result straight
// after their check.
[[noreturn]] void Fail(const std::string& error) {
  std::cerr << "qe anim: " << PrintableUtf8(error) << '\n';
  throw CLI::RuntimeError(1);
}

std::string Read(const std::string& path, uint64_t limit) {
  Result<std::string> bytes = ReadWholeFile(path, limit);
  if (!bytes) Fail(bytes.error());
  return std::move(*bytes);
}

// The span borrows the string's memory, so the string must outlive every use of it.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The sound track as the container stores it: a WAV file becomes a byte-delta "WADY" entry,
// an Ogg Vorbis file is stored as it is.
std::string SoundTrack(const std::string& path) {
  // The extra 1 MiB leaves room for headers around sound data of the largest size. The kind of
  // file is told by its first four bytes, not by its extension.
  const std::string bytes = Read(path, kMaxDecodedSoundBytes + (1 << 20));
  if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) return bytes;
  Result<std::string> encoded = EncodeWavFile(AudioCodec::kDelta, bytes);
  if (!encoded) Fail(path + ": " + encoded.error());
  return std::move(*encoded);
}

void Encode(AnimArgs& args) {
  if (args.files.size() < 2) Fail("encode needs at least one frame and the output file");
  // The output path is taken off the list before the loop: a.png b.png OUT leaves two frames.
  const std::string out = args.files.back();
  args.files.pop_back();
  std::vector<BgrPicture> frames;
  for (const std::string& file : args.files) {
    // The temporary string from Read lives until the end of this full expression, so the span is
    // valid while the picture is being read.
    Result<BgrPicture> picture = ReadPictureFile(Bytes(Read(file, kMaxFrameFileBytes)));
    if (!picture) Fail(file + ": " + picture.error());
    frames.push_back(std::move(*picture));
  }
  if (!args.sound.empty()) args.options.sound = SoundTrack(args.sound);
  Result<std::string> container = EncodeAnimation(frames, args.options);
  if (!container) Fail(container.error());
  if (Status written = WriteFileAtomically(out, *container); !written) Fail(written.error());
}

void Info(const AnimArgs& args) {
  const std::string bytes = Read(args.in, kMaxContainerBytes);
  Result<std::string> text = DescribeAnimation(Bytes(bytes));
  if (!text) Fail(args.in + ": " + text.error());
  std::cout << *text;
}

void Decode(const AnimArgs& args) {
  const std::string bytes = Read(args.in, kMaxContainerBytes);
  // The frames are decoded before the folder is made, so a container that fails to decode leaves
  // no empty folder behind.
  Result<std::vector<BgrPicture>> frames = DecodeAnimationFrames(Bytes(bytes));
  if (!frames) Fail(args.in + ": " + frames.error());
  std::error_code ec;
  // A folder that exists already is no error; frame files of the same names are written again.
  std::filesystem::create_directories(args.out, ec);
  if (ec) Fail(args.out + ": " + ec.message());
  for (size_t i = 0; i < frames->size(); ++i) {
    const BgrPicture& p = (*frames)[i];
    char name[32];
    // The index is padded to at least four digits: 7 gives frame0007.png and 10000 gives
    // frame10000.png. The buffer holds even the longest 64-bit index.
    std::snprintf(name, sizeof name, "frame%04zu.png", i);
    const std::string path = (std::filesystem::path(args.out) / name).string();
    if (Status written = WritePngFromBgr(path, p.pixels.data(), p.width, p.height, p.width * 3);
        !written) {
      Fail(written.error());
    }
  }
}

}  // namespace

void AddAnimCommand(CLI::App& app) {
  auto* anim = app.add_subcommand("anim", "Build, inspect and decode animation containers");
  anim->require_subcommand(1);
  // The callbacks hold copies of this pointer, which keeps the option targets alive after this
  // function returns.
  auto args = std::make_shared<AnimArgs>();

  auto* encode = anim->add_subcommand("encode", "Build a container from numbered frames");
  encode->add_option("FILES", args->files, "PNG, BMP or JPEG frames in order, then OUT")
      ->required()
      ->expected(2, -1);
  encode
      ->add_option("--period", args->options.period,
                   "milliseconds per frame (animq: 33 is 1/30 s, 15 is 1/15 s; default 100)")
      ->check(CLI::Range(1u, kAnimMaxPeriodMs));
  encode
      ->add_option("--key-every", args->options.keyEvery,
                   "a key frame every N frames (default 10; 1: key frames only)")
      ->check(CLI::Range(1, 1000000));
  encode->add_option("--quality", args->options.quality, "JPEG quality 1-100 (default 85)")
      ->check(CLI::Range(1, 100));
  encode->add_option("--sound", args->sound, "sound track: a WAV file (encoded) or an Ogg file");
  encode->callback([args] { Encode(*args); });

  auto* info = anim->add_subcommand("info", "Print the header and the frame table");
  info->add_option("FILE", args->in, "animation container")->required();
  info->callback([args] { Info(*args); });

  auto* decode = anim->add_subcommand("decode", "Write each frame as a PNG file");
  decode->add_option("FILE", args->in, "animation container")->required();
  decode->add_option("DIR", args->out, "folder for frame0000.png, frame0001.png, ...")->required();
  decode->callback([args] { Decode(*args); });
}

}  // namespace qe
