/*
 * Turns a SaveData into the fixed-size image of a save slot and back. BlockOf and NameFieldOf say
 * where a block or a name lies; the helpers here cut views out of the file and copy text, raw
 * bytes, integers and grids through them. EncodeSaveFile and ParseSaveFile must stay mirror
 * images, or a slot reads back with wrong contents. DecodeSaveFile parses first and then has
 * CheckSaveState judge the numbers, so its caller gets either data that passed those tests or an
 * Error.
 */
#include "save/save_file.h"

#include <algorithm>
#include <cstring>

#include "platform/cp932_text.h"
#include "save/file_bytes.h"

namespace qe {

namespace {

// A writable view into the vector itself, so it holds good while the vector is not resized;
// EncodeSaveFile sets the full size once, before the first call.
std::span<uint8_t> Block(std::vector<uint8_t>& file, SaveBlock block) {
  const FileBlock b = BlockOf(block);
  return std::span(file).subspan(b.offset, b.size);
}

std::span<const uint8_t> Block(std::span<const uint8_t> file, SaveBlock block) {
  const FileBlock b = BlockOf(block);
  return file.subspan(b.offset, b.size);
}

// index picks one of the call-script names, which lie back to back: index 2 starts 2 *
// kSaveScriptNameBytes after the field's offset. For the other fields it is ignored.
std::span<uint8_t> NameField(std::span<uint8_t> names, SaveNameField field, int index = 0) {
  const FileBlock f = NameFieldOf(field);
  if (field == SaveNameField::kCallScripts) {
    return names.subspan(f.offset + index * kSaveScriptNameBytes, kSaveScriptNameBytes);
  }
  return names.subspan(f.offset, f.size);
}

std::span<const uint8_t> NameField(std::span<const uint8_t> names, SaveNameField field,
                                   int index = 0) {
  const FileBlock f = NameFieldOf(field);
  if (field == SaveNameField::kCallScripts) {
    return names.subspan(f.offset + index * kSaveScriptNameBytes, kSaveScriptNameBytes);
  }
  return names.subspan(f.offset, f.size);
}

template <size_t N>
void PutBytes(std::span<uint8_t> out, const std::array<uint8_t, N>& bytes) {
  // The shorter side decides the length, so neither array nor block is overrun. Bytes of the block
  // beyond N keep the zeros EncodeSaveFile created the file with.
  std::copy_n(bytes.begin(), std::min(N, out.size()), out.begin());
}

template <size_t N>
void PutChars(std::span<uint8_t> out, const std::array<char, N>& bytes) {
  std::memcpy(out.data(), bytes.data(), std::min(N, out.size()));
}

template <size_t N>
void GetChars(std::span<const uint8_t> in, std::array<char, N>& bytes) {
  // A raw copy, bytes after a NUL included. Nothing adds a terminator, so a reader of the array
  // must bound its own search, as RestoreSaveData does with strnlen on the line buffer.
  std::memcpy(bytes.data(), in.data(), std::min(N, in.size()));
}

template <typename Grid>
void PutGrid(std::span<uint8_t> out, const Grid& grid) {
  for (size_t line = 0; line < grid.size(); ++line) {
    // Rows are packed without gaps: row 2 begins at twice the row width. The length is not held to
    // the view, so out must have room for the whole grid.
    std::copy(grid[line].begin(), grid[line].end(), out.begin() + line * grid[line].size());
  }
}

template <typename Grid>
void GetGrid(std::span<const uint8_t> in, Grid& grid) {
  for (size_t line = 0; line < grid.size(); ++line) {
    std::copy_n(in.begin() + line * grid[line].size(), grid[line].size(), grid[line].begin());
  }
}

void EncodeNames(std::span<uint8_t> out, const SaveNames& n) {
  for (int i = 0; i < CallStack::kCapacity; ++i) {
    PutFieldText(NameField(out, SaveNameField::kCallScripts, i), n.callScripts[i]);
  }
  PutFieldText(NameField(out, SaveNameField::kCurrentScript), n.currentScript);
  PutFieldText(NameField(out, SaveNameField::kLoadedScript), n.loadedScript);
  PutFieldText(NameField(out, SaveNameField::kBackground), n.background);
  PutFieldText(NameField(out, SaveNameField::kLayout), n.layout);
  PutFieldText(NameField(out, SaveNameField::kOverlay), n.overlay);
  // The reserved bytes are not treated as text: they pass unchanged, where PutFieldText would stop
  // at the first zero.
  PutBytes(NameField(out, SaveNameField::kReserved), n.reserved);
  PutFieldText(NameField(out, SaveNameField::kLoopEffect), n.loopEffect);
  PutFieldText(NameField(out, SaveNameField::kLastVoice), n.lastVoice);
  PutFieldText(NameField(out, SaveNameField::kSpeaker), n.speaker);
}

void DecodeNames(std::span<const uint8_t> in, SaveNames& n) {
  for (int i = 0; i < CallStack::kCapacity; ++i) {
    n.callScripts[i] = FieldText(NameField(in, SaveNameField::kCallScripts, i));
  }
  n.currentScript = FieldText(NameField(in, SaveNameField::kCurrentScript));
  n.loadedScript = FieldText(NameField(in, SaveNameField::kLoadedScript));
  n.background = FieldText(NameField(in, SaveNameField::kBackground));
  n.layout = FieldText(NameField(in, SaveNameField::kLayout));
  n.overlay = FieldText(NameField(in, SaveNameField::kOverlay));
  const std::span<const uint8_t> reserved = NameField(in, SaveNameField::kReserved);
  std::copy(reserved.begin(), reserved.end(), n.reserved.begin());
  n.loopEffect = FieldText(NameField(in, SaveNameField::kLoopEffect));
  n.lastVoice = FieldText(NameField(in, SaveNameField::kLastVoice));
  n.speaker = FieldText(NameField(in, SaveNameField::kSpeaker));
}

// The engine modes a play can be in (RunState::idleMode): 0 script, 1 window hidden, 3 to 9
// the credits, title screen, staff roll, CG viewer, scrolling picture, recollection and rewind.
bool KnownMode(int32_t mode) {
  return mode >= 0 && mode <= 9 && mode != 2;
}

bool KnownWaitKind(int32_t kind) {
  return kind == 0 || kind == 1 || kind == 2 || kind == 4 || kind == 5;
}

}  // namespace

std::string FieldText(std::span<const uint8_t> field) {
  if (field.empty()) return {};
  // The search leaves out the last byte; when no NUL comes earlier, nul rests on that byte and it
  // is dropped. A 64-byte field without a NUL gives at most 63 bytes of text. An empty field has
  // to return before this, since it has no end() - 1.
  const auto nul = std::find(field.begin(), field.end() - 1, 0);
  const std::string_view text(reinterpret_cast<const char*>(field.data()),
                              static_cast<size_t>(nul - field.begin()));
  return std::string(TruncateSjis(text, field.size() - 1));
}

void PutFieldText(std::span<uint8_t> field, std::string_view text) {
  // Clearing the whole field first supplies the terminator and wipes the tail of an earlier,
  // longer text.
  std::fill(field.begin(), field.end(), 0);
  if (field.empty()) return;
  // Text after an embedded NUL would be lost on reading, so it is not written. Without a NUL find
  // gives npos and min keeps the full length.
  text = text.substr(0, std::min(text.size(), text.find('\0')));
  // One byte is held back for the terminator: 64 bytes take at most 63 of text. A plain byte cut
  // with substr could leave half of a two-byte character at the end.
  const std::string_view cut = TruncateSjis(text, field.size() - 1);
  std::memcpy(field.data(), cut.data(), cut.size());
}

std::vector<uint8_t> EncodeSaveFile(const SaveData& d) {
  std::vector<uint8_t> file(kSaveFileBytes);
  PutFieldText(Block(file, SaveBlock::kHeader), d.header);
  PutFieldText(Block(file, SaveBlock::kComment), d.comment);
  PutBytes(Block(file, SaveBlock::kFlagsF), d.flagsF.bytes);
  PutBytes(Block(file, SaveBlock::kReservedBank), d.reservedBank);
  PutIntegers(Block(file, SaveBlock::kVariables), d.variables);
  PutIntegers(Block(file, SaveBlock::kSystemVariables), d.systemVariables);
  PutBytes(Block(file, SaveBlock::kReadMarks), d.readMarks.bytes);
  PutBytes(Block(file, SaveBlock::kFlagsT), d.flagsT.bytes);
  PutIntegers(Block(file, SaveBlock::kInterpreterState), d.state);
  {
    std::span<uint8_t> backlog = Block(file, SaveBlock::kBacklog);
    for (int i = 0; i < kBacklogLines; ++i) {
      PutChars(backlog.subspan(i * kBacklogLineBytes, kBacklogLineBytes), d.backlog[i]);
    }
  }
  PutChars(Block(file, SaveBlock::kLineBuffer), d.lineBuffer);
  EncodeNames(Block(file, SaveBlock::kNameBlock), d.names);
  {
    std::span<uint8_t> strings = Block(file, SaveBlock::kStrings);
    for (int i = 0; i < VariableState::kNameCount; ++i) {
      PutFieldText(strings.subspan(i * kStringFieldBytes, kStringFieldBytes), d.strings[i]);
    }
  }
  PutGrid(Block(file, SaveBlock::kPageChars), d.chars);
  PutGrid(Block(file, SaveBlock::kPageColours), d.colours);
  const std::span<uint8_t> pages = Block(file, SaveBlock::kHistoryPages);
  const std::span<uint8_t> s23 = Block(file, SaveBlock::kHistoryS23);
  const std::span<uint8_t> centres = Block(file, SaveBlock::kHistoryCentres);
  const std::span<uint8_t> tops = Block(file, SaveBlock::kHistoryTops);
  const std::span<uint8_t> scenes = Block(file, SaveBlock::kHistoryScenes);
  const std::span<uint8_t> voices = Block(file, SaveBlock::kHistoryVoices);
  const std::span<uint8_t> novel = Block(file, SaveBlock::kHistoryNovel);
  constexpr size_t kPage = kPageLines * kPageColumns;
  constexpr size_t kColumnsBytes = kHistorySpriteColumns * 4;
  // The history is stored by field, not by slot: each field has its own block, and slot i takes
  // the i-th piece of it. In slot 2, the centre of column 1 lies 2 * kColumnsBytes + 4 bytes into
  // the centres block.
  for (int i = 0; i < kHistorySlots; ++i) {
    const PageSnapshot& h = d.history[i];
    PutGrid(pages.subspan(i * kPage, kPage), h.chars);
    PutInteger(s23, i, h.s23);
    for (int k = 0; k < kHistorySpriteColumns; ++k) {
      PutInteger(centres.subspan(i * kColumnsBytes, kColumnsBytes), k, h.spriteVars[k]);
      // spriteVars holds the centres in its first half and the tops in its second, so the top of
      // column k is at kHistorySpriteColumns + k.
      PutInteger(tops.subspan(i * kColumnsBytes, kColumnsBytes), k,
                 h.spriteVars[kHistorySpriteColumns + k]);
    }
    PutChars(scenes.subspan(i * kSceneDescriptorBytes, kSceneDescriptorBytes), h.scene);
    PutChars(voices.subspan(i * kVoiceListBytes, kVoiceListBytes), h.voices);
    PutInteger(novel, i, h.novel);
  }
  std::span<uint8_t> thumbnail = Block(file, SaveBlock::kThumbnail);
  // A thumbnail shorter than the block, even an empty one, leaves zeros behind it; a longer one is
  // cut.
  std::copy_n(d.thumbnail.begin(), std::min<size_t>(d.thumbnail.size(), thumbnail.size()),
              thumbnail.begin());
  return file;
}

Result<SaveData> ParseSaveFile(std::span<const uint8_t> file) {
  // The blocks are cut at fixed offsets and subspan requires them to lie inside the file, so the
  // exact size is tested before the first Block call.
  if (file.size() != kSaveFileBytes) {
    return Error{"the file is " + std::to_string(file.size()) + " bytes, not " +
                 std::to_string(kSaveFileBytes)};
  }
  SaveData d;
  d.header = FieldText(Block(file, SaveBlock::kHeader));
  d.comment = FieldText(Block(file, SaveBlock::kComment));
  GetBytes(Block(file, SaveBlock::kFlagsF), d.flagsF.bytes);
  GetBytes(Block(file, SaveBlock::kReservedBank), d.reservedBank);
  GetIntegers(Block(file, SaveBlock::kVariables), d.variables);
  GetIntegers(Block(file, SaveBlock::kSystemVariables), d.systemVariables);
  GetBytes(Block(file, SaveBlock::kReadMarks), d.readMarks.bytes);
  GetBytes(Block(file, SaveBlock::kFlagsT), d.flagsT.bytes);
  GetIntegers(Block(file, SaveBlock::kInterpreterState), d.state);
  {
    std::span<const uint8_t> backlog = Block(file, SaveBlock::kBacklog);
    for (int i = 0; i < kBacklogLines; ++i) {
      GetChars(backlog.subspan(i * kBacklogLineBytes, kBacklogLineBytes), d.backlog[i]);
    }
  }
  GetChars(Block(file, SaveBlock::kLineBuffer), d.lineBuffer);
  DecodeNames(Block(file, SaveBlock::kNameBlock), d.names);
  {
    std::span<const uint8_t> strings = Block(file, SaveBlock::kStrings);
    for (int i = 0; i < VariableState::kNameCount; ++i) {
      d.strings[i] = FieldText(strings.subspan(i * kStringFieldBytes, kStringFieldBytes));
    }
  }
  GetGrid(Block(file, SaveBlock::kPageChars), d.chars);
  GetGrid(Block(file, SaveBlock::kPageColours), d.colours);
  const std::span<const uint8_t> pages = Block(file, SaveBlock::kHistoryPages);
  const std::span<const uint8_t> s23 = Block(file, SaveBlock::kHistoryS23);
  const std::span<const uint8_t> centres = Block(file, SaveBlock::kHistoryCentres);
  const std::span<const uint8_t> tops = Block(file, SaveBlock::kHistoryTops);
  const std::span<const uint8_t> scenes = Block(file, SaveBlock::kHistoryScenes);
  const std::span<const uint8_t> voices = Block(file, SaveBlock::kHistoryVoices);
  const std::span<const uint8_t> novel = Block(file, SaveBlock::kHistoryNovel);
  constexpr size_t kPage = kPageLines * kPageColumns;
  constexpr size_t kColumnsBytes = kHistorySpriteColumns * 4;
  for (int i = 0; i < kHistorySlots; ++i) {
    PageSnapshot& h = d.history[i];
    GetGrid(pages.subspan(i * kPage, kPage), h.chars);
    h.s23 = GetInteger(s23, i);
    for (int k = 0; k < kHistorySpriteColumns; ++k) {
      h.spriteVars[k] = GetInteger(centres.subspan(i * kColumnsBytes, kColumnsBytes), k);
      h.spriteVars[kHistorySpriteColumns + k] =
          GetInteger(tops.subspan(i * kColumnsBytes, kColumnsBytes), k);
    }
    GetChars(scenes.subspan(i * kSceneDescriptorBytes, kSceneDescriptorBytes), h.scene);
    GetChars(voices.subspan(i * kVoiceListBytes, kVoiceListBytes), h.voices);
    h.novel = GetInteger(novel, i);
  }
  const std::span<const uint8_t> thumbnail = Block(file, SaveBlock::kThumbnail);
  d.thumbnail.assign(thumbnail.begin(), thumbnail.end());
  return d;
}

// The order matters: depth bounds the loop over the return positions, and size is the limit
// inside_script compares with, so both are tested before they are used. The first failed test
// gives the Error.
Status CheckSaveState(const SaveData& d) {
  const auto& s = d.state;
  auto value = [&](const char* what, int index) {
    return std::string(what) + " " + std::to_string(s[index]);
  };
  const int32_t depth = s[kStateCallDepth];
  if (depth < 0 || depth > CallStack::kCapacity) {
    return Error{value("call depth", kStateCallDepth) + " is outside 0-9"};
  }
  const int32_t size = s[kStateScriptSize];
  if (size < 0 || static_cast<uint32_t>(size) > kScriptBufferBytes) {
    return Error{value("script size", kStateScriptSize) + " does not fit a script buffer"};
  }
  // The end itself is allowed: with size 1000, position 1000 passes and 1001 fails.
  // CaptureSaveData clamps the line start and resume position to the same range, so a play at the
  // end of its script can be loaded.
  auto inside_script = [&](int index) { return s[index] >= 0 && s[index] <= size; };
  if (!inside_script(kStateLineStart)) {
    return Error{value("line start", kStateLineStart) + " is outside the script"};
  }
  if (!inside_script(kStateResume)) {
    return Error{value("resume position", kStateResume) + " is outside the script"};
  }
  // A return position may lie in another script than the one size describes, so its limit is the
  // buffer size. Entries from depth on belong to no active call and are not looked at.
  for (int i = 0; i < depth; ++i) {
    const int32_t pos = s[kStateReturnFirst + i];
    if (pos < 0 || static_cast<uint32_t>(pos) > kScriptBufferBytes) {
      return Error{value("return position", kStateReturnFirst + i) + " of call " +
                   std::to_string(i + 1) + " is outside any script"};
    }
  }
  const int32_t line_pos = s[kStateLinePos];
  // The upper limit is exclusive here, unlike that of the script positions, because the value must
  // index a byte of the line buffer. RestoreSaveData lowers it further to the length of the line.
  if (line_pos < 0 || static_cast<size_t>(line_pos) >= InterpreterState::kLineBufferSize) {
    return Error{value("line-buffer position", kStateLinePos) + " is outside the line buffer"};
  }
  if (!KnownMode(s[kStateMode])) return Error{value("engine mode", kStateMode) + " is unknown"};
  if (!KnownWaitKind(s[kStateWaitKind])) {
    return Error{value("wait kind", kStateWaitKind) + " is unknown"};
  }
  // ResumeLoadedPlay passes this name to LoadScript, and without a script the play cannot go on.
  if (d.names.loadedScript.empty()) return Error{"no script to resume is named"};
  return Ok{};
}

Result<SaveData> DecodeSaveFile(std::span<const uint8_t> bytes) {
  Result<SaveData> data = ParseSaveFile(bytes);
  if (!data) return data;
  if (Status checked = CheckSaveState(*data); !checked) return Error{checked.error()};
  return data;
}

}  // namespace qe
