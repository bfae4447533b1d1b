/*
 * Plays the queued answers against the engine's actions in place of a person at the dialog. Typed
 * names change only the local view until an OK passes both on.
 */
#include "platform/headless/scripted_name_entry_dialog.h"

#include <cstdio>

#include "platform/cp932.h"

namespace qe {

void ScriptedNameEntryDialog::ShowModal(NameEntryActions& actions) {
  using K = NameEntryAnswer::Kind;
  ++showings_;
  view_ = actions.View();
  while (!answers_.empty()) {
    const NameEntryAnswer answer = answers_.front();
    answers_.pop_front();
    switch (answer.kind) {
      case K::kGiven:
        view_.given = answer.text;
        std::fprintf(stderr, "name dialog: given %s\n", Cp932ToUtf8(answer.text).c_str());
        break;
      case K::kSurname:
        view_.surname = answer.text;
        std::fprintf(stderr, "name dialog: surname %s\n", Cp932ToUtf8(answer.text).c_str());
        break;
      case K::kDefault:
        actions.Default();
        // Reads the boxes back from the engine's side, so names typed earlier but not passed on
        // are replaced.
        view_ = actions.View();
        std::fprintf(stderr, "name dialog: default\n");
        break;
      case K::kOk: {
        const bool closed = actions.Ok(view_.given, view_.surname);
        view_ = actions.View();
        std::fprintf(stderr, "name dialog: ok (%s)\n", closed ? "closed" : "refused, stays open");
        // Answers behind an accepted OK stay queued for the next showing; after a refused one the
        // loop goes on with the next answer.
        if (closed) return;
        break;
      }
    }
  }
  std::fprintf(stderr, "name dialog: no answer left, closed as it stands, storing nothing\n");
}

}  // namespace qe
