#include "script/label_index.h"

#include <algorithm>

#include "platform/cp932_text.h"

namespace qe {

namespace {

// The hash folds every ASCII letter, whatever its place in a double-byte character. Two names
// that are equal ignoring case are then equal under this folding too, so they hash alike; the
// few that only collide are told apart by the exact comparison on lookup.
uint64_t Fold(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') ? b - 'a' + 'A' : b;
}

// Hash of a text, taken from its last byte to its first, so that the hashes of all the texts
// after the colons of one line come from a single pass backwards over it.
constexpr uint64_t kMultiplier = 0x100000001B3ull;
constexpr uint64_t kSeed = 0xCBF29CE484222325ull;

uint64_t Step(uint64_t h, char c) {
  return (h ^ Fold(c)) * kMultiplier;
}

uint64_t HashBackwards(std::string_view text) {
  uint64_t h = kSeed;
  for (size_t i = text.size(); i-- > 0;) h = Step(h, text[i]);
  return h;
}

size_t LineEnd(std::string_view script, size_t p) {
  const size_t nul = script.find('\0', p);
  return nul == std::string_view::npos ? script.size() : nul;
}

}  // namespace

void LabelIndex::Build(std::string_view script) {
  entries_.clear();
  // ":" never occurs as the second byte of a double-byte character, so a byte scan is safe.
  size_t line_start = 0;
  while (line_start < script.size()) {
    const size_t end = LineEnd(script, line_start);
    const std::string_view line = script.substr(line_start, end - line_start);
    if (line.find(':') != std::string_view::npos) {
      uint64_t h = kSeed;
      for (size_t i = line.size(); i-- > 0;) {
        if (line[i] == ':') entries_.emplace_back(h, static_cast<int32_t>(line_start + i));
        h = Step(h, line[i]);
      }
    }
    line_start = end + 1;
  }
  std::sort(entries_.begin(), entries_.end());
}

int32_t LabelIndex::Find(std::string_view script, std::string_view name, int64_t* compared) const {
  const uint64_t h = HashBackwards(name);
  auto it = std::lower_bound(entries_.begin(), entries_.end(), std::make_pair(h, INT32_MIN));
  for (; it != entries_.end() && it->first == h; ++it) {
    if (compared) ++*compared;
    const size_t text_start = static_cast<size_t>(it->second) + 1;
    if (text_start > script.size()) continue;
    const size_t end = LineEnd(script, text_start);
    if (EqualsIgnoreCaseSjis(script.substr(text_start, end - text_start), name)) {
      return static_cast<int32_t>(std::min(end + 1, script.size()));
    }
  }
  return -1;
}

}  // namespace qe
