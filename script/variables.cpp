/*
 * Implements the store's bounds rules: indexed and name access ignore bad numbers, while Checked
 * throws for a number outside its bank.
 */
#include "script/variables.h"

#include <algorithm>
#include <stdexcept>

#include "platform/cp932_text.h"

namespace qe {

bool VariableState::SetValue(int64_t index, int32_t value) {
  if (!InStore(index)) return false;
  store[index] = value;
  return true;
}

size_t VariableState::Checked(int base, int count, int n) {
  // The test is against the bank because the sum alone could still fall inside the store: S number
  // 1000 would give index 3000, which is G0.
  if (n < 0 || n >= count) throw std::out_of_range("variable number out of its bank");
  return static_cast<size_t>(base + n);
}

std::string_view VariableState::Name(int n) const {
  if (n < 0 || n >= kNameCount) return {};
  return names[n];
}

void VariableState::SetName(int n, std::string_view cp932_text) {
  if (n < 0 || n >= kNameCount) return;
  names[n] = std::string(cp932_text.substr(0, Cp932PrefixLength(cp932_text, kNameMaxBytes)));
}

void VariableState::ClearGeneralVariables() {
  std::fill_n(store.begin() + kGeneralBase, kGeneralCount, 0);
}

void VariableState::ClearSavedSystemVariables() {
  std::fill_n(store.begin() + kSystemBase, kSavedSystemCount, 0);
}

}  // namespace qe
