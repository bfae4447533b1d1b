// The persistent global data: "save0.dat" merged with memory at every synchronisation, its
// previous good copy "save0.bak", the global variables in the settings and the recollection
// records in "kaiso.dat". A file is rewritten only when its bytes change.
#include <cstdio>

#include "data/player_settings.h"
#include "platform/cp932.h"
#include "platform/os.h"
#include "save/global_flags.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr char kGlobalFlagsFile[] = "save0.dat";
constexpr char kGlobalFlagsBackup[] = "save0.bak";
constexpr char kRecollectionFile[] = "kaiso.dat";
// A recollection file that is not whole is kept under this name before it is replaced.
constexpr char kSetAsideSuffix[] = ".bad";
constexpr uint64_t kSetAsideMaxBytes = 1 << 20;

}  // namespace

void TForm1::LogPlayerFileError(const std::string& utf8) {
  if (saves.reportedFileErrors.insert(utf8).second) errorLog.Add(Utf8ToPrintableCp932(utf8));
}

bool TForm1::KeepRecollectionFileAside(const std::string& path) {
  const std::string aside = path + kSetAsideSuffix;
  Result<std::unique_ptr<ByteSource>> source = platform_.files.Open(path);
  if (!source) {
    LogPlayerFileError(std::string(kRecollectionFile) + ": " + source.error());
    return false;
  }
  const uint64_t size = (*source)->Size();
  if (size > kSetAsideMaxBytes) {
    LogPlayerFileError(std::string(kRecollectionFile) + ": " + std::to_string(size) +
                       " bytes, too large to keep aside; it is left as it is");
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (Status read = (*source)->ReadAt(0, bytes); !read) {
    LogPlayerFileError(std::string(kRecollectionFile) + ": " + read.error());
    return false;
  }
  if (Status kept = platform_.writer.Replace(aside, bytes); !kept) {
    LogPlayerFileError(kept.error() + "; " + kRecollectionFile + " is left as it is");
    return false;
  }
  LogPlayerFileError(std::string(kRecollectionFile) + ": kept as " + kRecollectionFile +
                     kSetAsideSuffix);
  return true;
}

void TForm1::ReadRecollectionFile() {
  const std::string path = JoinPath(PlayerFolder(platform_), kRecollectionFile);
  saves.recollectionRecords = RecollectionRecords{};
  saves.recollectionFileHeld = false;
  if (!platform_.files.IsFile(path)) {
    // Missing: made empty. Anything else standing there is refused by the writer and told.
    const std::vector<uint8_t> empty(kRecollectionFileBytes, 0);
    if (Status made = platform_.writer.Replace(path, empty); !made)
      LogPlayerFileError(made.error());
    return;
  }
  Result<std::unique_ptr<ByteSource>> source = platform_.files.Open(path);
  if (!source) {
    // A file that cannot be read is never overwritten.
    LogPlayerFileError(std::string(kRecollectionFile) + ": " + source.error());
    saves.recollectionFileHeld = true;
    return;
  }
  const uint64_t size = (*source)->Size();
  std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(size, kRecollectionFileBytes)));
  if (Status read = (*source)->ReadAt(0, bytes); !read) {
    LogPlayerFileError(std::string(kRecollectionFile) + ": " + read.error());
    saves.recollectionFileHeld = true;
    return;
  }
  source->reset();
  // A file of another size gives the records it holds; its bytes are kept aside before the
  // next synchronisation writes the file whole again.
  saves.recollectionRecords = DecodeRecollectionRecordsHeld(bytes);
  if (size != kRecollectionFileBytes) {
    LogPlayerFileError(std::string(kRecollectionFile) + ": the file is " + std::to_string(size) +
                       " bytes, not " + std::to_string(kRecollectionFileBytes) +
                       "; the records it holds are read");
    saves.recollectionFileHeld = !KeepRecollectionFileAside(path);
  }
}

