/*
 * Fills a GameContents either from a source tree, by walking its top folders and sorting files by
 * folder name, or from a packed game, by opening its archives and listing their entries. Both ways
 * leave one script per name, sets of entry names, and a finding for each script that fails to
 * convert or load. The source-tree reader keys scripts by upper-cased name in a map, so the order
 * in which folders are visited decides which copy survives. It ends with an Error when the folder
 * or its settings cannot be read, while the packed reader turns archive failures into findings and
 * carries on.
 */
#include "tools/lib/game_contents.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "data/archives.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "platform/file_io.h"
#include "platform/game_files.h"
#include "tools/lib/packer.h"
#include "tools/lib/script_source.h"
#include "tools/lib/source_files.h"

namespace qe {

namespace fs = std::filesystem;

namespace {

// The entry name of a file: its stem in CP932, upper-cased; nothing when it has no CP932 form
// (pack refuses such a file).
std::optional<std::string> EntryName(const fs::path& file) {
  std::string name;
  // stem() drops the last extension only, so "a.b.ogg" becomes "A.B". Upper-casing comes after the
  // conversion because UpperSjis is given CP932 bytes.
  if (!Utf8ToCp932(file.stem().string(), &name)) return std::nullopt;
  return UpperSjis(name);
}

// Sound folders: which format a file stored as it is must have for the engine to play it.
struct SoundFolder {
  const char* prefix;
  const char* magic;  // nullptr: only the name is asked for
  const char* what;
};
constexpr SoundFolder kSoundFolders[] = {
    {"ogg", "OggS", "an Ogg Vorbis voice"},
    {"se", "WADY", "a WADY sound effect"},
    {"wav", nullptr, ""},
};

// Matches a prefix plus exactly one digit: "ogg1" is found, "ogg" and "ogg10" are not. The pointer
// leads into the constant table, so it stays valid.
const SoundFolder* FindSoundFolder(const std::string& folder) {
  for (const SoundFolder& f : kSoundFolders) {
    const std::string prefix = f.prefix;
    if (folder.size() == prefix.size() + 1 && folder.starts_with(prefix) && folder.back() >= '0' &&
        folder.back() <= '9') {
      return &f;
    }
  }
  return nullptr;
}

bool IsPictureFolder(const std::string& folder) {
  return folder == "gra" || folder == "gra2" || folder == "gra3" || folder == "gjp";
}

// A file a sound folder stores as it is must be in the format its player decodes.
template <typename Shown>
void CheckStoredSound(const fs::path& file, const Shown& shown, const char* magic, const char* what,
                      GameContents& out) {
  if (!magic || LowerAscii(file.extension().string()) == ".wav") return;  // pack encodes WAV files
  Result<std::string> bytes = ReadWholeFile(file.string());
  if (!bytes) return;  // pack tells why it cannot be read
  // A file shorter than the magic fails this test too, so an empty file is reported.
  if (!bytes->starts_with(magic)) {
    out.findings.push_back({shown(), 0, 0, Severity::kError,
                            std::string("stored as it is but not ") + what +
                                ": the engine never plays it (give a .wav file to encode)"});
  }
}

// A script-conversion fault "LINE:COLUMN: message" (or one of the whole script) as a finding.
Finding ConversionFinding(const std::string& shown, const std::string& why) {
  Finding f{shown, 0, 0, Severity::kError, why};
  size_t colon = why.find(':');
  size_t second = colon == std::string::npos ? colon : why.find(':', colon + 1);
  if (!why.empty() && why[0] >= '0' && why[0] <= '9' && second != std::string::npos) {
    f.line = std::stoi(why.substr(0, colon));
    f.column = std::stoi(why.substr(colon + 1, second - colon - 1));
    f.message = why.substr(std::min(why.size(), second + 2));
  }
  return f;
}

}  // namespace

Result<GameContents> ReadSourceTree(const std::string& sourceDir) {
  try {
    const fs::path src(sourceDir);
    if (!fs::is_directory(src)) return Error{PrintableUtf8(sourceDir) + ": not a folder"};
    // Read before any script, since ConvertScriptSource needs the encoding for each one.
    Result<SourceEncoding> encoding = ReadSourceSettings((src / kSourceSettingsFile).string());
    if (!encoding) return Error{encoding.error()};
    GameContents out;
    out.scriptFolder = PrintableUtf8((src / "scripts").lexically_normal().string());
    std::map<std::string, ScriptText> scripts;  // by upper name; scripts2 comes later
    std::vector<fs::path> top;
    for (const auto& e : fs::directory_iterator(src)) {
      if (e.is_directory() && !IsHiddenSource(e.path())) top.push_back(e.path());
    }
    // Directory iteration has no set order. Sorting puts "scripts" before "scripts2", which the
    // replacement in the map below relies on.
    std::sort(top.begin(), top.end());
    for (const fs::path& dir : top) {
      const std::string folder = dir.filename().string();
      const bool scriptFolder = folder == "scripts" || folder == "scripts2";
      // The folder's presence is enough, even when it is empty; "scripts2" alone does not count.
      if (folder == "scripts") out.scriptArchive = true;
      if (folder == "gra") out.pictureArchive = true;
      const SoundFolder* sound = FindSoundFolder(folder);
      for (const fs::path& file : SourceFilesBelow(dir)) {
        // A lambda, so the path is formatted only for files that are shown somewhere.
        auto shown = [&] { return PrintableUtf8(file.lexically_normal().string()); };
        if (folder == "files") {
          // The path is relative to "files" with "/" separators and its case kept:
          // "files/movie/op.mpg" is stored as "movie/op.mpg". This comes before the entry name is
          // made, so a plain file needs no CP932 form.
          out.plainFiles.insert(file.lexically_relative(dir).generic_string());
          continue;
        }
        if (scriptFolder && LowerAscii(file.extension().string()) != ".s") continue;
        std::optional<std::string> name = EntryName(file);
        if (!name) continue;
        if (scriptFolder) {
          Result<std::string> bytes = ReadWholeFile(file.string());
          if (!bytes) continue;
          Result<std::string> text = ConvertScriptSource(*bytes, *encoding);
          if (!text) {
            out.findings.push_back(ConversionFinding(shown(), text.error()));
            continue;
          }
          // The stored name keeps the file's own case, unlike the upper-cased map key. EntryName
          // has already converted this same stem, so the result is not tested again.
          std::string stored;
          Utf8ToCp932(file.stem().string(), &stored);
          // Assignment, not insertion: a script of the same upper-cased name from "scripts2"
          // replaces the one from "scripts".
          scripts[*name] = {stored, shown(), std::move(*text)};
        } else if (IsPictureFolder(folder)) {
          out.pictures.insert(*name);
        } else if (sound) {
          if (sound->magic) out.sounds.insert(*name);  // waves are never played
          CheckStoredSound(file, shown, sound->magic, sound->what, out);
        } else if (folder == "bgm") {
          out.music.insert(*name);
          CheckStoredSound(file, shown, "WADY", "a WADY music track", out);
        } else if (folder == "anim" || folder == "anim2") {
          out.anims.insert(*name);
        }
      }
    }
    // The map hands the scripts over in order of upper-cased name, whatever folder each came from.
    for (auto& [name, script] : scripts) out.scripts.push_back(std::move(script));
    return out;
  } catch (const fs::filesystem_error& e) {
    // The directory iterators throw when a folder cannot be listed, even partway through, and that
    // ends the whole reading.
    return Error{PrintableUtf8(e.what())};
  }
}

Result<GameContents> ReadGameFolder(const std::string& gameDir) {
  GameContents out;
  const GameFiles& files = SystemGameFiles();
  ArchiveState state;
  out.scriptFolder = PrintableUtf8((fs::path(gameDir) / "qe_data.qrb").lexically_normal().string());
  // A failure is recorded and reading goes on, so one damaged archive does not hide what the
  // others hold.
  if (Status opened = OpenScriptArchiveIndex(state, files, gameDir); !opened) {
    out.findings.push_back(
        {out.scriptFolder, 0, 0, Severity::kError, PrintableUtf8(opened.error())});
  }
  Status media = OpenMediaArchives(state, files, gameDir, DiscFallback{});
  if (!media) {
    out.findings.push_back(
        {PrintableUtf8(gameDir), 0, 0, Severity::kError, PrintableUtf8(media.error())});
  }
  for (const std::string& problem : state.problems) {
    out.findings.push_back(
        {PrintableUtf8(gameDir), 0, 0, Severity::kError, PrintableUtf8(problem)});
  }
  // Must follow both opening calls: a non-empty path in slot 0 is what marks the archive as there.
  out.scriptArchive = !state.scripts[0].path.empty();
  out.pictureArchive = !state.images[0].path.empty();
  // The engine looks a script up in "qe_data2.qrb" first.
  std::map<std::string, bool> seen;
  // One buffer serves every script. Each text is copied out, cut to the size read, before the next
  // read overwrites it; `bytes` is a view of the same memory.
  std::vector<char> buffer(kScriptBufferBytes);
  const auto bytes = std::span(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size());
  for (int slot : {1, 0}) {
    for (const std::string& name : state.scripts[slot].Names()) {
      // The name is marked before the read, so an entry held by both archives is loaded once, and
      // if it fails it is reported once. ReadScriptEntry is given no slot; the loop only supplies
      // names.
      if (!seen.emplace(name, true).second) continue;
      Result<size_t> size = ReadScriptEntry(state, files, name, bytes);
      if (!size) {
        out.findings.push_back(
            {Cp932ToPrintableUtf8(name), 0, 0, Severity::kError, PrintableUtf8(size.error())});
        continue;
      }
      // An archive entry has no source path, so its printable name stands in for one in findings.
      out.scripts.push_back({name, Cp932ToPrintableUtf8(name), std::string(buffer.data(), *size)});
    }
  }
  // Merges the slots of one kind into a single set, where a name held by several archives appears
  // once.
  auto add = [](NameSet& set, std::span<const ArchiveIndex> slots) {
    for (const ArchiveIndex& a : slots) {
      for (size_t i = 0; i < a.count(); ++i) set.emplace(a.name(i));
    }
  };
  add(out.pictures, state.images);
  add(out.pictures, state.jpeg);
  add(out.sounds, state.voices);
  add(out.sounds, state.effects);
  add(out.music, state.music);
  add(out.anims, state.anims);
  try {
    // Takes regular files directly in the folder, the archives among them, and does not descend.
    // If listing fails, the names gathered so far are kept and the result is still returned.
    for (const auto& e : fs::directory_iterator(gameDir)) {
      if (e.is_regular_file()) out.plainFiles.insert(e.path().filename().string());
    }
  } catch (const fs::filesystem_error&) {
  }
  return out;
}

}  // namespace qe
