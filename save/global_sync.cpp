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

}  // namespace

void TForm1::ReadRecollectionFile() {
  const std::string path = JoinPath(PlayerFolder(platform_), kRecollectionFile);
  saves.recollectionRecords = RecollectionRecords{};
  if (!platform_.files.IsFile(path)) {
    const std::vector<uint8_t> empty(kRecollectionFileBytes, 0);
    if (Status made = platform_.writer.Replace(path, empty); !made) {
      errorLog.Add(Utf8ToPrintableCp932(made.error()));
    }
    return;
  }
  Result<std::vector<uint8_t>> bytes = ReadFileOfSize(path, kRecollectionFileBytes);
  Result<RecollectionRecords> records =
      bytes ? DecodeRecollectionRecords(*bytes) : Result<RecollectionRecords>(Error{bytes.error()});
  if (!records) {
    errorLog.Add(Utf8ToPrintableCp932(std::string(kRecollectionFile) + ": " + records.error()));
    return;
  }
  saves.recollectionRecords = std::move(*records);
}

void TForm1::SyncGlobalData(bool startUp) {
  const std::string main_path = JoinPath(PlayerFolder(platform_), kGlobalFlagsFile);
  const std::string backup_path = JoinPath(PlayerFolder(platform_), kGlobalFlagsBackup);
  auto log = [&](const std::string& utf8) { errorLog.Add(Utf8ToPrintableCp932(utf8)); };

  // 1. The file, or its previous good copy when the file is damaged or gone. Only when neither
  //    is whole do the read marks start again.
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
    } else {
      vars.readMarks.ClearAll();
      if (existed) log(std::string(kGlobalFlagsBackup) + ": " + from_backup.error());
    }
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
    if (Status kept = platform_.writer.Replace(backup_path, *main_bytes); !kept) log(kept.error());
  }
  if (!main_bytes || *main_bytes != merged) {
    if (Status written = platform_.writer.Replace(main_path, merged); !written) {
      log(written.error());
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
  // 6.
  const std::string records_path = JoinPath(PlayerFolder(platform_), kRecollectionFile);
  const std::vector<uint8_t> records = EncodeRecollectionRecords(saves.recollectionRecords);
  Result<std::vector<uint8_t>> on_disk = ReadFileOfSize(records_path, kRecollectionFileBytes);
  if (!on_disk || *on_disk != records) {
    if (Status written = platform_.writer.Replace(records_path, records); !written) {
      log(written.error());
    }
  }
}

}  // namespace qe
