/*
 * Checks names as CP932 byte pairs and moves them between the dialog's boxes and memory. Ok passes
 * each box to Take, the given name first, and stops at the first refusal. The text to restore then
 * lies in view_, where the dialog can read it.
 */
#include "settings/name_entry/player_names.h"

#include <utility>

#include "platform/cp932_text.h"

namespace qe {

namespace {

constexpr size_t kNameMaxBytesInDialog = 8;

// 0x7F is the gap between the two trail byte ranges.
bool IsCp932TrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

}  // namespace

bool IsValidPlayerName(std::string_view name) {
  if (name.empty() || name.size() > kNameMaxBytesInDialog || name.size() % 2 != 0) return false;
  for (size_t i = 0; i < name.size(); i += 2) {
    if (!IsCp932LeadByte(static_cast<unsigned char>(name[i])) ||
        !IsCp932TrailByte(static_cast<unsigned char>(name[i + 1]))) {
      return false;
    }
  }
  return true;
}

NameEntryController::NameEntryController(PlayerNames current, PlayerNames defaults)
    : names_(std::move(current)), defaults_(std::move(defaults)) {
  view_ = {names_.given, names_.surname};
}

void NameEntryController::Default() {
  // Fills only the boxes; the names in memory change when Ok takes them.
  view_ = {defaults_.given, defaults_.surname};
}

bool NameEntryController::Take(const std::string& typed, std::string& name,
                               const std::string& defaultName, std::string& box) {
  if (IsValidPlayerName(typed)) {
    name = typed;
    return true;
  }
  if (IsValidPlayerName(name)) {
    box = name;
    return false;
  }
  if (IsValidPlayerName(defaultName)) {
    box = defaultName;
    return false;
  }
  // No valid name to offer: the one in memory stays, so the dialog can still be closed.
  box = name;
  return true;
}

bool NameEntryController::Ok(const std::string& given, const std::string& surname) {
  // Starts from the typed texts, so a refusal replaces only the box at fault.
  view_ = {given, surname};
  if (!Take(given, names_.given, defaults_.given, view_.given)) return false;
  if (!Take(surname, names_.surname, defaults_.surname, view_.surname)) return false;
  accepted_ = true;
  return true;
}

}  // namespace qe
