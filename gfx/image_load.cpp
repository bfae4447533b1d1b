// Pictures by name: the JPEG archive first, then the packed-image archives from the last.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/archive_file.h"
#include "data/limits.h"
#include "gfx/jpeg_image.h"
#include "gfx/packed_image.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "script/script_faults.h"
#include "shell/main.h"

namespace qe {

namespace {

// The text of a picture that was found but could not be read: its name, then why.
std::string PictureProblem(std::string_view name, const std::string& why) {
  return PrintableCp932(UpperSjis(name)) + ": " + why;
}

}  // namespace

bool TForm1::ImageExists(std::string_view name) {
  return static_cast<bool>(FindImageEntry(archives, name));
}

bool TForm1::LoadImage(std::string_view name, Bitmap& bitmap) {
  const EntryRef entry = FindImageEntry(archives, name);
  if (!entry) return false;
  if (entry.family == ArchiveFamily::kJpeg) {
    Result<std::vector<uint8_t>> bytes =
        ReadEntryAtMost(platform_.files, *entry.archive, entry.index, kJpegEntryMaxBytes);
    if (!bytes) throw std::runtime_error(PictureProblem(name, Utf8ToPrintableCp932(bytes.error())));
    try {
      DecodeJpeg(*bytes, bitmap);
    } catch (const JpegError& e) {
      throw JpegError(PictureProblem(name, e.what()));
    }
    return true;
  }
  // A packed picture's header says how much to read, so the entry's size is not needed.
  Result<std::unique_ptr<ByteSource>> source = platform_.files.Open(entry.archive->path);
  if (!source) throw std::runtime_error(PictureProblem(name, Utf8ToPrintableCp932(source.error())));
  Result<PackedImageDecode> decoded =
      DecodePackedImage(**source, entry.archive->offsets[entry.index], bitmap);
  if (!decoded) throw std::runtime_error(PictureProblem(name, decoded.error()));
  // A damaged picture shows what decoded; the authors find the reason in the error log.
  if (!decoded->complete) errorLog.Add(PictureProblem(name, decoded->stop));
  return true;
}

bool TForm1::LoadPictureOrTell(std::string_view name, Bitmap& bitmap) {
  if (LoadImage(name, bitmap)) return true;
  const size_t first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  name = name.substr(first, name.find_last_not_of(" \t") + 1 - first);
  if (!name.empty()) errorLog.Add(ScriptFaultEntry(scripts, MissingPictureFault(name)));
  return false;
}

}  // namespace qe
