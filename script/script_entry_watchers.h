// Who hears that a script was entered: LoadScript found it and is loading it. The screens that
// unlock their scenes by the scripts the player has seen (recollection mode) add themselves
// once; the script store knows nothing of them.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qe {

class ScriptEntryWatchers {
 public:
  using Watcher = std::function<void(const std::string& upperName)>;
  void Add(Watcher watcher) { watchers_.push_back(std::move(watcher)); }
  void ScriptEntered(const std::string& upperName) const {
    for (const Watcher& w : watchers_) w(upperName);
  }

 private:
  std::vector<Watcher> watchers_;
};

}  // namespace qe
