// The script store: the main script buffer the interpreter plays from and the auxiliary buffer
// that definition entries (the configuration block, gallery views, credits, effect and map
// definitions) are read from line by line. A script is CP932 text, one line per record, each
// line ended by a NUL byte.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/limits.h"
#include "script/label_index.h"

namespace qe {

// What the block and line searches return when they find nothing: past any script's end.
constexpr int32_t kSearchNotFound = 16777215;

// Which buffer LoadScript fills.
enum ScriptTarget : int { kMainScript = 1, kAuxScript = 2 };

struct ScriptBuffer {
  std::vector<char> bytes = std::vector<char>(kScriptBufferBytes);
  int32_t size = 0;   // bytes of the loaded script
  int32_t pos = 0;    // offset of the next line to read
  LabelIndex labels;  // of the main script; definition files in the auxiliary buffer jump nowhere
  // The loaded script; every search is bounded by it.
  std::string_view Loaded() const { return {bytes.data(), static_cast<size_t>(size)}; }
};

struct ScriptStore {
  ScriptBuffer main;
  int32_t lineStart = 0;  // start of the main line being executed
  ScriptBuffer aux;
  std::string currentName;     // what a save records and a call pushes; set by the callers
  std::string lastLoadedName;  // set by every main load, upper-cased
};

// The side effects of LoadScript that belong to other parts of the engine. The engine object
// implements them; the store only calls them in order.
class ScriptLoadHooks {
 public:
  virtual ~ScriptLoadHooks() = default;
  // Before the lookup, whether or not the script exists: a name in the gallery's scene list
  // sets that scene's unlock bit in flag bank E.
  virtual void MarkSceneVisited(const std::string& upperName) = 0;
  // Before the lookup: the pending text expansion of the interpreter is emptied.
  virtual void CancelTextExpansion() = 0;
  // The stored (negated) bytes of the script entry, looked up in "qe_data2.qrb" first, then
  // in "qe_data.qrb"; nullopt when the name is in neither or cannot be read.
  virtual std::optional<std::string> ReadScriptEntry(const std::string& upperName) = 0;
  // The script exists: recollection mode may unlock its scene.
  virtual void ScriptEntered(const std::string& upperName) = 0;
  // A main script was loaded: scriptRunning = 1, S10 = 0, and the next interpreter step
  // fetches a new line.
  virtual void MainScriptLoaded() = 0;
};

// Turns stored entry bytes into script bytes and back: every byte b becomes (256 - b) mod 256.
std::string NegateScriptBytes(std::string_view bytes);

// Why an entry could not be stored.
enum class StoreResult { kStored, kTooLarge, kBadTarget };

// Puts a script entry, given in its stored (negated) form, into the target buffer: undoes the
// negation, ends a last line that lacks its NUL, and resets the buffer's size and read
// position. A script that does not fit the buffer (with that NUL) is refused and changes
// nothing. The caller sets the names. The labels of a main script are indexed here.
StoreResult StoreScriptEntry(ScriptStore& store, int target, std::string_view storedBytes);

// The whole load of a script by name. Returns 1 when loaded (or, for a target other than 1
// and 2, when the script exists), 0 when the name is not found, longer than kScriptNameMaxBytes or
// the entry does not fit; a refused load leaves buffers, positions and names untouched.
int LoadScriptWithHooks(ScriptStore& store, ScriptLoadHooks& hooks, const std::string& name,
                        int target);

// The NUL-terminated line at *pos of `script`; moves *pos past its NUL. At or past the end it
// returns an empty line and leaves *pos at the end.
std::string ReadLineAt(std::string_view script, int32_t* pos);
// The next line of the auxiliary buffer. Readers loop while AuxLinesLeft().
std::string ReadAuxLine(ScriptStore& store);
inline bool AuxLinesLeft(const ScriptStore& store) {
  return store.aux.pos < store.aux.size;
}

// The searches below work on a loaded script (ScriptBuffer::Loaded()); offsets are byte
// offsets into it. Names compare ignoring the case of ASCII letters.

// Offset of the line after the first label of that name, or -1. A label is any ":" whose
// text up to the end of its line equals the name, so a line ending in ":name" counts too and
// the first one from the top wins. The first form scans the script; the second uses the
// buffer's label index and gives the same answer.
int32_t FindLabel(std::string_view script, std::string_view name);
int32_t FindLabel(const ScriptBuffer& buffer, std::string_view name);
// The number (from 1) of the line that holds byte `offset` of the script.
int32_t LineNumberAt(std::string_view script, int32_t offset);
// Offset of the first line at or after `from` that begins with byte c, or kSearchNotFound.
int32_t FindLineStart(std::string_view script, int32_t from, char c);
// Offset of the first line "}:name" at or after `from`, the name cut at its first "(", or
// kSearchNotFound.
int32_t FindBlockEnd(std::string_view script, int32_t from, std::string_view name);
// Offset of the first line at or after `from` that begins with "{:" followed by a text that
// starts with `name`, or kSearchNotFound.
int32_t FindBlockStart(std::string_view script, int32_t from, std::string_view name);
// Offset of the first byte c at or after `from`, or `from` when there is none.
int32_t FindByte(std::string_view script, int32_t from, char c);

}  // namespace qe
