// qe save show FILE: a save slot file as JSON, and what is wrong with a damaged one.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/cp932.h"
#include "platform/file_io.h"
#include "save/save_file.h"
#include "text/message_page.h"
#include "tools/qe/commands.h"

namespace qe {

namespace {

// A slot file is never larger than this; a larger file is not read whole.
constexpr uint64_t kReadLimit = uint64_t{1} << 20;

// Lists the numbers of the bits that are set instead of the whole bank, so an empty bank gives an
// empty array.
template <typename Bank>
nlohmann::json SetBits(const Bank& bank) {
  nlohmann::json bits = nlohmann::json::array();
  for (int n : bank.SetBits()) bits.push_back(n);
  return bits;
}

// Runs before the state is checked, so it must cope with values from a damaged file. Text is
// converted from CP932 because the JSON library refuses to print strings that are not valid UTF-8.
// Objects print their keys in alphabetical order, so the order of the assignments does not show in
// the output.
nlohmann::json Describe(const SaveData& d) {
  const auto& s = d.state;
  nlohmann::json out;
  out["header"] = Cp932ToUtf8(d.header);
  out["comment"] = Cp932ToUtf8(d.comment);
  nlohmann::json stack = nlohmann::json::array();
  // The stored depth may be out of range, and the loop indexes fixed-size storage with it. A depth
  // of -3 lists no entries, while `callDepth` below still shows the -3 that was read.
  const int depth = std::clamp(s[kStateCallDepth], 0, CallStack::kCapacity);
  for (int i = 0; i < depth; ++i) {
    // A call's script name and its return position are kept in two separate places under the same
    // index.
    stack.push_back(
        {{"name", Cp932ToUtf8(d.names.callScripts[i])}, {"pos", s[kStateReturnFirst + i]}});
  }
  out["script"] = {{"current", Cp932ToUtf8(d.names.currentScript)},
                   {"loaded", Cp932ToUtf8(d.names.loadedScript)},
                   {"size", s[kStateScriptSize]},
                   {"lineStart", s[kStateLineStart]},
                   {"resume", s[kStateResume]},
                   {"linePos", s[kStateLinePos]},
                   {"callDepth", s[kStateCallDepth]},
                   {"callStack", stack}};
  out["state"] = {
      {"mode", s[kStateMode]},           {"waitKind", s[kStateWaitKind]},
      {"waitTicks", s[kStateTimedWait]}, {"running", s[kStateRunning]},
      {"needLine", s[kStateNeedLine]},   {"windowOpen", s[kStateWindowOpen]},
      {"novel", s[kStateNovel]},         {"pageHistoryCounter", s[kStateHistoryCounter]}};
  nlohmann::json variables = nlohmann::json::object();
  char name[24];
  for (size_t i = 0; i < d.variables.size(); ++i) {
    // Zero values are left out to keep the output short, so a variable that is not listed is 0.
    // Index 7 is named V007, and an index above 999 simply takes more digits.
    if (d.variables[i] == 0) continue;
    std::snprintf(name, sizeof name, "V%03zu", i);
    variables[name] = d.variables[i];
  }
  for (size_t i = 0; i < d.systemVariables.size(); ++i) {
    if (d.systemVariables[i] == 0) continue;
    std::snprintf(name, sizeof name, "S%03zu", i);
    variables[name] = d.systemVariables[i];
  }
  out["variables"] = variables;
  out["flags"] = {
      {"F", SetBits(d.flagsF)}, {"T", SetBits(d.flagsT)}, {"readMarks", SetBits(d.readMarks)}};
  nlohmann::json strings = nlohmann::json::array();
  // Empty strings are kept, so the position in the array is the string's index.
  for (const std::string& text : d.strings) strings.push_back(Cp932ToUtf8(text));
  out["names"] = strings;
  out["layers"] = {{"background", Cp932ToUtf8(d.names.background)},
                   {"layout", Cp932ToUtf8(d.names.layout)},
                   {"overlay", Cp932ToUtf8(d.names.overlay)}};
  out["sound"] = {{"loopEffect", Cp932ToUtf8(d.names.loopEffect)},
                  {"lastVoice", Cp932ToUtf8(d.names.lastVoice)}};
  out["speaker"] = Cp932ToUtf8(d.names.speaker);
  nlohmann::json page = nlohmann::json::array();
  // The page is stored as characters; the helper turns them into lines of CP932 text, which are
  // converted one by one.
  for (const std::string& line : PageTextLines(d.chars)) page.push_back(Cp932ToUtf8(line));
  out["page"] = page;
  return out;
}

}  // namespace

void AddSaveCommand(CLI::App& app) {
  auto* save = app.add_subcommand("save", "Inspect save slot files");
  save->require_subcommand(1);
  auto* show = save->add_subcommand(
      "show", "Print a save slot file as JSON; a damaged one is told with its problem");
  auto file = std::make_shared<std::string>();
  show->add_option("FILE", *file, "save slot file (save/saveNN.dat)")->required();
  // Damage is handled at two levels. A file that cannot be parsed gives a message and no JSON. One
  // that parses but fails the state check is still printed, with the reason under `problem`, so
  // its contents can be looked at. Both end with exit code 1.
  show->callback([file] {
    Result<std::string> bytes = ReadWholeFile(*file, kReadLimit);
    if (!bytes) {
      std::cerr << "qe save show: " << bytes.error() << '\n';
      throw CLI::RuntimeError(1);
    }
    // The span views the memory of `bytes`, which stays in scope until the callback ends.
    const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes->data()),
                                        bytes->size());
    Result<SaveData> data = ParseSaveFile(span);
    if (!data) {
      std::cerr << "qe save show: " << *file << ": " << data.error() << '\n';
      throw CLI::RuntimeError(1);
    }
    nlohmann::json out = Describe(*data);
    const Status checked = CheckSaveState(*data);
    if (!checked) out["problem"] = checked.error();
    std::cout << out.dump(2) << '\n';
    // Tested again after printing, so the JSON comes out before the command fails; the reason is
    // repeated on standard error for callers that discard the output.
    if (!checked) {
      std::cerr << "qe save show: " << *file << ": " << checked.error() << '\n';
      throw CLI::RuntimeError(1);
    }
  });
}

}  // namespace qe
