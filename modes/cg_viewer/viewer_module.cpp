// The CG viewer's module: the commands "viewer" and "cgfull", the unlock lists built at
// start-up and their part of the state dump.
#include <utility>

#include "modes/cg_viewer/view_definition.h"
#include "platform/cp932.h"
#include "shell/main.h"

namespace qe {

void TForm1::RegisterCgViewerModule() {
  commands.Register(Command::kViewer, [this](const CommandCall& call) {
    EndAutoAndSkip(true);
    OpenView(call.argument);
    return 1;
  });
  commands.Register(Command::kCgfull, [this](const CommandCall&) {
    // The position of a name in the list is its number in `cgSeen`, so the list's order decides
    // which flag belongs to which CG. With an empty list nothing is set.
    for (size_t i = 0; i < unlocks.cgNames().size(); ++i) vars.cgSeen.Set(static_cast<int>(i));
    return 1;
  });
  // The names are kept in CP932 while JSON text has to be UTF-8, so they are converted on the way
  // out.
  stateSections.Add({{"unlockLists"}, [this](nlohmann::json& out) {
                       nlohmann::json cgs = nlohmann::json::array();
                       for (const std::string& name : unlocks.cgNames())
                         cgs.push_back(Cp932ToUtf8(name));
                       nlohmann::json scenes = nlohmann::json::array();
                       for (const SceneUnlock& s : unlocks.scenes()) {
                         scenes.push_back({{"script", Cp932ToUtf8(s.script)}, {"flag", s.flag}});
                       }
                       out["unlockLists"] = {{"cgNames", cgs}, {"scenes", scenes}};
                     }});
}

void TForm1::BuildUnlockLists() {
  // Cleared before the load, so that the early return below leaves empty lists and not those of an
  // earlier call.
  unlocks.Clear();
  if (!LoadScript("view", kAuxScript)) return;  // a game without galleries
  UnlockListsRead read = ReadUnlockLists(scripts.aux.Loaded());
  unlocks = std::move(read.lists);
  // Problems are only logged; the lists that came with them are already in use.
  for (const std::string& problem : read.problems) errorLog.Add(problem);
}

}  // namespace qe
