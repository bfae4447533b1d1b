/*
 * Converts pictures to the packed format and back. Encoding either passes a JPEG file through
 * unchanged after a signature check, or reads the picture, packs it and decodes the result again
 * to compare it with the input before anything is written. Decoding writes a PNG file from the
 * decoded bitmap. Both directions read the input file whole, and a failure prints a message and
 * throws, which ends the command with exit code 1.
 */
#include <cstring>
#include <iostream>
#include <span>

#include "data/memory_byte_source.h"
#include "gfx/bitmap.h"
#include "gfx/packed_image.h"
#include "platform/cp932.h"
#include "platform/file_io.h"
#include "platform/headless/png_writer.h"
#include "tools/lib/image_codec.h"
#include "tools/lib/image_codec_input.h"
#include "tools/qe/commands.h"

namespace qe {

namespace {

// Picture files larger than this are refused before they are read.
constexpr uint64_t kMaxPictureFileBytes = uint64_t{1} << 30;

// Both subcommands fill this one object; `jpeg` matters to encode alone.
struct ImageArgs {
  std::string in;
  std::string out;
  bool jpeg = false;
};

// Does not return, so callers use a Result directly after testing it.
[[noreturn]] void Fail(const std::string& error) {
  std::cerr << "qe image: " << PrintableUtf8(error) << '\n';
  throw CLI::RuntimeError(1);
}

std::string Read(const std::string& path) {
  Result<std::string> bytes = ReadWholeFile(path, kMaxPictureFileBytes);
  if (!bytes) Fail(bytes.error());
  return std::move(*bytes);
}

// Borrows the string's memory: the string has to stay alive and unchanged while the span is in
// use.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Whether `bitmap` holds exactly the picture's pixels.
bool SamePixels(const Bitmap& bitmap, const BgrPicture& picture) {
  if (bitmap.width() != picture.width || bitmap.height() != picture.height) return false;
  // Rows are compared one at a time because the bitmap has a stride of its own, while the
  // picture's rows follow each other at exactly width * 3 bytes. A picture 5 pixels wide compares
  // 15 bytes per row.
  const size_t row = static_cast<size_t>(picture.width) * 3;
  for (int y = 0; y < picture.height; ++y) {
    if (std::memcmp(bitmap.Row(y), picture.pixels.data() + y * row, row) != 0) return false;
  }
  return true;
}

void Encode(const ImageArgs& args) {
  const std::string bytes = Read(args.in);
  std::string out;
  if (args.jpeg) {
    if (!IsJpegFile(Bytes(bytes))) Fail(args.in + ": not a JPEG file");
    // The file's bytes are stored as they are, so no quality is lost to a second compression.
    out = bytes;
  } else {
    Result<BgrPicture> picture = ReadPictureFile(Bytes(bytes));
    if (!picture) Fail(args.in + ": " + picture.error());
    Result<std::string> packed =
        EncodePackedImage(picture->pixels, picture->width, picture->height);
    if (!packed) Fail(args.in + ": " + packed.error());
    // The engine's own decoder must give the pixels back before the file is written.
    Bitmap check;
    MemoryByteSource source(Bytes(*packed));
    Result<PackedImageDecode> decoded = DecodePackedImage(source, 0, check);
    // Three ways to fail are told apart from success: the decoder refuses the data, it stops
    // before the end, or it finishes with other pixels. Each one leaves the output file unwritten.
    if (!decoded || !decoded->complete || !SamePixels(check, *picture)) {
      Fail(args.in + ": the packed picture does not decode to the same pixels");
    }
    // Moved only now, because the source used for the check views the memory of `packed`.
    out = std::move(*packed);
  }
  if (Status written = WriteFileAtomically(args.out, out); !written) Fail(written.error());
}

void Decode(const ImageArgs& args) {
  // Kept in a named variable because the span given to the source points into it.
  const std::string bytes = Read(args.in);
  MemoryByteSource source(Bytes(bytes));
  Bitmap bitmap;
  // An error here means there is no bitmap to write. Damage found part of the way through is
  // reported by `complete` instead, and is tested after the PNG file is written.
  Result<PackedImageDecode> decoded = DecodePackedImage(source, 0, bitmap);
  if (!decoded) Fail(args.in + ": " + decoded.error());
  if (Status written = WritePngFromBgr(args.out, bitmap.data(), bitmap.width(), bitmap.height(),
                                       bitmap.stride());
      !written) {
    Fail(written.error());
  }
  // The part that decoded is written for inspection, and the damage still fails the command.
  if (!decoded->complete) Fail(args.in + ": damaged packed picture: " + decoded->stop);
}

}  // namespace

void AddImageCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("image", "Convert pictures to and from the packed format");
  cmd->require_subcommand(1);
  // One object can serve both subcommands because a command line must name exactly one of them.
  auto args = std::make_shared<ImageArgs>();

  auto* encode = cmd->add_subcommand("encode", "Write a PNG or BMP file as a packed picture");
  encode->add_option("IN", args->in, "PNG or BMP file")->required();
  encode->add_option("OUT", args->out, "packed picture to write")->required();
  encode->add_flag("--jpeg", args->jpeg,
                   "store a JPEG file as it is, for the JPEG archive (checks its signature)");
  encode->callback([args] { Encode(*args); });

  auto* decode = cmd->add_subcommand("decode", "Write a packed picture as a PNG file");
  decode->add_option("IN", args->in, "packed picture")->required();
  decode->add_option("OUT", args->out, "PNG file to write")->required();
  decode->callback([args] { Decode(*args); });
}

}  // namespace qe
