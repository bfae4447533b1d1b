// The golden gate: the event scripts of tests/golden/ played over its game (the demo as it was
// when they were recorded, tests/golden/game/) through
// `qe run`, every state dump and picture they write reduced to short hashes and compared with
// the run recorded in tests/golden/expected/NAME.json. A dump is recorded as one hash per
// top-level key, so a later key added to the dump leaves the recorded runs valid; a picture as
// one hash of its size and decoded pixels. QE_GOLDEN_UPDATE=1 records the runs instead (see
// tests/golden/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(QE_SOURCE_DIR) / "tests" / "golden";
// Where the outputs of a run that does not match are kept for a look.
const fs::path kActualDir = fs::path(QE_BINARY_DIR) / "golden-actual";
// The longest part of a differing value the failure message prints.
constexpr size_t kShownValue = 400;
// The most differing outputs one failure lists.
constexpr int kListedOutputs = 8;

// 64-bit FNV-1a.
class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * kPrime;
  }
  void Add32(uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      hash_ = (hash_ ^ ((v >> (8 * i)) & 0xFF)) * kPrime;
    }
  }
  std::string Hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 0; i < 16; ++i) out[15 - i] = kDigits[(hash_ >> (4 * i)) & 0xF];
    return out;
  }

 private:
  static constexpr uint64_t kPrime = 0x100000001B3ull;
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::string HashText(std::string_view text) {
  Fnv1a h;
  h.Add(text);
  return h.Hex();
}

bool UpdateRequested() {
  const char* update = std::getenv("QE_GOLDEN_UPDATE");
  return update != nullptr && std::string_view(update) == "1";
}

// The names of the scripts tests/golden/NAME.events, sorted.
std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(kGoldenDir)) {
    if (e.path().extension() == ".events") names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// One file a script writes: a state dump (`state NAME`) or a picture (`frame` or `shot`).
struct Output {
  bool state = false;
  std::string name;
};

// A script with its output lines pointed into the run's folder.
struct Prepared {
  std::string events;
  std::vector<Output> outputs;
  std::string error;  // a line the gate cannot take, with its number
};

Prepared Prepare(const std::string& script, const fs::path& out) {
  Prepared p;
  std::set<std::string> names;
  size_t start = 0;
  int number = 0;
  while (start < script.size()) {
    size_t end = script.find('\n', start);
    if (end == std::string::npos) end = script.size();
    std::string line = script.substr(start, end - start);
    start = end + 1;
    ++number;
    const size_t space = line.find(' ');
    const std::string command = line.substr(0, space);
    if (command == "state" || command == "frame" || command == "shot") {
      const std::string name = space == std::string::npos ? "" : line.substr(space + 1);
      if (name.empty() || name.find('/') != std::string::npos || !names.insert(name).second) {
        p.error = "line " + std::to_string(number) + ": `" + command +
                  "` needs a file name of its own, without a folder";
        return p;
      }
      p.outputs.push_back({command == "state", name});
      line = command + " " + (out / name).string();
    }
    p.events += line + "\n";
  }
  return p;
}

// What a run wrote: for each output in order its hashes (the recorded form) and, for a state,
// the dump itself for the failure message.
struct Played {
  nlohmann::json hashes = nlohmann::json::array();
  std::vector<nlohmann::json> dumps;
  std::string error;
};

// Reduces a dump to one hash per key, over the key's value as compact JSON.
nlohmann::json HashDump(const nlohmann::json& dump) {
  nlohmann::json keys = nlohmann::json::object();
  for (const auto& [key, value] : dump.items()) keys[key] = HashText(value.dump());
  return keys;
}

// The run's own folders never belong in a dump: should a value ever embed one, it is replaced
// by a fixed word so that the hash does not vary from run to run.
std::string Normalised(std::string text, const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
      text.replace(at, folder.size(), "<run folder>");
    }
  }
  return text;
}

Played Play(const std::string& name, const fs::path& keep = {}) {
  Played played;
  TempDir out, settings, saves;
  const fs::path ini = kGoldenDir / (name + ".ini");
  if (fs::exists(ini)) {
    // The demo keeps its settings under MAKER_REG "Software\qengine\Demo".
    TempDir::WriteTo(settings.path() / "Software/qengine/Demo.ini", ReadFile(ini));
  }
  const Prepared script = Prepare(ReadFile(kGoldenDir / (name + ".events")), out.path());
  if (!script.error.empty()) {
    played.error = name + ".events " + script.error;
    return played;
  }
  const std::string events = out.Write("run.events", script.events);
  const int code =
      RunProgram({QE_TOOL, "run", std::string(QE_BINARY_DIR) + "/golden-game", "--events", events,
                  "--settings", settings.str(), "--saves", saves.str()},
                 std::chrono::seconds(120));
  if (code != 0) {
    played.error = "qe run exited with " + std::to_string(code);
    return played;
  }
  const std::vector<std::string> folders = {out.str(), settings.str(), saves.str()};
  for (const Output& o : script.outputs) {
    const std::string bytes = ReadFile(out.path() / o.name);
    if (o.state) {
      nlohmann::json dump = nlohmann::json::parse(Normalised(bytes, folders), nullptr, false);
      if (!dump.is_object()) {
        played.error = o.name + " is not a JSON object";
        return played;
      }
      played.hashes.push_back({{"state", o.name}, {"keys", HashDump(dump)}});
      played.dumps.push_back(std::move(dump));
      continue;
    }
    Result<BgrPicture> picture =
        ReadPng(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!picture) {
      played.error = o.name + ": " + picture.error();
      return played;
    }
    Fnv1a h;
    h.Add32(static_cast<uint32_t>(picture->width));
    h.Add32(static_cast<uint32_t>(picture->height));
    h.Add(std::string_view(reinterpret_cast<const char*>(picture->pixels.data()),
                           picture->pixels.size()));
    played.hashes.push_back({{"picture", o.name}, {"pixels", h.Hex()}});
    played.dumps.emplace_back();
  }
  if (!keep.empty()) {
    fs::remove_all(keep);
    fs::create_directories(keep);
    fs::copy(out.path(), keep, fs::copy_options::recursive);
  }
  return played;
}

