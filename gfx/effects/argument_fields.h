// The argument fields of the effect commands ("manpu", "sprmv", "shake", "efxanim"): the
// argument text split at "," and ":" into at most 32 fields of up to 31 bytes, each with its
// number or the marker of a field that holds none.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qe {

inline constexpr int kArgumentFieldMax = 32;
inline constexpr size_t kArgumentFieldMaxBytes = 31;
// The number of a field that holds none: it does not begin with "0" and reads as 0.
inline constexpr int32_t kNoNumber = -99999;

struct ArgumentField {
  std::string text;
  int32_t number = kNoNumber;
  bool HasNumber() const { return number != kNoNumber; }
};

struct ArgumentFields {
  // Separators plus one (at most kArgumentFieldMax); 0 for an empty text. Fields past the
  // count are empty and hold kNoNumber.
  int count = 0;
  std::array<ArgumentField, kArgumentFieldMax> fields;
  const ArgumentField& operator[](int i) const { return fields[static_cast<size_t>(i)]; }
};

// Spaces around a field's text are skipped; a field longer than 31 bytes is cut at a
// character.
ArgumentFields SplitArgumentFields(std::string_view text);

// The number of field i, or `fallback` when the field is missing or holds no number.
int32_t FieldNumberOr(const ArgumentFields& fields, int i, int32_t fallback);

}  // namespace qe
