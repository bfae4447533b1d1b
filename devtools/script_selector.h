// The script selector's logic: all names sorted, the mask filter that waits for typing to
// pause (about 0.7 s on the 100 ms timer), and the choice.
#pragma once
#include <string>
#include <vector>

#include "platform/script_selector_dialog.h"

namespace qe {

// The names that contain `mask` upper-cased (ASCII letters), in their order.
std::vector<std::string> NamesMatchingMask(const std::vector<std::string>& names,
                                           const std::string& mask);

class ScriptSelector final : public ScriptSelectorActions {
 public:
  // The opening: `names` sorted into both lists; a mask kept from the last showing filters on
  // the first tick.
  ScriptSelector(std::vector<std::string> names, std::string mask);

  const ScriptSelectorView& View() const override { return view_; }
  void MaskChanged(const std::string& mask) override;
  void TimerTick() override;
  bool Choose(const std::string& name) override;
  void CloseButton() override;

  // What the selector gives: the chosen name, empty for none.
  const std::string& chosen() const { return chosen_; }

 private:
  // Ticks past which a pending filter runs.
  static constexpr int kFilterDelayTicks = 6;
  std::vector<std::string> all_;
  ScriptSelectorView view_;
  int countdown_ = 0;
  bool pending_ = false;
  std::string chosen_;
};

}  // namespace qe
