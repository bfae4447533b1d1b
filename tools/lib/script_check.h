// The checks of one story script, line by line: commands, their arguments, expressions,
// blocks and the names they use, read with the engine's own line classes, command table and
// argument readers. Game-wide checks (the configuration block, `main`, system pictures,
// unreachable labels) are in game_check.h, which runs these over every script.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/lib/check_findings.h"
#include "tools/lib/game_contents.h"

namespace qe {

struct ScriptCheckContext {
  const GameContents& game;
  // Whether a script of that name (any case) exists, and whether it has that label.
  std::function<bool(std::string_view name)> hasScript;
  std::function<bool(std::string_view script, std::string_view label)> hasLabel;
  bool sprite_mask_in_picture = false;  // TACHI_TYPE 1: no separate "M" mask pictures
  // Composite sprites "_sprset" defines (upper-cased, without "#"); nullptr without "_sprset".
  const NameSet* compositeSprites = nullptr;
  // Filled in: every (upper script name, upper label) a jump names.
  std::set<std::pair<std::string, std::string>>* jumpedTo = nullptr;
};

void CheckScript(const ScriptText& script, ScriptCheckContext& ctx, std::vector<Finding>& out);

// The character column (from 1) of byte `offset` of a CP932 line.
int Cp932CharacterColumn(std::string_view line, size_t offset);

}  // namespace qe
