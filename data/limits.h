// Sizes that game data, the engine, saves and the authoring tools must agree on. Each has its
// home here and nowhere else.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qe {

// A script buffer: the largest script (with the NUL ending its last line) that can be loaded.
constexpr uint32_t kScriptBufferBytes = 262144;
// The longest script name a save or a call can record.
constexpr size_t kScriptNameMaxBytes = 29;
// A name variable, a player name or a save caption.
constexpr size_t kNameMaxBytes = 63;
// The layer names a save records: a background or overlay name, and the sprite layout text.
constexpr size_t kLayerNameMaxBytes = 29;
constexpr size_t kLayoutTextMaxBytes = 59;

}  // namespace qe
