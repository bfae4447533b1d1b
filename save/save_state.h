// The saved-data subsystem's state held by the engine object: the parts of a slot that only
// travel with it, the recollection records of "kaiso.dat", the global variables as last
// stored in the settings, and what the save and load list keeps between showings.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "save/recollection_records.h"
#include "save/save_file.h"
#include "save/save_list.h"

namespace qe {

struct SaveState {
  // Saved and restored unchanged: the reserved bank, flag and name field of a slot.
  std::array<uint8_t, 1024> reservedBank{};
  int32_t reservedFlag = 0;
  std::array<uint8_t, 30> reservedName{};
  RecollectionRecords recollectionRecords;
  // "kaiso.dat" could not be read and could not be kept aside as "kaiso.dat.bad": it is not
  // written this run, so nothing of it is lost.
  bool recollectionFileHeld = false;
  // The flag editor was opened: the next synchronisation of the global data writes the scene,
  // CG and recollection bits as memory holds them instead of merging in the stored file's, so
  // bits the author cleared stay cleared. The stored file is never deleted for it.
  bool nextSyncKeepsMemory = false;
  // The errors of the player files already in the developer error log: a file that cannot be
  // written is told once, not at every synchronisation.
  std::set<std::string> reportedFileErrors;
  // G0-G9 as the settings hold them, so a synchronisation writes only the values that changed.
  std::optional<std::array<int32_t, 10>> storedGlobals;
  SaveListMemory list;
};

}  // namespace qe
