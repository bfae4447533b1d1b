// The watch list's names: a bank letter and its number, as in a script's expressions ("V022",
// "S026", "G3", "E100", "F028", "T1234"). Texts are CP932; a name is upper-cased when added.
#pragma once
#include <string>
#include <string_view>

#include "platform/result.h"

namespace qe {

struct WatchTarget {
  char bank = 0;  // V, S, G (variables), E, F, T (flags)
  int number = 0;
  bool operator==(const WatchTarget&) const = default;
};

// The typed name with ASCII letters upper-cased and surrounding blanks removed.
std::string WatchNameAsAdded(std::string_view typed);
// What a watch name names: its letter and the digits the bank's script names carry (one for
// G, four for T, three for the others); characters after them are not read. An Error (the
// reason, in ASCII) for a name that names no variable or flag.
Result<WatchTarget> ParseWatchName(std::string_view name);

}  // namespace qe
