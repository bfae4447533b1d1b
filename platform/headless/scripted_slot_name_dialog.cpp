/*
 * Answers the slot naming prompt from a queue, one answer per showing. AskName first cuts the
 * offered name to the field's length and records it, then returns the field's text for an ok, or
 * nullopt for a cancel or an empty queue.
 */
#include "platform/headless/scripted_slot_name_dialog.h"

#include <cstdio>

#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

// The first `count` characters of CP932 `text`: what the field takes.
std::string FirstCharacters(const std::string& text, int count) {
  size_t at = 0;
  for (int n = 0; n < count && at < text.size(); ++n) {
    // Steps over whole characters: for a count of 2, one ASCII letter and one two-byte character
    // give 1 + 2 = 3 bytes. A lead byte that ends the text counts as one byte, so the position
    // never passes the end.
    at += IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
  }
  return text.substr(0, at);
}

}  // namespace

std::optional<std::string> ScriptedSlotNameDialog::AskName(const std::string& name) {
  ++showings_;
  text_ = FirstCharacters(name, kSlotNameFieldChars);
  if (answers_.empty()) {
    std::fprintf(stderr, "slot name dialog: no answer left, closed as by Cancel\n");
    return std::nullopt;
  }
  const SlotNameAnswer answer = answers_.front();
  answers_.pop_front();
  if (!answer.ok) {
    std::fprintf(stderr, "slot name dialog: cancel\n");
    return std::nullopt;
  }
  if (answer.text) text_ = FirstCharacters(*answer.text, kSlotNameFieldChars);
  std::fprintf(stderr, "slot name dialog: ok %s\n", Cp932ToUtf8(text_).c_str());
  return text_;
}

}  // namespace qe
