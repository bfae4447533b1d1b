// The player's two names as the name dialog takes them: what makes a name valid, and the
// dialog's logic between its boxes and the names in memory. Texts are CP932.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/name_entry_dialog.h"

namespace qe {

// 1 to 8 bytes of whole double-byte characters: one to four full-width characters, nothing
// half-width.
bool IsValidPlayerName(std::string_view cp932);

struct PlayerNames {
  std::string given;    // string variable 0
  std::string surname;  // string variable 1
};

// The dialog's buttons over the names in memory. "ＯＫ" takes the given name, then the surname;
// a box that is not a valid name gets its previous name back and the dialog stays open. When
// the previous name is itself not valid (so "ＯＫ" could never succeed with it), the game's
// default name comes back instead; when that is not valid either, the name stays as it was
// and the dialog may close.
class NameEntryController : public NameEntryActions {
 public:
  NameEntryController(PlayerNames current, PlayerNames defaults);

  const NameEntryView& View() const override { return view_; }
  void Default() override;
  bool Ok(const std::string& given, const std::string& surname) override;

  // The names in memory now: a given name taken by a press whose surname was refused stays.
  const PlayerNames& names() const { return names_; }
  // Whether an "ＯＫ" closed the dialog with both names taken.
  bool accepted() const { return accepted_; }

 private:
  // Takes `typed` into `name`, or puts the name to restore into `box`: false while the
  // dialog must stay open.
  bool Take(const std::string& typed, std::string& name, const std::string& defaultName,
            std::string& box);

  PlayerNames names_;
  PlayerNames defaults_;
  NameEntryView view_;
  bool accepted_ = false;
};

}  // namespace qe
