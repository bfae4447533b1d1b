#include "gfx/jpeg_image.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace qe {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return. It jumps back to
// the setjmp of the step that called into libjpeg; only C frames and the callbacks below lie
// in between, so no destructor is skipped. The step returns false and DecodeJpeg throws.
struct JpegErrorManager {
  jpeg_error_mgr base;  // first, so libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (damaged or missing scan data) and trace messages are not shown.
void IgnoreMessage(j_common_ptr, int) {}
void IgnoreOutput(j_common_ptr) {}

// Called by libjpeg as it reads; refuses a picture with more scans than kJpegMaxScans.
void LimitScans(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= kJpegMaxScans) return;
  auto* err = reinterpret_cast<JpegErrorManager*>(info->err);
  std::snprintf(err->message, sizeof err->message, "more than %d scans", kJpegMaxScans);
  std::longjmp(err->jump, 1);
}

// The memory libjpeg may take for a picture it holds whole (progressive and multi-scan
// pictures): two bytes per coefficient is twice the largest bitmap, plus block padding.
constexpr long kJpegMemoryLimit = static_cast<long>(3 * kBitmapLimit.bytes);

// The steps that call into libjpeg. Each has setjmp and only trivially destructible locals;
// each returns false when libjpeg reported an error, its text in err.message.

bool ReadHeader(jpeg_decompress_struct& info, JpegErrorManager& err, jpeg_progress_mgr& progress,
                const uint8_t* data, size_t size) {
  if (setjmp(err.jump)) return false;
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kJpegMemoryLimit;
  info.progress = &progress;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;
  jpeg_calc_output_dimensions(&info);
  return true;
}

// Decodes every row into `pixels`, row y at y * stride. The rest of the file (anything after
// the last scan) is not read.
bool ReadRows(jpeg_decompress_struct& info, JpegErrorManager& err, uint8_t* pixels, size_t stride) {
  if (setjmp(err.jump)) return false;
  jpeg_start_decompress(&info);
  constexpr JDIMENSION kRowsPerRead = 16;
  JSAMPROW rows[kRowsPerRead];
  while (info.output_scanline < info.output_height) {
    const JDIMENSION count = std::min(kRowsPerRead, info.output_height - info.output_scanline);
    for (JDIMENSION i = 0; i < count; ++i) {
      rows[i] = pixels + (static_cast<size_t>(info.output_scanline) + i) * stride;
    }
    if (jpeg_read_scanlines(&info, rows, count) == 0) break;  // only a suspending source
  }
  return true;
}

// Frees libjpeg's state however DecodeJpeg ends; safe on a struct that was never created.
struct DecompressGuard {
  jpeg_decompress_struct& info;
  ~DecompressGuard() { jpeg_destroy_decompress(&info); }
};

}  // namespace

void DecodeJpeg(std::span<const uint8_t> bytes, Bitmap& bitmap) {
  DecodeJpeg(bytes, bitmap, static_cast<int>(kBitmapLimit.side),
             static_cast<int>(kBitmapLimit.side));
}

void DecodeJpeg(std::span<const uint8_t> bytes, Bitmap& bitmap, int maxWidth, int maxHeight) {
  jpeg_decompress_struct info{};
  JpegErrorManager err{};
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = JumpBack;
  err.base.emit_message = IgnoreMessage;
  err.base.output_message = IgnoreOutput;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = LimitScans;
  DecompressGuard guard{info};

  const auto fail = [](const char* what) { throw JpegError(std::string("JPEG picture: ") + what); };
  if (!ReadHeader(info, err, progress, bytes.data(), bytes.size())) fail(err.message);
  if (const char* problem = BitmapSizeProblem(info.output_width, info.output_height)) {
    fail(problem);
  }
  if (info.output_width > static_cast<JDIMENSION>(std::max(maxWidth, 0)) ||
      info.output_height > static_cast<JDIMENSION>(std::max(maxHeight, 0))) {
    fail("the picture is larger than its place");
  }
  if (info.output_components != 3) fail("not a colour picture libjpeg can give as 24 bits");
  if (bitmap.width() != static_cast<int>(info.output_width) ||
      bitmap.height() != static_cast<int>(info.output_height)) {
    if (Status resized = bitmap.Resize(info.output_width, info.output_height); !resized) {
      fail(resized.error().c_str());
    }
  }
  if (!ReadRows(info, err, bitmap.data(), static_cast<size_t>(bitmap.stride()))) {
    fail(err.message);
  }
}

}  // namespace qe
