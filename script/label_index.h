// The labels of a loaded script, indexed once when the script is loaded so that a jump costs a
// lookup instead of a scan of the whole script. A label is any ":" whose text up to the end of
// its line equals the name (ignoring the case of ASCII letters); the first one from the top
// wins, exactly as a scan from the top would find it.
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace qe {

class LabelIndex {
 public:
  // Indexes every ":" of `script` (NUL-terminated lines). Linear in the script's size.
  void Build(std::string_view script);
  void Clear() { entries_.clear(); }
  // Offset of the line after the first label `name` in `script` (the script the index was
  // built from), or -1. `compared` counts the candidate labels whose text was compared.
  int32_t Find(std::string_view script, std::string_view name, int64_t* compared = nullptr) const;

 private:
  // (hash of the text after a ":", offset of the ":"), sorted: equal hashes keep script order.
  std::vector<std::pair<uint64_t, int32_t>> entries_;
};

}  // namespace qe
