/*
 * Plays queued answers against a save or load list, through the same actions a player's choice
 * would use. ShowModal takes answers off the front of the queue and hands each to Apply, which
 * finds the slot's row, selects it and then deletes or chooses. Apply's result decides whether
 * another answer is taken; answers behind a closing one wait for the next showing.
 */
#include "platform/headless/scripted_save_dialog.h"

#include <cstdio>

#include "platform/cp932.h"

namespace qe {

namespace {

// The row of slot `slot` ("07"), or -1 when the list does not show it.
int RowOfSlot(const SaveListView& view, int slot) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", slot % 100);
  for (size_t i = 0; i < view.rows.size(); ++i) {
    if (view.rows[i].slot == number) return static_cast<int>(i);
  }
  return -1;
}

const char* KindName(SaveListAnswer::Kind kind) {
  switch (kind) {
    case SaveListAnswer::Kind::kSave:
      return "save";
    case SaveListAnswer::Kind::kLoad:
      return "load";
    case SaveListAnswer::Kind::kDelete:
      return "delete";
    default:
      return "close";
  }
}

}  // namespace

bool ScriptedSaveDialog::Apply(SaveListActions& actions, const SaveListAnswer& answer) {
  const std::string caption = Cp932ToUtf8(actions.View().caption);
  if (answer.kind == SaveListAnswer::Kind::kClose) {
    std::fprintf(stderr, "save list [%s] close\n", caption.c_str());
    return false;
  }
  const int row = RowOfSlot(actions.View(), answer.slot);
  std::fprintf(stderr, "save list [%s] %s %02d%s\n", caption.c_str(), KindName(answer.kind),
               answer.slot, row < 0 ? ": not listed" : "");
  // An unlisted slot uses up its answer but leaves the list open, so the next answer is tried.
  if (row < 0) return true;
  actions.Select(row);
  switch (answer.kind) {
    case SaveListAnswer::Kind::kDelete:
      actions.DeleteSelected();
      return true;
    case SaveListAnswer::Kind::kSave:
      // The view is read after Select, so the fallback is the comment box as the selection left
      // it. A queued empty comment counts as present and is passed on empty.
      actions.Choose(answer.comment.value_or(actions.View().comment));
      return false;
    default:
      actions.Choose(actions.View().comment);
      return false;
  }
}

void ScriptedSaveDialog::ShowModal(SaveListActions& actions) {
  ++showings_;
  rows_ = actions.View().rows;
  while (!answers_.empty()) {
    const SaveListAnswer answer = answers_.front();
    answers_.pop_front();
    const bool open = Apply(actions, answer);
    // Taken after every answer, a closing one too, so the kept rows show the effect of a delete or
    // save.
    rows_ = actions.View().rows;
    if (!open) return;
  }
  std::fprintf(stderr, "save list [%s] closed: no answer queued\n",
               Cp932ToUtf8(actions.View().caption).c_str());
}

}  // namespace qe
