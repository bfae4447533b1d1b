// A save slot file as data, and its writer and reader (the layout is save/save_layout.h).
// The reader takes nothing on trust: a file of any other size is refused, and so is one whose
// interpreter state no play can reach (CheckSaveState), before anything of the play changes.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/result.h"
#include "save/save_layout.h"

namespace qe {

// The name block. Texts are CP932 without their NUL.
struct SaveNames {
  std::array<std::string, CallStack::kCapacity> callScripts;  // outermost first
  std::string currentScript;
  std::string loadedScript;  // the script file to reload
  std::string background;
  std::string layout;  // the sprite arrangement text
  std::string overlay;
  std::array<uint8_t, 30> reserved{};  // kept and restored unchanged
  std::string loopEffect;
  std::string lastVoice;
  std::string speaker;
};

struct SaveData {
  std::string header;   // at most 95 bytes
  std::string comment;  // at most 31 bytes
  FlagBank flagsF;
  std::array<uint8_t, 1024> reservedBank{};
  std::array<int32_t, VariableState::kGeneralCount> variables{};
  std::array<int32_t, kSavedSystemVariables> systemVariables{};
  ReadMarkBank readMarks;
  LongFlagBank flagsT;
  std::array<int32_t, kSaveStateCount> state{};
  std::array<std::array<char, kBacklogLineBytes>, kBacklogLines> backlog{};
  std::array<char, InterpreterState::kLineBufferSize> lineBuffer{};
  SaveNames names;
  std::array<std::string, VariableState::kNameCount> strings;
  PageChars chars{};
  PageColours colours{};
  // The page history's snapshots, slot by slot (the counter is in the interpreter state).
  std::vector<PageSnapshot> history = std::vector<PageSnapshot>(kHistorySlots);
  std::vector<uint8_t> thumbnail = std::vector<uint8_t>(kThumbnailBytes);
};

// The whole file. Texts longer than their field are cut at a character boundary.
std::vector<uint8_t> EncodeSaveFile(const SaveData& data);

// Reads the blocks of a file of exactly kSaveFileBytes bytes; any other size is an Error.
// The interpreter state is not checked (CheckSaveState does), so a damaged file can be shown.
Result<SaveData> ParseSaveFile(std::span<const uint8_t> bytes);

// Whether a play can resume from the state: the call depth 0-9, the script size within a
// script buffer, the line start, the resume position and the return positions inside it, the
// line-buffer position inside the line buffer, a known engine mode and wait kind, and the
// name of a script to reload. The error says which value is impossible.
Status CheckSaveState(const SaveData& data);

// ParseSaveFile, then CheckSaveState.
Result<SaveData> DecodeSaveFile(std::span<const uint8_t> bytes);

// The text of a field: its bytes up to the first NUL, at most size - 1 of them, cut at a
// character boundary (so it is written back the same). Shared with the global data files.
std::string FieldText(std::span<const uint8_t> field);
// Writes `text` into `field`: cut to size - 1 bytes at a character boundary, NUL, zeros.
void PutFieldText(std::span<uint8_t> field, std::string_view text);

}  // namespace qe
