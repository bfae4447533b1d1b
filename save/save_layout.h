// The layout of a save slot file: every block with its offset and size, the 64 integers of the
// interpreter state and the fields of the name block. The writer, the reader, the `qe save`
// tool and the tests all take their offsets from these tables. Integers are 32-bit signed
// little-endian; texts are CP932, NUL-terminated inside their field, the rest of the field 0.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/limits.h"
#include "script/interpreter.h"
#include "script/variables.h"
#include "text/backlog_store.h"
#include "text/message_page.h"
#include "text/page_history.h"

namespace qe {

struct FileBlock {
  uint32_t offset;
  uint32_t size;
};

// The blocks of a slot file in file order.
enum class SaveBlock : int {
  kHeader,            // date, time and chapter title
  kComment,           // the player's comment
  kFlagsF,            // flag bank F
  kReservedBank,      // kept and restored unchanged
  kVariables,         // V000-V999
  kSystemVariables,   // S000-S199
  kReadMarks,         // the play's own copy of the read marks
  kFlagsT,            // flag bank T
  kInterpreterState,  // 64 integers (SaveStateIndex)
  kBacklog,           // 200 backlog lines of 70 bytes
  kLineBuffer,        // the script line being executed
  kNameBlock,         // script, layer and sound names (SaveNameField)
  kStrings,           // the ten name variables, 64 bytes each
  kPageChars,         // the message window's character page
  kPageColours,       // its colour page
  kHistoryPages,      // page history: 50 character pages
  kHistoryS23,        // 50 values of S23
  kHistoryCentres,    // 50 x 10 values of S80-S89
  kHistoryTops,       // 50 x 10 values of S90-S99
  kHistoryScenes,     // 50 scene descriptors
  kHistoryVoices,     // 50 voice lists
  kHistoryNovel,      // 50 novel-mode flags
  kThumbnail,         // 160 x 120 pixels, blue, green, red, top row first
  kCount
};
constexpr int kSaveBlockCount = static_cast<int>(SaveBlock::kCount);

constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;
constexpr uint32_t kThumbnailBytes = kThumbnailWidth * kThumbnailHeight * 3;
constexpr int kSaveStateCount = 64;
constexpr uint32_t kStringFieldBytes = 64;
constexpr uint32_t kHeaderBytes = 96;
constexpr uint32_t kCommentBytes = 32;
// The comment the player writes: 30 bytes, 15 full-width characters.
constexpr size_t kCommentMaxBytes = 30;
// What the slot screens and the list read of a slot: the header and the comment.
constexpr uint32_t kSlotHeadBytes = kHeaderBytes + kCommentBytes;
constexpr uint32_t kNameBlockBytes = 1024;
constexpr int kSavedSystemVariables = VariableState::kSavedSystemCount;
constexpr int kHistorySpriteColumns = kSpriteVars / 2;  // S80-S89, then S90-S99

inline constexpr std::array<uint32_t, kSaveBlockCount> kSaveBlockSizes = {
    kHeaderBytes,
    kCommentBytes,
    FlagBank::kByteCount,
    1024,
    VariableState::kGeneralCount * 4,
    kSavedSystemVariables * 4,
    ReadMarkBank::kByteCount,
    LongFlagBank::kByteCount,
    kSaveStateCount * 4,
    kBacklogLines* kBacklogLineBytes,
    InterpreterState::kLineBufferSize,
    kNameBlockBytes,
    VariableState::kNameCount* kStringFieldBytes,
    kPageLines* kPageColumns,
    kPageLines* kPageColumns,
    kHistorySlots* kPageLines* kPageColumns,
    kHistorySlots * 4,
    kHistorySlots* kHistorySpriteColumns * 4,
    kHistorySlots* kHistorySpriteColumns * 4,
    kHistorySlots* kSceneDescriptorBytes,
    kHistorySlots* kVoiceListBytes,
    kHistorySlots * 4,
    kThumbnailBytes,
};

// Offset and size of a block: the blocks follow one another without gaps.
constexpr FileBlock BlockOf(SaveBlock block) {
  uint32_t offset = 0;
  for (int b = 0; b < static_cast<int>(block); ++b) offset += kSaveBlockSizes[b];
  return {offset, kSaveBlockSizes[static_cast<int>(block)]};
}

constexpr uint32_t kSaveFileBytes =
    BlockOf(SaveBlock::kThumbnail).offset + BlockOf(SaveBlock::kThumbnail).size;
static_assert(kSaveFileBytes == 220738);

// The integers of the interpreter state block by index; the indices not named here are 0.
enum SaveStateIndex : int {
  kStateCallDepth = 0,
  kStateReturnFirst = 1,  // 1-9: the return positions of the call stack
  kStateWindowOpen = 10,
  kStateTimedWait = 11,  // waitTicks
  kStateDelay = 12,      // the inline delay value
  kStateWaitKind = 13,
  kStateMode = 14,  // idleMode; the map mode is stored as 0
  kStateDeferred = 15,
  kStateReservedFlag = 16,
  kStateColumn = 17,
  kStateLine = 18,
  kStateWide = 19,
  kStateColourTag = 20,
  kStateBacklogCount = 21,
  kStateBacklogBytes = 22,
  kStateRunning = 23,
  kStateNeedLine = 24,
  kStateLineStart = 25,
  kStateResume = 26,
  kStateScriptSize = 27,
  kStateLinePos = 28,
  kStateNovel = 29,
  kStateHistoryCounter = 30,
  kStatePageEmpty = 32,
};

// The fields of the name block in order.
enum class SaveNameField : int {
  kCallScripts,  // 9 fields of 30 bytes
  kCurrentScript,
  kLoadedScript,
  kBackground,
  kLayout,
  kOverlay,
  kReserved,
  kLoopEffect,
  kLastVoice,
  kSpeaker,
  kUnused,
  kCount
};
constexpr int kNameFieldCount = static_cast<int>(SaveNameField::kCount);
constexpr uint32_t kSaveScriptNameBytes = kScriptNameMaxBytes + 1;

inline constexpr std::array<uint32_t, kNameFieldCount> kNameFieldSizes = {
    CallStack::kCapacity * kSaveScriptNameBytes,
    kSaveScriptNameBytes,
    kSaveScriptNameBytes,
    kLayerNameMaxBytes + 1,
    kLayoutTextMaxBytes + 1,
    kLayerNameMaxBytes + 1,
    30,
    30,
    30,
    20,
    464,
};

// Offset inside the name block and size of a field.
constexpr FileBlock NameFieldOf(SaveNameField field) {
  uint32_t offset = 0;
  for (int f = 0; f < static_cast<int>(field); ++f) offset += kNameFieldSizes[f];
  return {offset, kNameFieldSizes[static_cast<int>(field)]};
}
static_assert(NameFieldOf(SaveNameField::kUnused).offset + kNameFieldSizes.back() ==
              kNameBlockBytes);

}  // namespace qe
