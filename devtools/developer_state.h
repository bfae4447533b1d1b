// What the engine keeps of the developer windows: the developer panel's watch list and check
// boxes, and the flag editor's view, page, pointer and value field. Texts are CP932.
#pragma once
#include <string>
#include <vector>

namespace qe {

struct DebugPanelState {
  struct Watch {
    std::string name;   // as added: upper-cased
    std::string value;  // the "Value" column; empty until a refresh writes it
  };
  std::vector<Watch> watches;
  bool editEnabled = false;  // "編集有効" (DBG_EDIT_ENA)
  bool realtime = false;     // "RealTime Watcher Enable"
  // Timer ticks counted for the refresh, which acts on every sixteenth.
  int refreshTicks = 0;
  // The "エラー表示" box: the last problem a developer action met.
  std::string message;
};

struct FlagEditorState {
  // The paint mode of a held button in a bit grid.
  enum Paint { kNone = 0, kSet = 1, kClear = 2 };

  bool everShown = false;
  bool shown = false;
  char view = 'F';
  int page = 0;
  int selected = -1;  // the cell the value field belongs to
  int paint = kNone;
  int lastCell = -1;  // the cell under the pointer, -1 outside the grid
  std::string label;  // the name of the cell under the pointer
  bool editEnabled = false;
  std::string editText;
  std::string message;
};

}  // namespace qe
