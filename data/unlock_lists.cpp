/*
 * Keeps each list in order of entry beside a hash index from name to number, so lookups need no
 * scan.
 */
#include "data/unlock_lists.h"

#include <utility>

namespace qe {

void UnlockLists::Clear() {
  *this = UnlockLists();
}

void UnlockLists::AddCg(std::string name) {
  // Runs before push_back, while the size is still the new entry's index. For A, B, A the index
  // keeps A at 0, though the list grows to 3.
  cgIndex_.try_emplace(name, static_cast<int>(cgNames_.size()));
  cgNames_.push_back(std::move(name));
}

void UnlockLists::AddScene(SceneUnlock scene) {
  sceneFlag_.try_emplace(scene.script, scene.flag);
  scenes_.push_back(std::move(scene));
}

int UnlockLists::CgIndex(std::string_view upperName) const {
  const auto found = cgIndex_.find(std::string(upperName));
  return found == cgIndex_.end() ? -1 : found->second;
}

int UnlockLists::SceneFlag(std::string_view upperName) const {
  const auto found = sceneFlag_.find(std::string(upperName));
  return found == sceneFlag_.end() ? -1 : found->second;
}

}  // namespace qe
