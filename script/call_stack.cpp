/*
 * Keeps frames in a fixed array, with depth_ as both the number in use and the next free slot.
 */
#include "script/call_stack.h"

#include "script/text_markup.h"

namespace qe {

bool CallStack::Push(std::string_view script, uint32_t return_pos) {
  if (full()) return false;
  frames_[depth_] = {std::string(CutAtCharacter(script, kScriptNameMaxBytes)), return_pos};
  ++depth_;
  return true;
}

std::optional<CallFrame> CallStack::Pop() {
  if (depth_ == 0) return std::nullopt;
  // The innermost frame is at depth_ - 1, so the count drops before the read.
  --depth_;
  return frames_[depth_];
}

void CallStack::Restore(const std::array<CallFrame, kCapacity>& frames, int depth) {
  frames_ = frames;
  depth_ = depth < 0 ? 0 : (depth > kCapacity ? kCapacity : depth);
}

}  // namespace qe
