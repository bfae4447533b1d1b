/*
 * Compresses a rectangle of a BgrPicture into a JPEG file held in memory. EncodeJpegRect checks
 * the arguments and sets up the error handling, and Compress makes the libjpeg calls that may
 * fail. A fatal libjpeg error leaves through JumpBack, lands in Compress and comes back as false,
 * with its text in ErrorManager.
 */
#include "tools/lib/jpeg_write.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace qe {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to
// the setjmp of the step that called into libjpeg (only C frames lie in between).
struct ErrorManager {
  // Must stay the first member: JumpBack casts the jpeg_error_mgr pointer libjpeg holds back to
  // the whole ErrorManager.
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

bool Compress(jpeg_compress_struct& info, ErrorManager& err, const BgrPicture& p, int x, int y,
              int width, int height, int quality, unsigned char** out, unsigned long* size) {
  // longjmp runs no destructors, so this function keeps no local object that needs one.
  if (setjmp(err.jump)) return false;
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  // TRUE holds the quantization values to 1-255, which baseline JPEG needs even at low quality.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const size_t rowBytes = static_cast<size_t>(p.width) * 3;
  while (info.next_scanline < info.image_height) {
    const size_t row = static_cast<size_t>(y) + info.next_scanline;
    // With a picture 640 wide and x = 10, y = 5, the first row starts at byte 5 * 1920 + 30 =
    // 9630.
    JSAMPROW rows[1] = {const_cast<uint8_t*>(p.pixels.data() + row * rowBytes + x * 3)};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

Result<std::string> EncodeJpegRect(const BgrPicture& picture, int x, int y, int width, int height,
                                   int quality) {
  // Subtracting the size keeps x + width from overflowing: in a picture 640 wide, a width of 100
  // allows x up to 540.
  if (x < 0 || y < 0 || width < 1 || height < 1 || x > picture.width - width ||
      y > picture.height - height ||
      picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height * 3) {
    return Error{"the rectangle lies outside the picture"};
  }
  if (quality < 1 || quality > 100) return Error{"the JPEG quality must be 1 to 100"};
  jpeg_compress_struct info{};
  ErrorManager err{};
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = JumpBack;
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const bool ok = Compress(info, err, picture, x, y, width, height, quality, &out, &size);
  jpeg_destroy_compress(&info);
  std::unique_ptr<unsigned char, decltype(&std::free)> owned(out, &std::free);
  if (!ok) return Error{std::string("JPEG encoder: ") + err.message};
  return std::string(reinterpret_cast<const char*>(out), size);
}

}  // namespace qe
