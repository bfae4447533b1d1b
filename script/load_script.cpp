// Loading scripts by name from the script archives into the engine's script buffers.
#include <vector>

#include "shell/main.h"

namespace qe {

// The engine's side of a script load.
class EngineScriptLoadHooks : public ScriptLoadHooks {
 public:
  explicit EngineScriptLoadHooks(TForm1& engine) : engine_(engine) {}

  // The scene list arrives with the CG viewer; it unlocks the scene here.
  void MarkSceneVisited(const std::string&) override {}
  void CancelTextExpansion() override { engine_.interp.expansion.Cancel(); }
  std::optional<std::string> ReadScriptEntry(const std::string& upperName) override {
    std::vector<uint8_t> buffer(kScriptBufferSize);
    const int64_t size = qe::ReadScriptEntry(engine_.archives, upperName, buffer);
    if (size < 0) return std::nullopt;
    // The archive reader hands the script text back already restored; the store takes the
    // entry in its stored form.
    return NegateScriptBytes(
        std::string_view(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(size)));
  }
  // Recollection mode arrives later; it unlocks the entered scene here.
  void ScriptEntered(const std::string&) override {}
  void MainScriptLoaded() override {
    engine_.run.scriptRunning = 1;
    engine_.vars.S(10) = 0;
    engine_.interp.needLine = true;
  }

 private:
  TForm1& engine_;
};

int TForm1::LoadScript(const std::string& name, int target) {
  EngineScriptLoadHooks hooks(*this);
  return LoadScriptWithHooks(scripts, hooks, name, target);
}

}  // namespace qe
