// The developer panel's script tools on the engine's side: the script editor and the script
// selector are shown modally while the interpreter is suspended, and what they return decides
// where the script goes on.
#include "devtools/script_editor.h"
#include "devtools/script_selector.h"
#include "devtools/script_source_scan.h"
#include "devtools/script_source_text.h"
#include "platform/cp932.h"
#include "platform/file_io.h"
#include "shell/main.h"
#include "text/message_page.h"

namespace qe {

void TForm1::OpenScriptEditor() {
  run.scriptRunning = 0;
  const int32_t given = scripts.main.pos;
  const int32_t returned = RunScriptEditor(given);
  if (returned != given) {
    ClearPageText(page);
    interp.needLine = true;
    scripts.main.pos = returned;
    // The script goes on at once from there: a click hold it stood at is over.
    run.sleepTicks = 0;
  }
  run.scriptRunning = 1;
}

void TForm1::OpenScriptSelector() {
  const std::string chosen = RunScriptSelector();
  if (chosen.empty()) return;
  interp.calls.Clear();
  scripts.currentName = chosen;
  LoadScript(chosen, kMainScript);
  ResetInterpreterWait();
  // The chosen script runs at once: a click hold the old one stood at is over.
  run.sleepTicks = 0;
  run.scriptRunning = 1;
}

void TForm1::RegisterScriptToolsModule() {
  stateSections.Add({{"selector"}, [this](nlohmann::json& out) {
                       nlohmann::json names = nlohmann::json::array();
                       for (const std::string& n : scriptTools.selectorNames)
                         names.push_back(Cp932ToUtf8(n));
                       out["selector"] = {{"names", names}};
                     }});
}

std::string TForm1::RunScriptSelector() {
  if (platform_.scriptSelector == nullptr) return {};
  // The names of the main script archive's index.
  std::vector<std::string> names;
  const ArchiveIndex& archive = archives.scripts[0];
  for (size_t i = 0; i < archive.count(); ++i) names.emplace_back(archive.name(i));
  ScriptSelector selector(std::move(names), scriptTools.selectorMask);
  platform_.scriptSelector->ShowModal(selector);
  scriptTools.selectorMask = selector.View().mask;
  scriptTools.selectorNames = selector.View().names;
  return selector.chosen();
}

int32_t TForm1::RunScriptEditor(int32_t given) {
  if (platform_.scriptEditor == nullptr) return given;
  ScriptEditor editor(*this, given);
  platform_.scriptEditor->ShowModal(editor);
  return editor.result();
}

std::optional<std::string> TForm1::ReadSavedScriptSource(const std::string& upperName) {
  auto saved = scriptTools.savedSources.find(upperName);
  if (saved == scriptTools.savedSources.end()) return std::nullopt;
  Result<std::string> bytes = ReadWholeFile(saved->second, kScriptBufferBytes * 2);
  Result<std::vector<std::string>> lines =
      bytes ? ReadSourceLines(*bytes, SourcesAreUtf8(scriptTools.sources.folder))
            : Result<std::vector<std::string>>(Error{bytes.error()});
  if (!lines) {
    errorLog.Add(Utf8ToPrintableCp932(saved->second + ": " + lines.error()));
    return std::nullopt;
  }
  return NegateScriptBytes(ScriptBytesOf(*lines));
}

}  // namespace qe
