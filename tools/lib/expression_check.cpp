/*
 * Walks script text with a running offset and records faults without computing a value. Each
 * public check first makes a normalised copy that remembers where its bytes came from, so a fault
 * found in the copy can point into the author's text. CheckExpressionAt is the shared core: it
 * reads one expression and returns the offset where it ended, and the assignment and condition
 * checks look there to decide what may follow. Faults are appended to the caller's list, and its
 * growth is how the condition check learns that an expression failed.
 */
#include "tools/lib/expression_check.h"

#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "script/expression.h"
#include "script/operand_index.h"
#include "script/script_faults.h"

namespace qe {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Text as the expression reader sees it, with the offset each byte had in the original.
struct Normalized {
  std::string text;
  // Runs parallel to text: origin[i] is the original offset of text[i], so both must grow
  // together.
  std::vector<size_t> origin;
  size_t Origin(size_t i) const {
    if (origin.empty()) return 0;
    // An offset past the end maps to just after the last kept byte: if that one came from offset
    // 7, the result is 8. This places faults such as a missing value at the end of the text.
    return i < origin.size() ? origin[i] : origin.back() + 1;
  }
};

enum class Blanks { kKeep, kSpaces, kSpacesTabsWide };

// The same rules as NormalizeExpressionText, keeping where each byte came from.
Normalized Normalize(std::string_view text, Blanks blanks) {
  Normalized n;
  n.text.reserve(text.size());
  n.origin.reserve(text.size());
  for (size_t i = 0; i < text.size() && text[i] != '\0';) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A double-byte character is copied whole, because its second byte can have the value of an
    // ASCII letter and upper-casing it would change the character.
    if (IsCp932LeadByte(b) && i + 1 < text.size()) {
      const bool wideSpace = b == 0x81 && static_cast<unsigned char>(text[i + 1]) == 0x40;
      if (!(wideSpace && blanks == Blanks::kSpacesTabsWide)) {
        n.text += text.substr(i, 2);
        n.origin.push_back(i);
        n.origin.push_back(i + 1);
      }
      i += 2;
      continue;
    }
    const char c = text[i];
    const bool blank =
        (c == ' ' && blanks != Blanks::kKeep) || (c == '\t' && blanks == Blanks::kSpacesTabsWide);
    if (!blank) {
      // kKeep leaves the case of letters alone as well as the blanks; the other two modes
      // upper-case.
      n.text += blanks == Blanks::kKeep ? c : Upper(c);
      n.origin.push_back(i);
    }
    ++i;
  }
  return n;
}

std::string Printable(std::string_view cp932) {
  return PrintableCp932(cp932);
}

// The range an operand letter's fixed-width index covers, for messages: "V000-V999".
std::string IndexRange(char letter, int width) {
  return std::string(1, letter) + std::string(static_cast<size_t>(width), '0') + "-" +
         std::string(1, letter) + std::string(static_cast<size_t>(width), '9');
}

// Checks the fixed-width index of the operand letter at s[i]. Returns the offset past it; a
// fault when the index is short (the engine stops with a conversion error) or runs on into
// more digits (the engine reads the extra digits as a number of their own, so V1000 is not
// variable 1000).
size_t CheckIndex(const std::string& s, size_t i, int width, std::vector<TextFault>& faults,
                  const Normalized& n) {
  const char letter = s[i];
  size_t digits = 0;
  while (digits < static_cast<size_t>(width) && i + 1 + digits < s.size() &&
         IsDigit(s[i + 1 + digits])) {
    ++digits;
  }
  if (digits < static_cast<size_t>(width)) {
    faults.push_back({n.Origin(i), std::string(1, letter) + " takes " + std::to_string(width) +
                                       (width == 1 ? " digit" : " digits") + " (" +
                                       IndexRange(letter, width) + ")"});
    return std::string::npos;
  }
  const size_t end = i + 1 + digits;
  if (end < s.size() && IsDigit(s[end])) {
    size_t more = end;
    while (more < s.size() && IsDigit(s[more])) ++more;
    // The whole run of digits is handed to the message, so for V1000 the author is shown the
    // number as written and not just V100.
    faults.push_back({n.Origin(i), IndexOutOfRangeFault(s.substr(i, more - i), width)});
    return std::string::npos;
  }
  return end;
}

