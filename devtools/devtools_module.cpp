// The devtools folder's module: the developer error log's key of the state dump. The folder
// has no script commands.
#include "platform/cp932.h"
#include "shell/main.h"

namespace qe {

void TForm1::RegisterDevtoolsModule() {
  stateSections.Add({{"errors"}, [this](nlohmann::json& out) {
                       nlohmann::json errors = nlohmann::json::array();
                       for (const std::string& e : errorLog.errors)
                         errors.push_back(Cp932ToUtf8(e));
                       out["errors"] = errors;
                     }});
  RegisterScriptToolsModule();
}

}  // namespace qe
