// The stack of script calls: where each caller continues when the called script returns.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/limits.h"

namespace qe {

struct CallFrame {
  std::string script;       // the caller's script name
  uint32_t return_pos = 0;  // offset in the caller where execution continues
};

class CallStack {
 public:
  static constexpr int kCapacity = 9;

  int depth() const { return depth_; }
  bool full() const { return depth_ >= kCapacity; }
  // Enters a call from `script` at `return_pos`. Refused (false, nothing changes) when the
  // stack is full; the caller then does not enter the called script.
  bool Push(std::string_view script, uint32_t return_pos);
  // Leaves the innermost call; nothing at depth 0.
  std::optional<CallFrame> Pop();
  void Clear() { depth_ = 0; }
  // Frames in use, outermost first (for saves, state dumps and restoring a saved stack).
  const CallFrame& frame(int i) const { return frames_[i]; }
  // Restores a saved stack; the depth is clamped to the capacity.
  void Restore(const std::array<CallFrame, kCapacity>& frames, int depth);

 private:
  std::array<CallFrame, kCapacity> frames_{};
  int depth_ = 0;
};

}  // namespace qe
