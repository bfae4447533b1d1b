// The devtools folder's module: the developer error log's key of the state dump, and the keys
// of the developer panel and the flag editor. The folder has no script commands.
#include "platform/cp932.h"
#include "shell/main.h"

namespace qe {

// Registers one writer for each key of the dump. The lambdas capture `this` and read the live
// state when they are called, not when they are registered, so the engine must outlive them. Texts
// are converted on the way out because JSON strings must be UTF-8 while the state holds CP932.
void TForm1::RegisterDevtoolsModule() {
  stateSections.Add({{"errors"}, [this](nlohmann::json& out) {
                       // Made an array explicitly, so that an empty log gives [] and not null.
                       nlohmann::json errors = nlohmann::json::array();
                       for (const std::string& e : errorLog.errors)
                         errors.push_back(Cp932ToUtf8(e));
                       out["errors"] = errors;
                     }});
  stateSections.Add(
      {{"panel"}, [this](nlohmann::json& out) {
         nlohmann::json watches = nlohmann::json::array();
         for (const DebugPanelState::Watch& w : debugPanel.watches) {
           // Each watch becomes an object, because a braced list of pairs that start with a string
           // is read as one.
           watches.push_back({{"name", Cp932ToUtf8(w.name)}, {"value", Cp932ToUtf8(w.value)}});
         }
         out["panel"] = {{"watches", watches},
                         {"editEnabled", debugPanel.editEnabled},
                         {"realtime", debugPanel.realtime},
                         {"trace", interp.traceMode},
                         {"message", Cp932ToUtf8(debugPanel.message)}};
       }});
  stateSections.Add({{"flagEditor"}, [this](nlohmann::json& out) {
                       // The key is null until the editor is first opened; after it closes, the
                       // object stays, with "shown" false.
                       if (!flagEditor.everShown) {
                         out["flagEditor"] = nullptr;
                         return;
                       }
                       out["flagEditor"] = {{"label", Cp932ToUtf8(flagEditor.label)},
                                            {"edit",
                                             {{"enabled", flagEditor.editEnabled},
                                              {"text", Cp932ToUtf8(flagEditor.editText)}}},
                                            {"shown", flagEditor.shown},
                                            {"view", std::string(1, flagEditor.view)},
                                            {"page", flagEditor.page},
                                            {"message", Cp932ToUtf8(flagEditor.message)}};
                     }});
  RegisterScriptToolsModule();
}

}  // namespace qe
