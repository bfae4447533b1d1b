// The state of the choice displays held by the engine object: the entries shown, the plate
// list, the hovered and timed entries, the choice record, and the pictures the plates are
// drawn with. The run state's choiceMode says which display is up.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/bitmap.h"
#include "platform/window.h"
#include "script/choice_layout.h"
#include "script/choice_record.h"
#include "script/choice_table.h"

namespace qe {

struct ChoiceState {
  std::vector<ChoiceEntry> entries;
  int32_t endPos = 0;     // where the script goes on past the list (the closing "}" line)
  int hovered = 0;        // entry under the pointer (1-based); 0 none, -1 not yet worked out
  int timedEntry = 0;     // a map's timed branch (1-based), 0 none
  int32_t countdown = 0;  // timer ticks before the timed branch is taken
  PlateList plates;       // window-mode "select"
  bool widePlates = false;
  bool replayed = false;  // the entry being taken was picked from the record
  ChoiceRecord record{};
  // The last pointer position the choice display was told of, and the cursor shape it set.
  Point pointer;
  int cursor = kNormalCursor;

  // Plate pictures, each the plate above its mask: "sys_sw", "sys_sw2" and the wide
  // "sys_sww", "sys_sww2" (loaded only with SELECT_EXPAND set).
  Bitmap plate;
  Bitmap plateHighlighted;
  Bitmap widePlate;
  Bitmap widePlateHighlighted;
  Bitmap highlight;   // the display frame with every plate highlighted (or a map highlight)
  Bitmap background;  // the display frame before the plates were drawn
};

}  // namespace qe
