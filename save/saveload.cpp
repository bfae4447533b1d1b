// Save slots: saving, loading, the quick save, and the slot files the list and the slot
// screens read. Every slot file is written whole in one step, so a failed save leaves the
// slot as it was; a slot file is read and checked whole before anything of the play changes.
#include <cstdio>

#include "data/player_settings.h"
#include "platform/cp932.h"
#include "platform/os.h"
#include "save/save_file.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kSlotSoundLast = 20;     // slots 1-20 play the save and load sounds
constexpr int kLastSaveSlotLast = 60;  // slots 1-60 are remembered as LastSaveSlot
constexpr char kQuickSaveComment[] = "Quick Save";
constexpr int kSavedNoticeMs = 500;
constexpr int kLoadingNoticeMs = 300;

bool ValidSlot(int slot) {
  return slot >= 1 && slot <= kQuickSaveSlot;
}

std::string SlotName(int slot) {
  char name[32];
  std::snprintf(name, sizeof name, "save/save%02d.dat", slot % 100);
  return name;
}

// The engine is busy while a slot is written or restored: the idle tick only paces.
class BusyScope {
 public:
  explicit BusyScope(RunState& run) : run_(run), before_(run.modalActive) { run.modalActive = 1; }
  ~BusyScope() { run_.modalActive = before_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  RunState& run_;
  int before_;
};

}  // namespace

std::string TForm1::SlotPath(int slot) const {
  return JoinPath(PlayerFolder(platform_), SlotName(slot));
}

Result<std::vector<uint8_t>> TForm1::ReadFileOfSize(const std::string& path, uint64_t size) {
  Result<std::unique_ptr<ByteSource>> source = platform_.files.Open(path);
  if (!source) return Error{source.error()};
  const uint64_t actual = (*source)->Size();
  if (actual != size) {
    return Error{"the file is " + std::to_string(actual) + " bytes, not " + std::to_string(size)};
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (Status read = (*source)->ReadAt(0, bytes); !read) return Error{read.error()};
  return bytes;
}

bool TForm1::SlotExists(int slot) {
  return ValidSlot(slot) && platform_.files.IsFile(SlotPath(slot));
}

std::optional<SlotHead> TForm1::ReadSlotHeader(int slot) {
  if (!SlotExists(slot)) return std::nullopt;
  Result<std::unique_ptr<ByteSource>> source = platform_.files.Open(SlotPath(slot));
  // A slot that cannot be read shows as used with an empty header, so it is not overwritten
  // unawares; loading it tells the reason.
  SlotHead head{};
  if (source && (*source)->Size() >= head.size()) (void)(*source)->ReadAt(0, head);
  return head;
}

void TForm1::ShowSaveFailure(const std::string& reason) {
  platform_.boxes.Show(Sjis("セーブできませんでした。") + "\n" + Utf8ToPrintableCp932(reason),
                       ApplicationTitle(), BoxIcon::kError, BoxButtons::kOk);
}

bool TForm1::SaveGame(int slot, bool quiet) {
  return WriteSlot(slot, quiet, {});
}

void TForm1::QuickSave() {
  // The comment goes into the same write as the slot.
  WriteSlot(kQuickSaveSlot, false, kQuickSaveComment);
}

bool TForm1::WriteSlot(int slot, bool quiet, std::string_view comment) {
  if (!ValidSlot(slot)) return false;
  // 1. Unlike a plain file open, a failure is told: the player must not believe the play
  //    was kept.
  if (Status made = platform_.writer.MakeFolder(JoinPath(PlayerFolder(platform_), "save")); !made) {
    ShowSaveFailure(made.error());
    return false;
  }
  // 2.
  BusyScope busy(run);
  if (!quiet && slot <= kSlotSoundLast) PlaySoundDirect("SSE05");
  // 3, 4.
  const std::vector<uint8_t> bytes = EncodeSaveFile(*CaptureSaveData(comment));
  if (Status written = platform_.writer.Replace(SlotPath(slot), bytes); !written) {
    ShowSaveFailure(written.error());
    return false;
  }
  // 5.
  SyncGlobalData(false);
  // 6.
  if (!quiet) ShowNotice(Sjis("セーブしました"), kSavedNoticeMs);
  // 7.
  if (slot <= kLastSaveSlotLast) {
    settings.LastSaveSlot = slot;
    if (Status stored = WritePlayerInteger(platform_.settings, config, "LastSaveSlot", slot);
        !stored) {
      errorLog.Add(Utf8ToPrintableCp932(stored.error()));
    }
  }
  return true;
}

bool TForm1::StoreSlotComment(int slot, std::string_view comment) {
  if (!SlotExists(slot)) return false;
  const std::string path = SlotPath(slot);
  Result<std::vector<uint8_t>> bytes = ReadFileOfSize(path, kSaveFileBytes);
  if (!bytes) {
    // A damaged slot keeps its bytes as they are.
    errorLog.Add(Utf8ToPrintableCp932(SlotName(slot) + ": " + bytes.error()));
    return false;
  }
  const FileBlock block = BlockOf(SaveBlock::kComment);
  PutFieldText(std::span(*bytes).subspan(block.offset, block.size), comment);
  if (Status written = platform_.writer.Replace(path, *bytes); !written) {
    ShowSaveFailure(written.error());
    return false;
  }
  return true;
}

bool TForm1::DeleteSlot(int slot) {
  if (!ValidSlot(slot)) return false;
  if (Status removed = platform_.writer.Remove(SlotPath(slot)); !removed) {
    errorLog.Add(Utf8ToPrintableCp932(removed.error()));
    return false;
  }
  return true;
}

bool TForm1::LoadGame(int slot, bool quiet) {
  // 1.
  if (!SlotExists(slot)) return false;
  // 3, first: the whole file is read and checked before anything of the play changes.
  Result<std::vector<uint8_t>> bytes = ReadFileOfSize(SlotPath(slot), kSaveFileBytes);
  Result<SaveData> data = bytes ? DecodeSaveFile(*bytes) : Result<SaveData>(Error{bytes.error()});
  if (!data) {
    errorLog.Add(Utf8ToPrintableCp932(SlotName(slot) + ": " + data.error()));
    return false;
  }
  // 2.
  StopAllChannels();
  page.windowOpen = false;
  EndAutoAndSkip(true);
  StopLoopEffect();
  run.choiceMode = 0;
  BusyScope busy(run);
  run.scriptRunning = 0;
  SyncGlobalData(false);
  // 4.
  PlayMusic(0);
  if (!quiet && slot <= kSlotSoundLast) PlaySoundDirect("SSE06");
  if (!quiet) ShowNotice(Sjis("ロードします"), kLoadingNoticeMs);
  // 5 to 7.
  RestoreSaveData(*data);
  // 8. The loaded read marks merge with the global ones; the saved track starts again from
  //    its beginning.
  SyncGlobalData(false);
  if (const int32_t track = vars.S(sysvar::kPlayingTrack); track != 0) {
    vars.S(sysvar::kPlayingTrack) = 0;
    PlayMusic(track);
  }
  // 9 to 11.
  ResumeLoadedPlay(*data);
  // 12.
  menuState.MenuStateChanged();
  return true;
}

}  // namespace qe
