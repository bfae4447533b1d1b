// Plays the demo game, packed by the build, through `qe run`: at every stop the state (and,
// when asked, the display frame) is written, then a click goes on.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace qe::testing {

// More stops than the demo has: clicks past its end, on the title screen, change nothing.
constexpr int kDemoStops = 160;

// The dumps' bytes in order (empty when the run failed); files go into `out`. `env` (NAME=value)
// and `args` go to qe; with `frames` each stop's display frame is written as sN.png.
std::vector<std::string> PlayDemo(const TempDir& out, const std::vector<std::string>& env,
                                  const std::vector<std::string>& args = {}, bool frames = false);
std::vector<nlohmann::json> ParseStops(const std::vector<std::string>& dumps);

// The player's settings under a folder the test owns, as XDG_CONFIG_HOME for qe.
std::vector<std::string> ConfigEnv(const TempDir& config);

// From the story to the title ("終了", "タイトルへ戻る", "はい") and on through the scene menu
// to its second list (その他の機能), as a player gets there; ends with a `state`.
extern const std::string kToTheExtrasList;
// The same, on to the third list (その他の機能, then 設定とムービー); ends with a `state`.
extern const std::string kToThePlayerList;

// The events that take the choice entry at `at` ("X Y"): the pointer moved there, a click, and
// the run on to the next stop.
std::string ChooseAt(const std::string& at);

// The centre of a choice entry's plate in a state dump, as "X Y" for a click.
std::string EntryCentre(const nlohmann::json& entry);
// The centre of the choice entry captioned `text` in a state dump, as "X Y"; empty when there
// is none.
std::string EntryAt(const nlohmann::json& state, const std::string& text);

bool Contains(const nlohmann::json& lines, const std::string& text);
// The index of the first stop whose page shows `text`, or -1.
int StopShowing(const std::vector<nlohmann::json>& stops, const std::string& text);

}  // namespace qe::testing
