// Where a "switch" continues: the first case among the brace blocks after it whose condition
// holds, without asking the player.
//
//   *switch              *switch ROUTE
//   {(V001=1)            {:ROUTE(V001=1)
//   ...                  ...
//   {                    }:ROUTE
//   ...                  {:ROUTE
//   }                    ...
//                        }:ROUTE
#pragma once
#include <cstdint>
#include <string_view>

#include "script/choice_entries.h"

namespace qe {

// Without a name: the "{" lines before the next "}" line are the cases; a bare "{" is taken at
// once, "{(condition)" when the condition holds, any other "{" line is passed over. With a name:
// the cases are the "{:" lines whose name begins with it, before the block end "}:name"; exactly
// the name is taken at once, the name followed by "(condition)" when it holds, a longer name is
// passed over. A case taken continues at the line after it; with none, at the end line
// (kSearchNotFound when there is none).
int32_t SwitchTarget(std::string_view script, int32_t from, std::string_view name,
                     const ConditionTest& condition);

}  // namespace qe
