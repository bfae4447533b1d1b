#include "tests/e2e/demo_play.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/process.h"

namespace qe::testing {

std::vector<std::string> PlayDemo(const TempDir& out, const std::vector<std::string>& env,
                                  const std::vector<std::string>& args, bool frames) {
  std::string events;
  for (int i = 0; i < kDemoStops; ++i) {
    const std::string stem = (out.path() / ("s" + std::to_string(i))).string();
    // The point ends a text stop and lies on a plate of every choice list: the first of two,
    // the second of three. On the title screen it is on no button. The pause lets the guard
    // against a double click pass, which a list shown right after a stop is still under.
    if (i > 0) events += "run 150\nclick 400 200\n";
    events += "until-stop 2000\nstate " + stem + ".json\n";
    if (frames) events += "frame " + stem + ".png\n";
  }
  const std::string script = out.Write("demo.events", events);
  std::vector<std::string> argv = {QE_TOOL, "run", std::string(QE_BINARY_DIR) + "/demo", "--events",
                                   script};
  argv.insert(argv.end(), args.begin(), args.end());
  int code = RunProgram(argv, std::chrono::seconds(120), env);
  EXPECT_EQ(code, 0);
  std::vector<std::string> dumps;
  if (code != 0) return dumps;
  for (int i = 0; i < kDemoStops; ++i) {
    dumps.push_back(ReadFile(out.path() / ("s" + std::to_string(i) + ".json")));
  }
  return dumps;
}

std::vector<nlohmann::json> ParseStops(const std::vector<std::string>& dumps) {
  std::vector<nlohmann::json> stops;
  for (const std::string& dump : dumps) stops.push_back(nlohmann::json::parse(dump));
  return stops;
}

namespace {

// Out of the story to the title ("終了", "タイトルへ戻る", "はい") and into the scene menu.
constexpr const char* kToTheSceneMenu =
    "until-stop 3000\ntoolbar quit\nrun 100\nmenu タイトルへ戻る\nrun 200\n"
    "move 320 205\nclick 320 205\nuntil-stop 3000\n"
    "move 400 395\nrun 100\nclick 400 395\n";
// The sixth of a list's seven entries, where each list keeps the way on to the next.
constexpr const char* kSixthEntry =
    "until-stop 3000\nrun 150\nmove 400 334\nrun 100\nclick 400 334\n";
constexpr const char* kStateAtTheList = "until-stop 3000\nrun 150\nstate\n";

}  // namespace

const std::string kToTheExtrasList =
    std::string(kToTheSceneMenu) + kSixthEntry /* その他の機能 */ + kStateAtTheList;
const std::string kToThePlayerList = std::string(kToTheSceneMenu) + kSixthEntry /* その他の機能 */ +
                                     kSixthEntry /* 設定とムービー */ + kStateAtTheList;

std::vector<std::string> ConfigEnv(const TempDir& config) {
  return {"XDG_CONFIG_HOME=" + config.str(), "HOME=" + config.str()};
}

std::string ChooseAt(const std::string& at) {
  return "move " + at + "\nrun 100\nclick " + at + "\nuntil-stop 3000\n";
}

std::string EntryCentre(const nlohmann::json& entry) {
  const nlohmann::json& r = entry["rect"];
  return std::to_string((r[0].get<int>() + r[2].get<int>()) / 2) + " " +
         std::to_string((r[1].get<int>() + r[3].get<int>()) / 2);
}

std::string EntryAt(const nlohmann::json& state, const std::string& text) {
  for (const nlohmann::json& e : state["choice"]["entries"]) {
    if (e["text"] == text) return EntryCentre(e);
  }
  return {};
}

bool Contains(const nlohmann::json& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const nlohmann::json& line) {
    return line.get<std::string>().find(text) != std::string::npos;
  });
}

int StopShowing(const std::vector<nlohmann::json>& stops, const std::string& text) {
  for (size_t i = 0; i < stops.size(); ++i) {
    if (Contains(stops[i]["page"]["lines"], text)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace qe::testing
