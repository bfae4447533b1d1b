/*
 * Narrows a sorted list of names by a typed mask. MaskChanged only restores the full list and arms
 * a countdown; TimerTick does the matching once that runs out, and Choose accepts only a name the
 * view holds at that moment.
 */
#include "devtools/script_selector.h"

#include <algorithm>

namespace qe {

namespace {

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

std::vector<std::string> NamesMatchingMask(const std::vector<std::string>& names,
                                           const std::string& mask) {
  const std::string upper = UpperAscii(mask);
  std::vector<std::string> shown;
  for (const std::string& name : names) {
    // Only the mask is upper-cased, so a name holding lower-case ASCII letters can miss. An empty
    // mask is found in every name, so a countdown still pending when the mask is emptied ends in
    // the full list.
    if (name.find(upper) != std::string::npos) shown.push_back(name);
  }
  return shown;
}

ScriptSelector::ScriptSelector(std::vector<std::string> names, std::string mask)
    : all_(std::move(names)) {
  std::sort(all_.begin(), all_.end());
  view_.names = all_;
  view_.mask = std::move(mask);
  if (!view_.mask.empty()) {
    // Starting at the limit lets the first tick pass it (7 > 6), whereas typing starts from 0 and
    // waits for the seventh tick.
    countdown_ = kFilterDelayTicks;
    pending_ = true;
  }
}

void ScriptSelector::MaskChanged(const std::string& mask) {
  view_.mask = mask;
  // An emptied mask changes nothing: the list stays as it was.
  if (mask.empty()) return;
  view_.names = all_;
  countdown_ = 0;
  pending_ = true;
}

void ScriptSelector::TimerTick() {
  if (!pending_) return;
  if (++countdown_ <= kFilterDelayTicks) return;
  pending_ = false;
  view_.names = NamesMatchingMask(all_, view_.mask);
}

bool ScriptSelector::Choose(const std::string& name) {
  if (std::find(view_.names.begin(), view_.names.end(), name) == view_.names.end()) return false;
  chosen_ = name;
  return true;
}

void ScriptSelector::CloseButton() {
  chosen_.clear();
}

}  // namespace qe
