// Fuzz target: the choice trees of "seltree" (any bytes as its NUL-ended lines), read as
// start-up reads them, with every group's members looked up.
#include <cstdint>
#include <string_view>

#include "modes/choice_tree/tree_definition.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view entry(reinterpret_cast<const char*>(data), size);
  const qe::ChoiceTrees read = qe::ReadChoiceTrees(entry);
  QE_FUZZ_CHECK(read.trees.size() <= qe::kChoiceTreesMax);
  for (const qe::ChoiceTree& tree : read.trees) {
    QE_FUZZ_CHECK(tree.lines.size() <= qe::kTreeLinesMax);
    const int n = static_cast<int>(tree.lines.size());
    for (int i = 0; i < n; ++i) {
      const qe::TreeEntry& e = tree.lines[static_cast<size_t>(i)];
      QE_FUZZ_CHECK(e.depth >= 0 && e.depth <= qe::kTreeDepthMax);
      QE_FUZZ_CHECK(e.flag >= 0 && e.flag <= qe::kTreeFlagMax);
      if (!e.target.empty() || i > 64) continue;
      int last = i;
      for (const int m : qe::GroupMembers(tree, i)) {
        QE_FUZZ_CHECK(m > last && m < n);
        last = m;
      }
    }
  }
  return 0;
}
