#include "script/script_store.h"

#include <algorithm>

#include "platform/cp932_text.h"

namespace qe {

namespace {

int32_t Size(std::string_view script) {
  return static_cast<int32_t>(script.size());
}

int32_t ClampStart(std::string_view script, int32_t from) {
  return std::clamp(from, int32_t{0}, Size(script));
}

// Offset of the NUL that ends the line containing `p`, or the script's end.
int32_t LineEnd(std::string_view script, int32_t p) {
  size_t nul = script.find('\0', static_cast<size_t>(p));
  return nul == std::string_view::npos ? Size(script) : static_cast<int32_t>(nul);
}

bool IsLineStart(std::string_view script, int32_t p) {
  return p == 0 || script[p - 1] == '\0';
}

// The text after a two-byte marker ("{:" or "}:") at a line start `p`, up to the line's end.
std::optional<std::string_view> MarkedName(std::string_view script, int32_t p, char first) {
  if (script[p] != first || p + 1 >= Size(script) || script[p + 1] != ':') return std::nullopt;
  return script.substr(p + 2, LineEnd(script, p + 2) - (p + 2));
}

bool NeedsTerminator(std::string_view bytes) {
  return bytes.empty() ? false : bytes.back() != 0;
}

}  // namespace

std::string NegateScriptBytes(std::string_view bytes) {
  std::string out(bytes);
  for (char& b : out) b = static_cast<char>(-static_cast<unsigned char>(b) & 0xFF);
  return out;
}

StoreResult StoreScriptEntry(ScriptStore& store, int target, std::string_view storedBytes) {
  ScriptBuffer* buffer = target == kMainScript  ? &store.main
                         : target == kAuxScript ? &store.aux
                                                : nullptr;
  if (!buffer) return StoreResult::kBadTarget;
  // The stored form of a NUL is a NUL, so the terminator test works on the stored bytes.
  size_t needed = storedBytes.size() + (NeedsTerminator(storedBytes) ? 1 : 0);
  if (needed > size_t{kScriptBufferBytes}) return StoreResult::kTooLarge;
  for (size_t i = 0; i < storedBytes.size(); ++i) {
    buffer->bytes[i] = static_cast<char>(-static_cast<unsigned char>(storedBytes[i]) & 0xFF);
  }
  if (needed > storedBytes.size()) buffer->bytes[storedBytes.size()] = '\0';
  buffer->size = static_cast<int32_t>(needed);
  buffer->pos = 0;
  if (target == kMainScript) {
    buffer->labels.Build(buffer->Loaded());
  } else {
    buffer->labels.Clear();
  }
  return StoreResult::kStored;
}

int LoadScriptWithHooks(ScriptStore& store, ScriptLoadHooks& hooks, const std::string& name,
                        int target) {
  // A longer name could not be recorded as the current script, by saves or by calls.
  if (name.size() > kScriptNameMaxBytes) return 0;
  std::string upper = UpperSjis(name);
  hooks.MarkSceneVisited(upper);
  hooks.CancelTextExpansion();
  std::optional<std::string> entry = hooks.ReadScriptEntry(upper);
  if (!entry) return 0;
  bool intoBuffer = target == kMainScript || target == kAuxScript;
  if (intoBuffer) {
    size_t needed = entry->size() + (NeedsTerminator(*entry) ? 1 : 0);
    if (needed > size_t{kScriptBufferBytes}) return 0;
  }
  hooks.ScriptEntered(upper);
  if (!intoBuffer) return 1;
  StoreScriptEntry(store, target, *entry);
  if (target == kMainScript) {
    store.lastLoadedName = upper;
    hooks.MainScriptLoaded();
  }
  return 1;
}

std::string ReadLineAt(std::string_view script, int32_t* pos) {
  int32_t start = ClampStart(script, *pos);
  if (start >= Size(script)) {
    *pos = Size(script);
    return {};
  }
  int32_t end = LineEnd(script, start);
  *pos = std::min(end + 1, Size(script));
  return std::string(script.substr(start, end - start));
}

std::string ReadAuxLine(ScriptStore& store) {
  return ReadLineAt(store.aux.Loaded(), &store.aux.pos);
}

int32_t FindLabel(std::string_view script, std::string_view name) {
  // ":" never occurs as the second byte of a double-byte character, so a byte scan is safe.
  for (size_t colon = script.find(':'); colon != std::string_view::npos;
       colon = script.find(':', colon + 1)) {
    int32_t textStart = static_cast<int32_t>(colon) + 1;
    int32_t end = LineEnd(script, textStart);
    if (EqualsIgnoreCaseSjis(script.substr(textStart, end - textStart), name)) {
      return std::min(end + 1, Size(script));
    }
  }
  return -1;
}

int32_t FindLabel(const ScriptBuffer& buffer, std::string_view name) {
  return buffer.labels.Find(buffer.Loaded(), name);
}

int32_t LineNumberAt(std::string_view script, int32_t offset) {
  const int32_t end = ClampStart(script, offset);
  return 1 + static_cast<int32_t>(std::count(script.begin(), script.begin() + end, '\0'));
}

int32_t FindLineStart(std::string_view script, int32_t from, char c) {
  for (int32_t p = ClampStart(script, from); p < Size(script); ++p) {
    if (script[p] == c && IsLineStart(script, p)) return p;
  }
  return kSearchNotFound;
}

// Block markers are looked for at line starts only: "{" and "}" can also be the second byte
// of a double-byte character inside a text line.
int32_t FindBlockEnd(std::string_view script, int32_t from, std::string_view name) {
  name = name.substr(0, name.find('('));
  for (int32_t p = ClampStart(script, from); p < Size(script); ++p) {
    if (!IsLineStart(script, p)) continue;
    auto blockName = MarkedName(script, p, '}');
    if (blockName && EqualsIgnoreCaseSjis(*blockName, name)) return p;
  }
  return kSearchNotFound;
}

int32_t FindBlockStart(std::string_view script, int32_t from, std::string_view name) {
  for (int32_t p = ClampStart(script, from); p < Size(script); ++p) {
    if (!IsLineStart(script, p)) continue;
    auto blockName = MarkedName(script, p, '{');
    if (blockName && StartsWithIgnoreCaseSjis(*blockName, name)) return p;
  }
  return kSearchNotFound;
}

int32_t FindByte(std::string_view script, int32_t from, char c) {
  size_t at = script.find(c, static_cast<size_t>(ClampStart(script, from)));
  return at == std::string_view::npos ? from : static_cast<int32_t>(at);
}

}  // namespace qe