// Reads one expression of `s` from `i` to its terminator; the first fault is recorded and the
// rest of the expression skipped, as the reader does. Returns the terminator's offset.
size_t CheckExpressionAt(const Normalized& n, size_t i, std::vector<TextFault>& faults) {
  const std::string& s = n.text;
  // Gives the offset of the next terminator at or after `from`, or the size of the text when there
  // is none.
  auto skip = [&](size_t from) {
    while (from < s.size() && !IsExpressionTerminator(s[from])) ++from;
    return from;
  };
  while (i < s.size() && !IsExpressionTerminator(s[i])) {
    const char c = s[i];
    // Digits and operators are taken one byte at a time without a look at their order, so this
    // accepts any sequence of them.
    if (IsDigit(c) || c == '+' || c == '-' || c == '*' || c == '/' || c == '%') {
      ++i;
      continue;
    }
    if (c == '_') {
      // The NUL stands in for a missing next byte, so a "_" at the very end takes the fault path
      // below.
      const char next = i + 1 < s.size() ? s[i + 1] : '\0';
      if (next == '&' || next == '|' || next == 'X') {
        i += 2;
        continue;
      }
      faults.push_back({n.Origin(i), "\"_\" must be followed by &, | or X"});
      return skip(i + 1);
    }
    if (c == 'R') {
      size_t digits = 0;
      while (digits < 6 && i + 1 + digits < s.size() && IsDigit(s[i + 1 + digits])) ++digits;
      if (digits == 0) {
        faults.push_back({n.Origin(i), "R takes a number (R1-R999999)"});
        return skip(i + 1);
      }
      // Finds an R number made of zeros only. For R00 the first other character is at i + 3 or
      // nowhere, and the bound is i + 1 + 2, so it is a fault. For R05 the 5 is at i + 2, below
      // the bound, and the number passes.
      if (s.find_first_not_of('0', i + 1) >= i + 1 + digits) {
        faults.push_back({n.Origin(i), "R0 gives no value"});
        return skip(i + 1);
      }
      i += 1 + digits;
      continue;
    }
    if (const int width = OperandIndexWidth(c); width > 0) {
      const size_t end = CheckIndex(s, i, width, faults, n);
      // CheckIndex has already recorded the fault; skipping to the terminator keeps it to one
      // fault for this expression.
      if (end == std::string::npos) return skip(i + 1);
      i = end;
      continue;
    }
    // A double-byte character is quoted and skipped as a pair. Its second byte can equal an ASCII
    // sign such as "|", which would otherwise be taken for a terminator.
    const size_t len = IsCp932LeadByte(static_cast<unsigned char>(c)) && i + 1 < s.size() ? 2 : 1;
    faults.push_back(
        {n.Origin(i), "\"" + Printable(s.substr(i, len)) + "\" is not part of an expression"});
    return skip(i + len);
  }
  return i;
}

}  // namespace

void CheckExpressionText(std::string_view text, std::vector<TextFault>& faults) {
  const Normalized n = Normalize(text, Blanks::kKeep);
  // What follows the terminator is not examined, so the returned offset is dropped.
  CheckExpressionAt(n, 0, faults);
}

void CheckAssignmentText(std::string_view text, std::vector<TextFault>& faults) {
  const Normalized n = Normalize(text, Blanks::kSpacesTabsWide);
  const std::string& s = n.text;
  size_t start = 0;
  while (start <= s.size()) {
    // Each statement up to a ";" is checked by itself, so a fault in one does not hide faults in
    // the next. An empty statement, as in ";;", is passed over without a finding.
    size_t end = s.find(';', start);
    if (end == std::string::npos) end = s.size();
    if (end > start) {
      const char bank = s[start];
      const int width = OperandIndexWidth(bank);
      if (width == 0) {
        faults.push_back({n.Origin(start), "\"" + Printable(s.substr(start, 1)) +
                                               "\" is not a variable or flag (V S G P E F T)"});
      } else if (CheckIndex(s, start, width, faults, n) != std::string::npos) {
        // The offset where "=" has to stand: with a width of 3, V001=5 has it at start + 4.
        const size_t sign = start + 1 + static_cast<size_t>(width);
        if (sign >= end) {
          faults.push_back(
              {n.Origin(start), "no value to assign to " + s.substr(start, sign - start)});
        } else if (s[sign] != '=') {
          faults.push_back(
              {n.Origin(sign), "expected \"=\" after " + s.substr(start, sign - start)});
        } else {
          const size_t stop = CheckExpressionAt(n, sign + 1, faults);
          // Text left between the terminator and the end of the statement does not take part in
          // the value. The `true` makes this a warning, where the other faults here are errors.
          if (stop < end) {
            faults.push_back(
                {n.Origin(stop),
                 "\"" + Printable(s.substr(stop, end - stop)) + "\" after the value is ignored",
                 true});
          }
        }
      }
    }
    if (end >= s.size()) break;
    start = end + 1;
  }
}

void CheckConditionText(std::string_view text, std::vector<TextFault>& faults) {
  const Normalized n = Normalize(text, Blanks::kSpaces);
  const std::string& s = n.text;
  // A condition of nothing but spaces is empty by now too.
  if (s.empty()) {
    faults.push_back({0, "empty condition (it is always false)"});
    return;
  }
  size_t pos = 0;
  while (pos < s.size()) {
    // CheckExpressionAt returns an offset whether or not it found a fault, so the size of the list
    // is compared instead. The list may hold faults from earlier calls, which is why it is not
    // tested for being empty.
    const size_t before = faults.size();
    const size_t comparison = CheckExpressionAt(n, pos, faults);
    if (faults.size() != before) return;
    if (comparison >= s.size()) {
      faults.push_back({n.Origin(pos),
                        "no comparison (=, !=, <, <=, >, >=): the condition "
                        "part is always false"});
      return;
    }
    const char op = s[comparison];
    if (op != '=' && op != '!' && op != '<' && op != '>') {
      faults.push_back({n.Origin(comparison), "\"" + std::string(1, op) +
                                                  "\" is not a comparison (=, !=, <, <=, >, >=)"});
      return;
    }
    size_t right = comparison + 1;
    // A second "=" belongs to the operator. Without this step the right side of V001<=5 would
    // start at the "=" instead of at the 5.
    if (right < s.size() && s[right] == '=') ++right;
    const size_t after = CheckExpressionAt(n, right, faults);
    if (faults.size() != before) return;
    // The text ended after a full comparison, which is the normal way out.
    if (after >= s.size()) return;
    if (s[after] != '&' && s[after] != '|') {
      faults.push_back({n.Origin(after), "expected & or | after a comparison, not \"" +
                                             std::string(1, s[after]) + "\""});
      return;
    }
    // The next part starts after the joining sign: in V001=1&V002=3 the "&" is at offset 6 and the
    // second part starts at 7.
    pos = after + 1;
  }
}

}  // namespace qe
