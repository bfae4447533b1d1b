// Loading a script by name from the script archives into one of the two buffers.
#include "data/archive_file.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

class EngineScriptHooks : public ScriptLoadHooks {
 public:
  EngineScriptHooks(TForm1& engine, const GameFiles& files) : engine_(engine), files_(files) {}

  // A listed scene is unlocked when its script is loaded, whether or not it exists.
  void MarkSceneVisited(const std::string& upperName) override {
    const int flag = engine_.unlocks.SceneFlag(upperName);
    if (flag >= 0) engine_.vars.flagsE.Set(flag);
  }
  void ScriptEntered(const std::string& upperName) override {
    engine_.scriptEntryWatchers.ScriptEntered(upperName);
  }

  void CancelTextExpansion() override { engine_.interp.expansion.Cancel(); }

  std::optional<std::string> ReadScriptEntry(const std::string& upperName) override {
    // A script the developer's editor saved this run is read from its source.
    if (std::optional<std::string> saved = engine_.ReadSavedScriptSource(upperName)) return saved;
    EntryRef ref = FindEntry(engine_.archives, ArchiveFamily::kScript, upperName);
    if (!ref) return std::nullopt;
    Result<std::vector<uint8_t>> bytes = ReadEntry(files_, *ref.archive, ref.index);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }

  void MainScriptLoaded() override {
    engine_.run.scriptRunning = 1;
    engine_.vars.S(sysvar::kBacktoLine) = 0;
    engine_.interp.needLine = true;
  }

 private:
  TForm1& engine_;
  const GameFiles& files_;
};

}  // namespace

int TForm1::LoadScript(const std::string& name, int target) {
  EngineScriptHooks hooks(*this, platform_.files);
  return LoadScriptWithHooks(scripts, hooks, name, target);
}

}  // namespace qe