void TForm1::SyncGlobalData(bool startUp) {
  const std::string main_path = JoinPath(PlayerFolder(platform_), kGlobalFlagsFile);
  const std::string backup_path = JoinPath(PlayerFolder(platform_), kGlobalFlagsBackup);
  auto log = [&](const std::string& utf8) { errorLog.Add(Utf8ToPrintableCp932(utf8)); };

  // 1. The file, or its previous good copy when the file is damaged or gone. When neither is
  //    whole, memory keeps everything it holds, the read marks too, and the file is written
  //    new from it.
  Result<std::vector<uint8_t>> main_bytes = ReadFileOfSize(main_path, kGlobalFlagsFileBytes);
  Result<GlobalFlags> from_main =
      main_bytes ? DecodeGlobalFlags(*main_bytes) : Result<GlobalFlags>(Error{main_bytes.error()});
  Result<std::vector<uint8_t>> backup_bytes = ReadFileOfSize(backup_path, kGlobalFlagsFileBytes);
  GlobalFlags file;
  if (from_main) {
    file = *from_main;
  } else {
    const bool existed = platform_.files.IsFile(main_path);
    if (existed) log(std::string(kGlobalFlagsFile) + ": " + from_main.error());
    Result<GlobalFlags> from_backup = backup_bytes
                                          ? DecodeGlobalFlags(*backup_bytes)
                                          : Result<GlobalFlags>(Error{backup_bytes.error()});
    if (from_backup) {
      file = *from_backup;
      if (existed) log(std::string(kGlobalFlagsFile) + ": taken from " + kGlobalFlagsBackup);
    } else if (existed) {
      log(std::string(kGlobalFlagsBackup) + ": " + from_backup.error());
    }
  }
  // After the flag editor: the stored bits are not merged in this once (memory holds them all
  // since start-up, less those the author cleared). The read marks merge as always.
  if (saves.nextSyncKeepsMemory && !startUp) {
    file.scenes.ClearAll();
    file.cgSeen.ClearAll();
    file.recollection.ClearAll();
    saves.nextSyncKeepsMemory = false;
  }
  // 2, 3.
  GlobalFlags memory{vars.flagsE, vars.cgSeen, vars.recollection, vars.readMarks};
  MergeGlobalFlags(memory, file, startUp);
  vars.flagsE = memory.scenes;
  vars.cgSeen = memory.cgSeen;
  vars.recollection = memory.recollection;
  vars.readMarks = memory.readMarks;
  // 4. The good file becomes the copy before it is replaced.
  const std::vector<uint8_t> merged = EncodeGlobalFlags(memory);
  if (from_main && (!backup_bytes || *backup_bytes != *main_bytes)) {
    if (Status kept = platform_.writer.Replace(backup_path, *main_bytes); !kept) {
      LogPlayerFileError(kept.error());
    }
  }
  if (!main_bytes || *main_bytes != merged) {
    if (Status written = platform_.writer.Replace(main_path, merged); !written) {
      LogPlayerFileError(written.error());
    }
  }
  // 5.
  if (!saves.storedGlobals) saves.storedGlobals = settings.GV;
  for (int i = 0; i < VariableState::kGlobalCount; ++i) {
    if ((*saves.storedGlobals)[i] == vars.G(i)) continue;
    char name[8];
    std::snprintf(name, sizeof name, "GV%02d", i);
    if (Status stored = WritePlayerInteger(platform_.settings, config, name, vars.G(i)); !stored) {
      log(stored.error());
      continue;
    }
    (*saves.storedGlobals)[i] = vars.G(i);
  }
  // 6. A file that is there but not whole (put there since start-up) is kept aside first.
  if (saves.recollectionFileHeld) return;
  const std::string records_path = JoinPath(PlayerFolder(platform_), kRecollectionFile);
  const std::vector<uint8_t> records = EncodeRecollectionRecords(saves.recollectionRecords);
  Result<std::vector<uint8_t>> on_disk = ReadFileOfSize(records_path, kRecollectionFileBytes);
  if (!on_disk && platform_.files.IsFile(records_path) &&
      !KeepRecollectionFileAside(records_path)) {
    return;
  }
  if (!on_disk || *on_disk != records) {
    if (Status written = platform_.writer.Replace(records_path, records); !written) {
      LogPlayerFileError(written.error());
    }
  }
}

}  // namespace qe
