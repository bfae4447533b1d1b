// Input as the hosts deliver it to the engine: scene-view coordinates (0..799, 0..599) and
// key codes with the values of the classic desktop virtual-key set, which the game's input
// rules are written in.
#pragma once

namespace qe {

enum class MouseButton { kLeft, kRight, kMiddle };

namespace key {
constexpr int kBack = 0x08;
constexpr int kTab = 0x09;
constexpr int kReturn = 0x0D;
constexpr int kShift = 0x10;
constexpr int kControl = 0x11;
constexpr int kEscape = 0x1B;
constexpr int kSpace = 0x20;
constexpr int kPageUp = 0x21;
constexpr int kPageDown = 0x22;
constexpr int kEnd = 0x23;
constexpr int kHome = 0x24;
constexpr int kLeft = 0x25;
constexpr int kUp = 0x26;
constexpr int kRight = 0x27;
constexpr int kDown = 0x28;
constexpr int kDelete = 0x2E;
constexpr int kF1 = 0x70;  // F1..F12 are consecutive
// Letters and digits use their upper-case ASCII code.
}  // namespace key

// Maps a key name of the event script and the docs ("Return", "Escape", "F5", "A", "7", ...)
// to its code; returns -1 for an unknown name.
int KeyCodeFromName(const char* name);

}  // namespace qe