std::string Shown(const nlohmann::json& value) {
  std::string text = value.dump();
  if (text.size() > kShownValue) text = text.substr(0, kShownValue) + "...";
  return text;
}

// What differs between the recorded outputs and a run's, one entry per differing output.
std::vector<std::string> Differences(const nlohmann::json& expected, const Played& actual) {
  std::vector<std::string> found;
  const nlohmann::json& got = actual.hashes;
  if (expected.size() != got.size()) {
    found.push_back("the run wrote " + std::to_string(got.size()) + " outputs, the recorded run " +
                    std::to_string(expected.size()));
  }
  int states = 0, pictures = 0;
  for (size_t i = 0; i < std::min(expected.size(), got.size()); ++i) {
    const nlohmann::json& want = expected[i];
    const nlohmann::json& have = got[i];
    const bool state = have.contains("state");
    const std::string label = "output " + std::to_string(i) + ", " +
                              (state ? "state dump " + std::to_string(states++)
                                     : "picture " + std::to_string(pictures++)) +
                              " (" + (state ? have["state"] : have["picture"]).get<std::string>() +
                              ")";
    if (want.contains("picture")) {
      if (!have.contains("picture") || want["picture"] != have["picture"]) {
        found.push_back(label + ": the recorded run has picture " + want["picture"].dump() +
                        " here");
      } else if (want["pixels"] != have["pixels"]) {
        found.push_back(label + ": pixels differ (hash " + want["pixels"].get<std::string>() +
                        " recorded, " + have["pixels"].get<std::string>() + " now)");
      }
      continue;
    }
    if (!have.contains("state") || want["state"] != have["state"]) {
      found.push_back(label + ": the recorded run has state dump " + want["state"].dump() +
                      " here");
      continue;
    }
    std::string keys, values;
    for (const auto& [key, hash] : want["keys"].items()) {
      const nlohmann::json& dump = actual.dumps[i];
      if (!dump.contains(key)) {
        keys += " " + key;
        values += "\n    " + key + ": missing from the dump";
      } else if (have["keys"][key] != hash) {
        keys += " " + key;
        values += "\n    " + key + " = " + Shown(dump[key]);
      }
    }
    if (!keys.empty()) found.push_back(label + ": keys differ:" + keys + values);
  }
  return found;
}

std::string Listed(const std::vector<std::string>& differences) {
  std::string text;
  for (size_t i = 0; i < differences.size() && i < kListedOutputs; ++i) {
    text += "\n  " + differences[i];
  }
  if (differences.size() > kListedOutputs) {
    text += "\n  ... and " + std::to_string(differences.size() - kListedOutputs) + " more";
  }
  return text;
}

fs::path ExpectedFile(const std::string& name) {
  return kGoldenDir / "expected" / (name + ".json");
}

// Plays the script twice and, when both runs agree, writes what they wrote as the recorded run.
void Record(const std::string& name) {
  const Played first = Play(name);
  ASSERT_TRUE(first.error.empty()) << name << ": " << first.error;
  const Played second = Play(name);
  ASSERT_TRUE(second.error.empty()) << name << ": " << second.error;
  const std::vector<std::string> differences = Differences(first.hashes, second);
  ASSERT_TRUE(differences.empty())
      << name << ": two runs of the script differ, nothing written:" << Listed(differences);
  TempDir::WriteTo(ExpectedFile(name), first.hashes.dump(1) + "\n");
  // A recording run never passes: the gate has compared nothing.
  ADD_FAILURE() << "QE_GOLDEN_UPDATE=1: wrote " << ExpectedFile(name).string()
                << " and compared nothing; run again without it to compare";
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, TheScriptReproducesTheRecordedRun) {
  const std::string name = GetParam();
  if (UpdateRequested()) {
    Record(name);
    return;
  }
  const std::string recorded = ReadFile(ExpectedFile(name));
  ASSERT_FALSE(recorded.empty()) << ExpectedFile(name).string()
                                 << " is missing: record it with QE_GOLDEN_UPDATE=1";
  const nlohmann::json expected = nlohmann::json::parse(recorded, nullptr, false);
  ASSERT_TRUE(expected.is_array()) << ExpectedFile(name).string() << " is not a recorded run";
  const fs::path keep = kActualDir / name;
  const Played played = Play(name, keep);
  ASSERT_TRUE(played.error.empty()) << name << ": " << played.error;
  const std::vector<std::string> differences = Differences(expected, played);
  if (differences.empty()) {
    fs::remove_all(keep);
    return;
  }
  ADD_FAILURE() << name << ".events no longer gives the recorded run (its outputs are kept in "
                << keep.string() << "):" << Listed(differences);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Golden, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace qe::testing
