/*
 * Cuts an effect command's argument into trimmed, length-limited fields with a number each, and
 * reads those numbers back with a fallback.
 */
#include "gfx/effects/argument_fields.h"

#include "gfx/layer_args.h"
#include "platform/cp932_text.h"
#include "script/script_number.h"

namespace qe {

namespace {

bool IsSeparator(char c) {
  return c == ',' || c == ':';
}

}  // namespace

ArgumentFields SplitArgumentFields(std::string_view text) {
  ArgumentFields out;
  if (TrimSpaces(text).empty()) return out;
  size_t start = 0;
  for (int i = 0; i < kArgumentFieldMax; ++i) {
    size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    const std::string_view field =
        TruncateSjis(TrimSpaces(text.substr(start, end - start)), kArgumentFieldMaxBytes);
    ArgumentField& f = out.fields[static_cast<size_t>(i)];
    f.text = std::string(field);
    const int32_t value = ParseLeadingNumber(field).value;
    // A value of 0 counts only when the field begins with the digit 0; otherwise it means that no
    // number was found.
    f.number = value != 0 || (!field.empty() && field[0] == '0') ? value : kNoNumber;
    out.count = i + 1;
    // The test comes after the field is stored, so "5," gives two fields, the second empty.
    if (end >= text.size()) break;
    start = end + 1;
  }
  return out;
}

int32_t FieldNumberOr(const ArgumentFields& fields, int i, int32_t fallback) {
  if (i < 0 || i >= fields.count || !fields[i].HasNumber()) return fallback;
  return fields[i].number;
}

}  // namespace qe
