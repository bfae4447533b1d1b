/*
 * Turns a source tree into the list of files of a game folder and hands that list to
 * WriteGameFolder. PackGameFolder reads the settings first, since scripts need the encoding, then
 * visits the top-level folders in sorted order: BuildArchive makes one archive in memory from each
 * known folder, while plain files are only listed by path. Clashes between archives, plain files
 * and extra files are looked for once the tree's list is complete and before WriteGameFolder is
 * called. The first failure ends the pack.
 */
#include "tools/lib/packer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "data/archives.h"
#include "data/limits.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "platform/file_io.h"
#include "tools/lib/archive_writer.h"
#include "tools/lib/audio_codec.h"
#include "tools/lib/image_codec_input.h"
#include "tools/lib/packer_output.h"
#include "tools/lib/script_source.h"
#include "tools/lib/source_files.h"

namespace qe {

namespace fs = std::filesystem;

namespace {

// Source folders and the archive each becomes.
struct ArchiveFolder {
  const char* folder;
  ArchiveFamily family;
  // Counts from 0 within the family, so gra3 is slot 2 of kImage; ArchiveFileName turns family and
  // slot into the file name.
  int slot;
};

constexpr ArchiveFolder kArchiveFolders[] = {
    {"scripts", ArchiveFamily::kScript, 0}, {"scripts2", ArchiveFamily::kScript, 1},
    {"gra", ArchiveFamily::kImage, 0},      {"gra2", ArchiveFamily::kImage, 1},
    {"gra3", ArchiveFamily::kImage, 2},     {"gjp", ArchiveFamily::kJpeg, 0},
    {"wav1", ArchiveFamily::kWave, 0},      {"wav2", ArchiveFamily::kWave, 1},
    {"wav3", ArchiveFamily::kWave, 2},      {"wav4", ArchiveFamily::kWave, 3},
    {"wav5", ArchiveFamily::kWave, 4},      {"se0", ArchiveFamily::kEffect, 0},
    {"se1", ArchiveFamily::kEffect, 1},     {"se2", ArchiveFamily::kEffect, 2},
    {"ogg1", ArchiveFamily::kVoice, 0},     {"ogg2", ArchiveFamily::kVoice, 1},
    {"ogg3", ArchiveFamily::kVoice, 2},     {"bgm", ArchiveFamily::kMusic, 0},
    {"anim", ArchiveFamily::kAnim, 0},      {"anim2", ArchiveFamily::kAnim, 1},
};
constexpr const char* kPlainFilesFolder = "files";

// A path from disk as a message shows it: a file name may hold any bytes but "/" and NUL.
std::string Shown(const fs::path& p) {
  return PrintableUtf8(p.string());
}

std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r");
  // A blank line ends here, before npos could enter the length sum below. Carriage returns count
  // as blanks, so lines with CRLF endings parse like the rest.
  if (b == std::string_view::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

// PNG and BMP files of the packed-picture folders become packed pictures; a file of the JPEG
// folder named as a JPEG must be one. Everything else is stored as it is.
Status ConvertPicture(ArchiveFamily family, const fs::path& file, std::string& bytes) {
  const std::string extension = LowerAscii(file.extension().string());
  const auto view = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (family == ArchiveFamily::kImage && IsConvertedPictureExtension(extension)) {
    Result<std::string> packed = PackPictureFile(view);
    if (!packed) return Error{packed.error()};
    // The view points into bytes, so this assignment must wait until packing is done, and the view
    // is not used after it.
    bytes = std::move(*packed);
  } else if (family == ArchiveFamily::kJpeg && (extension == ".jpg" || extension == ".jpeg") &&
             !IsJpegFile(view)) {
    return Error{"not a JPEG file"};
  }
  return Ok{};
}

struct PendingArchive {
  std::string fileName;
  std::string bytes;
};

Result<PendingArchive> BuildArchive(const fs::path& dir, const ArchiveFolder& target,
                                    SourceEncoding encoding) {
  const bool scripts = target.family == ArchiveFamily::kScript;
  std::vector<ArchiveEntrySource> entries;
  std::map<std::string, fs::path> byUpperName;
  for (const fs::path& file : SourceFilesBelow(dir)) {
    if (scripts && LowerAscii(file.extension().string()) != ".s") continue;  // backups, notes
    std::string name;
    size_t bad = 0;
    if (!Utf8ToCp932(file.stem().string(), &name, &bad)) {
      return Error{Shown(file) + ": the file name has no CP932 form"};
    }
    if (scripts && name.size() > kScriptNameMaxBytes) {
      return Error{Shown(file) + ": script names are at most " +
                   std::to_string(kScriptNameMaxBytes) + " bytes"};
    }
    // Names that differ only in letter case or extension collide: a.png and A.bmp both give the
    // key A. emplace keeps the first file, so it->second can name it in the message.
    auto [it, fresh] = byUpperName.emplace(UpperSjis(name), file);
    if (!fresh) {
      return Error{Shown(file) + ": same entry name \"" + Cp932ToPrintableUtf8(name) + "\" as " +
                   Shown(it->second)};
    }
    Result<std::string> bytes = ReadWholeFile(file.string());
    if (!bytes) return Error{PrintableUtf8(bytes.error())};
    if (scripts) {
      bytes = ConvertScriptSource(*bytes, encoding);
      if (!bytes) {
        // A fault on a line starts with "LINE:COLUMN: ", one of the whole script with no digit.
        const std::string& why = bytes.error();
        // "12:3: text" becomes "name.s:12:3: text", while a message without a position gets a
        // space after the colon.
        const bool onLine = !why.empty() && why[0] >= '0' && why[0] <= '9';
        return Error{Shown(file) + (onLine ? ":" : ": ") + why};
      }
    } else {
      bytes =
          PackSoundSource(target.family, LowerAscii(file.extension().string()), std::move(*bytes));
      if (!bytes) return Error{Shown(file) + ": " + bytes.error()};
    }
    if (Status converted = ConvertPicture(target.family, file, *bytes); !converted) {
      return Error{Shown(file) + ": " + converted.error()};
    }
    entries.push_back({std::move(name), std::move(*bytes)});
  }
  // The keys are unique after the check above, so the order depends on the names alone and not on
  // how the files were found.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return UpperSjis(a.name) < UpperSjis(b.name); });
  Result<std::string> archive = scripts ? BuildScriptArchive(entries) : BuildMediaArchive(entries);
  if (!archive) return Error{Shown(dir) + ": " + archive.error()};
  return PendingArchive{ArchiveFileName(target.family, target.slot), std::move(*archive)};
}

// Compares names exactly, letter case included; nullptr makes PackGameFolder refuse the folder.
const ArchiveFolder* FindArchiveFolder(const std::string& name) {
  for (const auto& target : kArchiveFolders) {
    if (name == target.folder) return &target;
  }
  return nullptr;
}

// Whether `inner` is `outer` or lies below it, after resolving both.
bool Within(const fs::path& inner, const fs::path& outer) {
  // weakly_canonical also takes a path that does not exist yet, as the game folder may not. With
  // the tree at /w/src, /w/src/out gives "out" and counts as within, the tree itself gives ".",
  // and /w/out gives "../out" and does not count.
  const fs::path rel = fs::weakly_canonical(inner).lexically_relative(fs::weakly_canonical(outer));
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

Result<SourceEncoding> ReadSourceSettings(const std::string& path) {
  const fs::path file(path);
  SourceEncoding encoding = SourceEncoding::kUtf8;
  if (!fs::exists(file)) return encoding;
  Result<std::string> read = ReadWholeFile(file.string(), 1 << 20);
  if (!read) return Error{PrintableUtf8(read.error())};
  const std::string& text = *read;
  size_t lineNo = 0;
  // With <=, an empty file or a final newline gives one last empty line, which is skipped. The
  // position moves on before any continue, or the loop would not end.
  for (size_t pos = 0; pos <= text.size(); ++lineNo) {
    size_t end = std::min(text.find('\n', pos), text.size());
    std::string line = Trim(std::string_view(text).substr(pos, end - pos));
    pos = end + 1;
    const std::string where = Shown(file) + ":" + std::to_string(lineNo + 1) + ": ";
    // Section headings are skipped like comments, so a key means the same under any of them.
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return Error{where + "expected key = value"};
    // Keys and values are compared trimmed and in lower case, so "Encoding = UTF8" is accepted.
    // When the key is repeated, the last line wins.
    std::string key = LowerAscii(Trim(line.substr(0, eq)));
    std::string value = LowerAscii(Trim(line.substr(eq + 1)));
    if (key != "encoding") return Error{where + "unknown key \"" + key + "\""};
    if (value == "utf-8" || value == "utf8") {
      encoding = SourceEncoding::kUtf8;
    } else if (value == "cp932" || value == "shift_jis") {
      encoding = SourceEncoding::kCp932;
    } else {
      return Error{where + "encoding must be utf-8 or cp932"};
    }
  }
  return encoding;
}

Status PackGameFolder(const std::string& sourceDir, const std::string& outDir,
                      std::span<const PackedFile> extra) {
  // The filesystem calls here that take no error_code throw on failure; the handler below turns
  // that into an Error.
  try {
    const fs::path src(sourceDir);
    if (!fs::is_directory(src)) return Error{Shown(src) + ": not a folder"};
    if (Within(outDir, src)) {
      return Error{Shown(outDir) + ": the game folder cannot lie in the source tree"};
    }
    Result<SourceEncoding> encoding = ReadSourceSettings((src / kSourceSettingsFile).string());
    if (!encoding) return Error{encoding.error()};

    std::vector<fs::path> topLevel;
    for (const auto& e : fs::directory_iterator(src)) {
      if (e.is_directory() && !IsHiddenSource(e.path())) topLevel.push_back(e.path());
    }
    // directory_iterator gives no fixed order; sorting makes the order of the folders, and which
    // one's error is met first, repeatable.
    std::sort(topLevel.begin(), topLevel.end());

    std::vector<PackedFile> archives;
    std::vector<PackedFile> copies;
    for (const fs::path& dir : topLevel) {
      const std::string name = dir.filename().string();
      if (name == kPlainFilesFolder) {
        for (const fs::path& file : SourceFilesBelow(dir)) {
          // The path is taken relative to the plain folder, so files/a/b.txt lands at a/b.txt in
          // the game folder. The bytes stay empty: WriteGameFolder reads the source when it
          // writes.
          copies.push_back({file.lexically_relative(dir), "", file});  // links not resolved
        }
      } else if (const ArchiveFolder* target = FindArchiveFolder(name)) {
        Result<PendingArchive> built = BuildArchive(dir, *target, *encoding);
        if (!built) return Error{built.error()};
        archives.push_back({built->fileName, std::move(built->bytes), {}});
      } else {
        return Error{Shown(dir) + ": not a folder of a source tree (see docs/source-tree.md)"};
      }
    }
    for (const PackedFile& copy : copies) {
      const fs::path& top = *copy.relative.begin();
      for (const PackedFile& a : archives) {
        // Tested before the first path component, since a file at the top is its own first
        // component and would get the message about a folder.
        if (copy.relative == a.relative) {
          return Error{Shown(copy.source) + ": would overwrite the archive " + a.relative.string()};
        }
        if (top == a.relative) {
          return Error{Shown(copy.source) + ": would put a folder where the archive " +
                       a.relative.string() + " goes"};
        }
      }
    }
    std::vector<PackedFile> files = std::move(archives);
    files.insert(files.end(), std::make_move_iterator(copies.begin()),
                 std::make_move_iterator(copies.end()));
    for (const PackedFile& e : extra) {
      for (const PackedFile& f : files) {
        // Only the first components are compared, which is stricter than equal paths: an extra
        // file lib/a is refused when the tree makes lib/b.
        if (*f.relative.begin() == *e.relative.begin()) {
          return Error{Shown(f.source.empty() ? f.relative : f.source) + ": is in the way of " +
                       e.relative.string() + ", which the pack adds"};
        }
      }
    }
    files.insert(files.end(), extra.begin(), extra.end());
    return WriteGameFolder(outDir, files);
  } catch (const fs::filesystem_error& e) {
    return Error{PrintableUtf8(e.what())};
  }
}

}  // namespace qe
