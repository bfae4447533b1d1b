// The gallery's unlock lists, built at start-up from the definition entry "view": which
// picture names count as gallery CGs (a CG's seen bit is its index in the list, the first
// occurrence when a name is listed twice) and which scripts count as replayable scenes, with
// the E flag each one unlocks. The image commands and LoadScript record unlocks with them.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qe {

struct SceneUnlock {
  std::string script;  // upper-cased
  int flag = 0;
};

class UnlockLists {
 public:
  void Clear();
  // Appends an upper-cased CG name; its seen bit is its index.
  void AddCg(std::string name);
  void AddScene(SceneUnlock scene);

  // The seen bit of an upper-cased picture name, or -1 when it is not a gallery CG.
  int CgIndex(std::string_view upperName) const;
  // The E flag an upper-cased script name unlocks, or -1 when it is not a listed scene.
  int SceneFlag(std::string_view upperName) const;

  const std::vector<std::string>& cgNames() const { return cgNames_; }
  const std::vector<SceneUnlock>& scenes() const { return scenes_; }
  // The number of entries of the view "VIEW_1"; "2_VIEW_1" numbers its entries after them.
  int view1EntryCount() const { return static_cast<int>(cgNames_.size()); }

 private:
  std::vector<std::string> cgNames_;
  std::vector<SceneUnlock> scenes_;
  std::unordered_map<std::string, int> cgIndex_;
  std::unordered_map<std::string, int> sceneFlag_;
};

}  // namespace qe
