// Composite sprites: named sets of pictures drawn together at one layout position. The
// definitions come from the entry "_sprset": a line ":NAME", then up to 8 part lines, each a
// sprite name or "picture,dx,dy", until the next line starting with ":".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qe {

constexpr int kCompositeMaxParts = 8;

struct CompositePart {
  std::string name;
  bool offset = false;  // a picture with its own "M" mask at (x + dx, y + dy)
  int dx = 0;
  int dy = 0;
};

// Adds one line of the definition entry to the list: upper-cased, skipping empty lines and
// comments (";"). Returns false once the list is complete (the line ":END" was added).
bool AddSpriteSetLine(std::vector<std::string>& list, std::string_view line);

// The parts of the composite `name` (without its "#"), or nothing when it is not defined.
std::vector<CompositePart> FindCompositeParts(const std::vector<std::string>& list,
                                              std::string_view name);

}  // namespace qe
