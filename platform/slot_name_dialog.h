// The recollection-slot naming window (TForm6): the caption "回想スロット", the label
// "回想スロットに名前を付けます（全角12文字まで）", one edit field of at most 36 characters, and
// OK and Cancel, shown modally and centred over the main window. Texts are CP932.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace qe {

constexpr int kSlotNameFieldChars = 36;
// What OK keeps of the field: its first 24 bytes, 12 full-width characters.
constexpr size_t kSlotNameKeptBytes = 24;

class SlotNameDialog {
 public:
  virtual ~SlotNameDialog() = default;
  // Shows the dialog with `name` in the field: the field's text when the player pressed OK,
  // nothing for Cancel or a closed window (the name stays).
  virtual std::optional<std::string> AskName(const std::string& name) = 0;
};

}  // namespace qe
