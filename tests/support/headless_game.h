// Runs a game folder in the headless host from an event script given as text, and gives the
// state dumps back as JSON.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {

struct HeadlessRun {
  int exitCode = 0;
  // Every `state` the script wrote, in order.
  std::vector<nlohmann::json> states;
};

// Runs `script` (event-script text; `state` lines may name any file, the dumps are collected)
// on the game in `game_dir`. The player's settings are read from and written to
// `settings_dir`, or to an empty folder of this run alone when none is named.
HeadlessRun RunHeadless(const std::string& game_dir, const std::string& script,
                        const std::string& settings_dir = "");

}  // namespace qe::testing
