// Slot contents for the tests: every block filled with bytes that differ from block to block
// and from place to place, and an interpreter state a play can resume from.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "save/save_file.h"

namespace qe::testing {

// A small generator, so every run fills the same bytes.
class Filler {
 public:
  explicit Filler(uint32_t seed) : state_(seed) {}
  // The state advances modulo 2^32 and the byte comes from bits 16 to 23, since the low bits of
  // such a generator repeat after short periods. With seed 1 the state becomes 0x41C67EA6, so the
  // first byte is 0xC6, 198.
  uint8_t Byte() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<uint8_t>(state_ >> 16);
  }
  int32_t Integer() {
    uint32_t v = 0;
    // The first byte drawn ends up most significant, and a set top bit gives a negative value.
    for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
    return static_cast<int32_t>(v);
  }
  // Printable ASCII of `n` bytes.
  std::string Text(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('A' + Byte() % 26);
    return s;
  }

 private:
  uint32_t state_;
};

// One generator feeds the whole slot, so the order of the statements decides the contents: adding,
// removing or moving a draw changes every value drawn after it.
inline std::unique_ptr<SaveData> SampleSaveData(uint32_t seed = 1) {
  Filler f(seed);
  auto d = std::make_unique<SaveData>();
  d->header = "2026/01/02 03:04:05  " + f.Text(40);
  d->comment = f.Text(30);
  for (auto& b : d->flagsF.bytes) b = f.Byte();
  for (auto& b : d->reservedBank) b = f.Byte();
  for (auto& v : d->variables) v = f.Integer();
  for (auto& v : d->systemVariables) v = f.Integer();
  for (auto& b : d->readMarks.bytes) b = f.Byte();
  for (auto& b : d->flagsT.bytes) b = f.Byte();
  // The state is set by hand instead of drawn: an arbitrary value could be a call depth or
  // position that no play can resume from.
  for (auto& v : d->state) v = 0;
  // The depth of 2 goes with the two return positions below and the two names in callScripts;
  // change them together.
  d->state[kStateCallDepth] = 2;
  d->state[kStateReturnFirst] = 40;
  d->state[kStateReturnFirst + 1] = 80;
  d->state[kStateScriptSize] = 1000;
  // The line start and the resume position both stay below the script size of 1000.
  d->state[kStateLineStart] = 500;
  d->state[kStateResume] = 520;
  d->state[kStateLinePos] = 7;
  d->state[kStateWaitKind] = 2;
  d->state[kStateRunning] = 1;
  d->state[kStateColumn] = 12;
  d->state[kStateLine] = 3;
  for (auto& line : d->backlog) {
    // The last byte of each line is not drawn and keeps what the new SaveData holds there.
    for (size_t i = 0; i + 1 < line.size(); ++i) line[i] = static_cast<char>('a' + f.Byte() % 26);
  }
  for (size_t i = 0; i + 1 < d->lineBuffer.size(); ++i) {
    d->lineBuffer[i] = static_cast<char>('a' + f.Byte() % 26);
  }
  SaveNames& n = d->names;
  n.callScripts[0] = f.Text(29);
  n.callScripts[1] = f.Text(12);
  n.currentScript = f.Text(29);
  n.loadedScript = f.Text(20);
  n.background = f.Text(29);
  n.layout = f.Text(59);
  n.overlay = f.Text(29);
  for (auto& b : n.reserved) b = f.Byte();
  n.loopEffect = f.Text(29);
  n.lastVoice = f.Text(29);
  n.speaker = f.Text(19);
  for (auto& s : d->strings) s = f.Text(63);
  for (auto& line : d->chars)
    for (auto& b : line) b = f.Byte();
  for (auto& line : d->colours)
    for (auto& b : line) b = f.Byte();
  for (PageSnapshot& h : d->history) {
    for (auto& line : h.chars)
      for (auto& b : line) b = f.Byte();
    for (auto& c : h.scene) c = static_cast<char>(f.Byte());
    for (auto& c : h.voices) c = static_cast<char>(f.Byte());
    h.s23 = f.Integer();
    h.novel = f.Integer();
    for (auto& v : h.spriteVars) v = f.Integer();
  }
  for (auto& b : d->thumbnail) b = f.Byte();
  return d;
}

}  // namespace qe::testing
