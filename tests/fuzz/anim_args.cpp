// Fuzz target: the argument text of "bg_anim" and of "obj_" (any bytes), as the commands read
// it: the loop animation keeps within its 32 slots and 128 sequence entries, and an object
// call's fields are non-empty pieces of the text without separators.
#include <cstdint>
#include <string_view>

#include "gfx/anim_bg_args.h"
#include "gfx/objects_args.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const qe::BgAnimArgs args = qe::ParseBgAnimArgs(text);
  QE_FUZZ_CHECK(args.names.size() <= qe::kBgAnimSlots);
  QE_FUZZ_CHECK(args.shifts.size() <= qe::kBgAnimSlots);
  QE_FUZZ_CHECK(args.sequence.size() <= qe::kBgAnimSequenceMax);
  for (uint8_t slot : args.sequence) QE_FUZZ_CHECK(slot < 36);
  QE_FUZZ_CHECK(!args.playOnce || args.hasSequence);
  for (const std::string& name : args.names) QE_FUZZ_CHECK(!name.empty());
  const qe::ObjectCall call = qe::ParseObjectCall(text);
  for (std::string_view f : call.fields) {
    QE_FUZZ_CHECK(!f.empty());
    QE_FUZZ_CHECK(f.find(',') == std::string_view::npos && f.find(' ') == std::string_view::npos);
    QE_FUZZ_CHECK(f.data() >= text.data() && f.data() + f.size() <= text.data() + text.size());
  }
  QE_FUZZ_CHECK(call.command != qe::ObjectSub::kNone || call.fields.empty());
  return 0;
}
