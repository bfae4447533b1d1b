/*
 * Matches the text against a table of sub-command words and cuts the remainder into fields. The
 * fields are views into the caller's text, which must outlive the returned ObjectCall.
 */
#include "gfx/objects_args.h"

#include "platform/cp932_text.h"

namespace qe {

namespace {

struct Word {
  std::string_view text;
  ObjectSub command;
};

// A trailing space is part of the match: "set3" is no command, while "fix3" is `fix` with field
// "3".
constexpr Word kWords[] = {
    {"load ", ObjectSub::kLoad},        {"del ", ObjectSub::kDel},
    {"set ", ObjectSub::kSet},          {"era ", ObjectSub::kEra},
    {"b_make", ObjectSub::kPageMake},   {"b_end", ObjectSub::kPageEnd},
    {"b_reset", ObjectSub::kPageReset}, {"b_set ", ObjectSub::kPageSet},
    {"b_show", ObjectSub::kPageShow},   {"fix", ObjectSub::kFix},
};

bool Separator(char c) {
  return c == ',' || c == ' ';
}

}  // namespace

ObjectCall ParseObjectCall(std::string_view text) {
  ObjectCall call;
  for (const Word& w : kWords) {
    if (text.size() < w.text.size() ||
        !EqualsIgnoreCaseSjis(text.substr(0, w.text.size()), w.text)) {
      continue;
    }
    call.command = w.command;
    std::string_view rest = text.substr(w.text.size());
    size_t p = 0;
    // Empty fields vanish and later ones move up: "3,,20" gives "3" and "20".
    while (p < rest.size()) {
      while (p < rest.size() && Separator(rest[p])) ++p;
      const size_t start = p;
      while (p < rest.size() && !Separator(rest[p])) ++p;
      if (p > start) call.fields.push_back(rest.substr(start, p - start));
    }
    return call;
  }
  // No word matched: the command is still kNone.
  return call;
}

}  // namespace qe
