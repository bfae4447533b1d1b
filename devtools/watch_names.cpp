/*
 * Turns a typed watch name into a bank letter and a number. WatchNameAsAdded trims and upper-cases
 * the text; ParseWatchName knows only upper-case letters, so "v022" is refused unless it has been
 * through the first step.
 */
#include "devtools/watch_names.h"

#include "platform/cp932_text.h"

namespace qe {

namespace {

// The digits after the letter in the bank's script names; 0 for a letter that names no bank.
int BankDigits(char bank) {
  switch (bank) {
    case 'V':
    case 'S':
    case 'E':
    case 'F':
      return 3;
    case 'G':
      return 1;
    case 'T':
      return 4;
    default:
      return 0;
  }
}

}  // namespace

std::string WatchNameAsAdded(std::string_view typed) {
  while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
  while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
  return UpperSjis(typed);
}

Result<WatchTarget> ParseWatchName(std::string_view name) {
  if (name.empty()) return Error{"an empty name"};
  const char bank = name[0];
  const int digits = BankDigits(bank);
  if (digits == 0) {
    return Error{"no variable or flag bank is named by its first letter (V, S, G, E, F or T)"};
  }
  // Checking the length first keeps the digit loop inside the name: "T123" is refused here because
  // T needs four digits.
  if (name.size() < 1 + static_cast<size_t>(digits)) {
    return Error{"bank " + std::string(1, bank) + " takes " + std::to_string(digits) +
                 " digit(s) after the letter"};
  }
  int number = 0;
  for (int i = 1; i <= digits; ++i) {
    const char c = name[i];
    if (c < '0' || c > '9') {
      return Error{"bank " + std::string(1, bank) + " takes " + std::to_string(digits) +
                   " digit(s) after the letter"};
    }
    // "V022" builds 0, 2, 22, and "V0225" gives 22 as well because the loop ends after three
    // digits. Four digits at most keep the number within 9999.
    number = number * 10 + (c - '0');
  }
  return WatchTarget{bank, number};
}

}  // namespace qe
