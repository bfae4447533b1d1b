/*
 * Turns the text of the tree entry into trees of flat lines and finds a group's direct members in
 * them. Nesting is not stored as links: each line carries only its depth, and membership follows
 * from the order of the lines. The reader collects lines into one tree at a time and hands it over
 * at its end mark, gathering problems instead of stopping at them.
 */
#include "modes/choice_tree/tree_definition.h"

#include <algorithm>
#include <charconv>

#include "platform/cp932_text.h"
#include "script/script_store.h"

namespace qe {
namespace {

// Empty fields are kept and there is at least one field, even for an empty line. The views point
// into `line`, which has to outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    const size_t cut = line.find_first_of(",:", start);
    // At the last field `cut` is npos; the oversized length is cut by `substr` to what remains.
    out.push_back(line.substr(start, cut - start));
    if (cut == std::string_view::npos) return out;
    start = cut + 1;
  }
}

// A flag number written as decimal digits only.
bool StrictFlag(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The end test refuses "12a" and "12 ", the range test "-1"; a number too large for 32 bits
  // fails with an error.
  return error == std::errc() && end == text.data() + text.size() && out >= 0 &&
         out <= kTreeFlagMax;
}

}  // namespace

ChoiceTrees ReadChoiceTrees(std::string_view entry) {
  ChoiceTrees out;
  ChoiceTree tree;
  bool full = false;
  int32_t pos = 0;
  int line = 0;
  auto problem = [&](const std::string& text) {
    out.problems.push_back("seltree line " + std::to_string(line) + ": " + text);
  };
  while (pos < static_cast<int32_t>(entry.size())) {
    std::string text = ReadLineAt(entry, &pos);
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty()) continue;
    const std::string upper = UpperSjis(text);
    // Ends the reading at once; what follows is ignored, and a tree still without its "END" is
    // reported below.
    if (upper == "ALLEND") break;
    if (upper == "END") {
      if (out.trees.size() < kChoiceTreesMax) {
        out.trees.push_back(std::move(tree));
      } else {
        problem("more than " + std::to_string(kChoiceTreesMax) + " trees; this one is left out");
      }
      // Needed after the move, which leaves the old contents unspecified, and it also drops a tree
      // past the limit.
      tree = {};
      full = false;
      continue;
    }
    TreeEntry e;
    size_t spaces = 0;
    while (spaces < text.size() && text[spaces] == ' ') ++spaces;
    // Spaces beyond depth 9 stay in the label: 12 spaces give depth 9 and a label starting with
    // three.
    e.depth = static_cast<int>(std::min<size_t>(spaces, kTreeDepthMax));
    const std::vector<std::string_view> f = Fields(std::string_view(text).substr(e.depth));
    if (f.size() < 2 || !StrictFlag(f[1], e.flag)) {
      problem("an entry needs a label and a T flag number 0-" + std::to_string(kTreeFlagMax));
      continue;
    }
    if (tree.lines.size() >= kTreeLinesMax) {
      // `full` makes this one message for a tree and not one for each extra line.
      if (!full) problem("a tree holds at most " + std::to_string(kTreeLinesMax) + " lines");
      full = true;
      continue;
    }
    e.label = std::string(TruncateSjis(f[0], kTreeTextMax));
    if (f.size() > 2) e.target = std::string(TruncateSjis(f[2], kTreeTextMax));
    tree.lines.push_back(std::move(e));
  }
  if (!tree.lines.empty()) {
    problem("the last tree has no line \"END\"; it is left out");
  }
  return out;
}

std::vector<int> GroupMembers(const ChoiceTree& tree, int group) {
  std::vector<int> members;
  const int n = static_cast<int>(tree.lines.size());
  if (group < 0 || group + 1 >= n) return members;
  const int depth = tree.lines[group + 1].depth;
  for (int i = group + 1; i < n && tree.lines[i].depth >= depth; ++i) {
    if (tree.lines[i].depth == depth) members.push_back(i);
  }
  return members;
}

}  // namespace qe
