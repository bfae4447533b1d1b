/*
 * Turns the comma-separated argument into a BgAnimArgs that BackgroundAnimationCommand acts on.
 * The keywords are tried first, and anything else is read as a rate followed by picture names. The
 * form is set last, so an argument without a picture or shift stays kNothing whatever else was
 * read.
 */
#include "gfx/anim_bg_args.h"

#include "gfx/layer_args.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

// The slot numbers of a sequence field after its first character.
std::vector<uint8_t> SequenceOf(std::string_view field, bool letters) {
  // Index 0 is the "#" or ">" mark. With letters allowed, "#09Ab-1" gives 0, 9, 10, 11 and stops
  // at "-". Letters reach 35, past the last slot 31, so the player has to check each number
  // against its slots.
  std::vector<uint8_t> out;
  for (size_t i = 1; i < field.size() && out.size() < kBgAnimSequenceMax; ++i) {
    const char c = field[i];
    if (c >= '0' && c <= '9') {
      out.push_back(static_cast<uint8_t>(c - '0'));
    } else if (letters && c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<uint8_t>(c - 'A' + 10));
    } else if (letters && c >= 'a' && c <= 'z') {
      out.push_back(static_cast<uint8_t>(c - 'a' + 10));
    } else {
      break;
    }
  }
  return out;
}

int32_t NumberOf(std::string_view field) {
  return LeadingNumber(field).value_or(0);
}

}  // namespace

BgAnimArgs ParseBgAnimArgs(std::string_view argument) {
  const std::vector<std::string_view> f = CommaFields(argument);
  BgAnimArgs args;
  // A missing field reads as empty, which ends the loops below and counts as 0 where a number is
  // wanted.
  auto field = [&](size_t i) { return i < f.size() ? f[i] : std::string_view(); };
  if (EqualsIgnoreCaseSjis(field(0), "END")) {
    args.form = BgAnimArgs::Form::kEnd;
    return args;
  }
  if (EqualsIgnoreCaseSjis(field(0), "RELEASE")) {
    args.form = BgAnimArgs::Form::kRelease;
    return args;
  }
  if (EqualsIgnoreCaseSjis(field(0), "OFS")) {
    args.rate = NumberOf(field(1));
    for (size_t k = 0; k < kBgAnimSlots; ++k) {
      // Triple k starts at field 3k + 2: fields 2 to 4, then 5 to 7.
      const std::string_view a = field(3 * k + 2);
      if (a.empty()) break;
      if (a[0] == '#') {
        args.hasSequence = true;
        args.sequence = SequenceOf(a, false);
        break;
      }
      args.shifts.push_back({NumberOf(a), NumberOf(field(3 * k + 3)), NumberOf(field(3 * k + 4))});
    }
    if (!args.shifts.empty()) args.form = BgAnimArgs::Form::kOffset;
    return args;
  }
  args.rate = NumberOf(field(0));
  for (size_t k = 0; k < kBgAnimSlots; ++k) {
    const std::string_view name = field(k + 1);
    if (name.empty()) break;
    if (name[0] == '#' || name[0] == '>') {
      args.hasSequence = true;
      args.playOnce = name[0] == '>';
      args.sequence = SequenceOf(name, true);
      break;
    }
    args.names.emplace_back(name);
  }
  if (!args.names.empty()) args.form = BgAnimArgs::Form::kPictures;
  return args;
}

}  // namespace qe
