// The hotspots of a clickable map, read from the definition entry "map":
//
//   :TOWN            the map's name after a colon
//   3                the number of hotspots
//   *gate,100,100,200,180          a rectangle (a "*" name shows it from the parts picture)
//   #well,300,40,380,90,0,0,80,50  a rectangle, a rectangle of the parts picture, [x, y]
//   $F80,3                         a cursor key: parts-picture colour F,8,0 and a cursor
#pragma once
#include <string_view>
#include <vector>

#include "script/choice_table.h"

namespace qe {

// The map's hotspots as choice entries (text, rectangle, highlight source, cursor key), all
// enabled and without targets; at most kChoiceEntriesMax. The map is found at the first colon
// followed by its name (compared over the name's length, ignoring case); without one the count
// is read from the start of the definition. Missing numbers read as 0.
std::vector<ChoiceEntry> ReadMapDefinition(std::string_view definition, std::string_view map_name);

}  // namespace qe
