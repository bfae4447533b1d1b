// The script objects' command text after "obj_": the sub-command, matched at the start
// without regard to case in a fixed order (the first match wins), and its argument fields,
// separated by "," or " " (a run of separators counts as one).
#pragma once
#include <string_view>
#include <vector>

namespace qe {

enum class ObjectSub {
  kNone,
  kLoad,       // "load " N, picture
  kDel,        // "del " N
  kSet,        // "set " N, x, y[, wait]
  kEra,        // "era " N, x, y[, wait]
  kPageMake,   // "b_make" [picture]
  kPageEnd,    // "b_end"
  kPageReset,  // "b_reset"
  kPageSet,    // "b_set " N, x, y
  kPageShow,   // "b_show"
  kFix,        // "fix" N, x, y[, wait]
};

struct ObjectCall {
  ObjectSub command = ObjectSub::kNone;
  std::vector<std::string_view> fields;
};

ObjectCall ParseObjectCall(std::string_view text);

inline constexpr int kObjectSlots = 32;

}  // namespace qe
