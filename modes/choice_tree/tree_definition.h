// The choice trees of the entry "seltree": trees 0-6 in file order, each a run of entry lines
// ended by "END", the file ended by "ALLEND". An entry line's leading spaces give its depth;
// its fields (separated by "," or ":") are the label, the T flag that shows it and the target
// script (empty for a group). Line 0 of a tree is its root.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

constexpr size_t kChoiceTreesMax = 7;
constexpr size_t kTreeLinesMax = 500;
constexpr int kTreeDepthMax = 9;
constexpr int32_t kTreeFlagMax = 9999;  // the T bank's last flag
constexpr size_t kTreeTextMax = 63;

struct TreeEntry {
  int depth = 0;
  std::string label;
  int32_t flag = 0;
  std::string target;  // empty: a group
};

struct ChoiceTree {
  std::vector<TreeEntry> lines;
};

struct ChoiceTrees {
  std::vector<ChoiceTree> trees;
  // Lines that could not be used and trees or lines past the limits (ASCII, one line each).
  std::vector<std::string> problems;
};

// Reads the loaded entry (NUL-ended lines). A line without a flag number is left out.
ChoiceTrees ReadChoiceTrees(std::string_view entry);

// The members of the group on line `group`: the lines after it down to the first line
// shallower than the line right after the group, those exactly as deep as that line.
std::vector<int> GroupMembers(const ChoiceTree& tree, int group);

}  // namespace qe
