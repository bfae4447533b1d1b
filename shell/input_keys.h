// Key helpers the input router and the story share.
#pragma once
#include "platform/input.h"

namespace qe {

// With CS_SWAP the Shift and Ctrl keys exchange their roles.
inline int SwappedKey(int key, bool swap) {
  if (!swap) return key;
  if (key == key::kShift) return key::kControl;
  if (key == key::kControl) return key::kShift;
  return key;
}

}  // namespace qe
