// Fuzz target: a script of any bytes in the script store, read line by line and searched the
// way jumps, calls and block skips search it. The label index must give the scan's answer,
// and every search hit is what the search promises, past its start and inside the script.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "script/line_class.h"
#include "script/script_store.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace qe;

// Lines whose names are searched for; the store's scans are linear, so a few suffice.
constexpr int kSearchedLines = 32;

bool IsLineStart(std::string_view script, int32_t p) {
  return p == 0 || script[p - 1] == '\0';
}

void CheckHit(std::string_view script, int32_t from, int32_t hit, char first, char second) {
  if (hit == kSearchNotFound) return;
  QE_FUZZ_CHECK(hit >= 0 && hit >= std::min<int32_t>(std::max(from, 0), script.size()));
  QE_FUZZ_CHECK(static_cast<size_t>(hit) < script.size() && IsLineStart(script, hit));
  QE_FUZZ_CHECK(script[hit] == first);
  if (second)
    QE_FUZZ_CHECK(static_cast<size_t>(hit) + 1 < script.size() && script[hit + 1] == second);
}

void Search(const ScriptBuffer& buffer, std::string_view name, int32_t from) {
  const std::string_view script = buffer.Loaded();
  const int32_t label = FindLabel(script, name);
  QE_FUZZ_CHECK(label == FindLabel(buffer, name));
  QE_FUZZ_CHECK(label >= -1 && label <= static_cast<int32_t>(script.size()));
  if (label > 0)
    QE_FUZZ_CHECK(IsLineStart(script, label) || label == static_cast<int32_t>(script.size()));
  CheckHit(script, from, FindBlockEnd(script, from, name), '}', ':');
  CheckHit(script, from, FindBlockStart(script, from, name), '{', ':');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string name = input.ConsumeRandomLengthString(64);
  const int32_t from = input.ConsumeIntegral<int32_t>();
  const char lineByte = input.ConsumeIntegral<char>();
  const std::string script = input.ConsumeRemainingBytesAsString();

  // The store's buffers are large; one store serves every input.
  static auto store = std::make_unique<ScriptStore>();
  const StoreResult stored = StoreScriptEntry(*store, kMainScript, NegateScriptBytes(script));
  const bool ended = !script.empty() && script.back() == '\0';
  const size_t needed = script.size() + (script.empty() || ended ? 0 : 1);
  QE_FUZZ_CHECK((stored == StoreResult::kStored) == (needed <= kScriptBufferBytes));
  if (stored != StoreResult::kStored) return 0;
  const ScriptBuffer& buffer = store->main;
  const std::string_view loaded = buffer.Loaded();
  QE_FUZZ_CHECK(loaded.size() == needed && loaded.substr(0, script.size()) == script);
  QE_FUZZ_CHECK(loaded.empty() || loaded.back() == '\0');

  // Line by line to the end: every read moves forward, and the lines are the NUL count.
  int32_t pos = 0;
  int32_t lines = 0;
  int searched = 0;
  while (pos < buffer.size) {
    const int32_t before = pos;
    const std::string line = ReadLineAt(loaded, &pos);
    QE_FUZZ_CHECK(pos > before && pos <= buffer.size);
    QE_FUZZ_CHECK(line.find('\0') == std::string::npos);
    ++lines;
    const LineClass kind = ClassifyLine(line);
    const bool named = kind == LineClass::kLabel || kind == LineClass::kNamedBlockStart ||
                       (kind == LineClass::kBlockEnd && line.size() >= 2 && line[1] == ':');
    if (named && searched < kSearchedLines) {
      ++searched;
      const std::string_view text =
          std::string_view(line).substr(kind == LineClass::kLabel ? 1 : 2);
      Search(buffer, text, before);
      if (kind == LineClass::kLabel) QE_FUZZ_CHECK(FindLabel(buffer, text) >= 0);
    }
  }
  QE_FUZZ_CHECK(LineNumberAt(loaded, buffer.size) == lines + 1);
  QE_FUZZ_CHECK(LineNumberAt(loaded, from) >= 1 && LineNumberAt(loaded, from) <= lines + 1);

  Search(buffer, name, from);
  CheckHit(loaded, from, FindLineStart(loaded, from, lineByte), lineByte, 0);
  const int32_t byte = FindByte(loaded, from, lineByte);
  QE_FUZZ_CHECK(byte == from || (byte >= 0 && loaded[byte] == lineByte));
  int32_t at = from;
  const std::string line = ReadLineAt(loaded, &at);
  QE_FUZZ_CHECK(at >= 0 && at <= buffer.size && line.size() <= loaded.size());
  return 0;
}
