// The save and load list on the engine: the slots it shows are the game folder's, and the
// slot chosen is saved or loaded once the list has closed.
#include <functional>

#include "save/save_list.h"
#include "shell/main.h"

namespace qe {

namespace {

class EngineSlots : public SlotAccess {
 public:
  explicit EngineSlots(TForm1& engine, std::function<bool(int, std::string_view)> comment,
                       std::function<bool(int)> remove)
      : engine_(engine), comment_(std::move(comment)), remove_(std::move(remove)) {}
  std::optional<SlotHead> ReadHead(int slot) override { return engine_.ReadSlotHeader(slot); }
  bool Delete(int slot) override { return remove_(slot); }
  bool WriteComment(int slot, std::string_view comment) override { return comment_(slot, comment); }

 private:
  TForm1& engine_;
  std::function<bool(int, std::string_view)> comment_;
  std::function<bool(int)> remove_;
};

}  // namespace

void TForm1::ShowSaveLoadDialog(int mode) {
  if (platform_.saveDialog == nullptr) return;
  mode = mode == kSaveList ? kSaveList : kLoadList;
  // The interpreter waits while the list is open; the timer (and the music) goes on.
  const int running = run.scriptRunning;
  const int modal = run.modalActive;
  run.scriptRunning = 0;
  run.modalActive = 1;
  EngineSlots slots(
      *this, [this](int slot, std::string_view text) { return StoreSlotComment(slot, text); },
      [this](int slot) { return DeleteSlot(slot); });
  SaveListController list(mode, slots, saves.list);
  platform_.saveDialog->ShowModal(list);
  run.scriptRunning = running;
  run.modalActive = modal;
  // The list has closed: the chosen slot is saved or loaded as from the list, quietly.
  if (!list.choice()) return;
  if (mode == kSaveList) {
    WriteSlot(list.choice()->slot, true, list.choice()->comment);
  } else {
    LoadGame(list.choice()->slot, true);
  }
}

}  // namespace qe
