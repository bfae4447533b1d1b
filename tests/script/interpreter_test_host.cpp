/*
 * Lets interpreter tests load scripts from memory. AddScript packs lines into bytes under an
 * upper-cased name, and LoadMainScript runs the store's loader with hooks that read that map.
 */
#include "interpreter_test_host.h"

#include "platform/cp932_text.h"

namespace qe::testing {
namespace {

// The store's loader with the entries of the host's script map.
class MapHooks : public ScriptLoadHooks {
 public:
  // Keeps only a reference, so the map must outlive the hooks.
  explicit MapHooks(const std::map<std::string, std::string>& scripts) : scripts_(scripts) {}
  void MarkSceneVisited(const std::string&) override {}
  void CancelTextExpansion() override {}
  std::optional<std::string> ReadScriptEntry(const std::string& upperName) override {
    const auto it = scripts_.find(upperName);
    if (it == scripts_.end()) return std::nullopt;
    // The map holds plain bytes; they are negated only on the way to the loader.
    return NegateScriptBytes(it->second);
  }
  void ScriptEntered(const std::string&) override {}
  void MainScriptLoaded() override {}

 private:
  const std::map<std::string, std::string>& scripts_;
};

}  // namespace

std::string ScriptBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    // Every line ends in NUL, so it takes its length plus one in script positions.
    bytes.push_back('\0');
  }
  return bytes;
}

void RecordingHost::AddScript(const std::string& name, const std::vector<std::string>& lines) {
  scripts[UpperSjis(name)] = ScriptBytes(lines);
}

bool RecordingHost::LoadMainScript(std::string_view name) {
  // Recorded before loading, so a failed load appears too.
  events.push_back("load " + std::string(name));
  MapHooks hooks(scripts);
  return LoadScriptWithHooks(store_, hooks, std::string(name), kMainScript) == 1;
}

}  // namespace qe::testing
