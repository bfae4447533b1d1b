/*
 * Reads one named section of a definition text into the pictures and labels of the map.
 * ReadMapQuestions goes through the lines, splits each with SplitKey and checks the result at the
 * end: missing pictures are an error, missing labels only a note in `problem`.
 */
#include "modes/title_screen/map_questions.h"

#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "script/script_store.h"

namespace qe {
namespace {

// Both are views into the line given to SplitKey, which must outlive them.
struct Fields {
  std::string_view key;
  std::string_view value;
};

// Fields 0 and 1 of a line, separated by "," or ":".
Fields SplitKey(std::string_view line) {
  const size_t cut = line.find_first_of(",:");
  if (cut == std::string_view::npos) return {line, {}};
  std::string_view value = line.substr(cut + 1);
  // A third field is dropped: "1:Park,x" gives the value "Park".
  value = value.substr(0, value.find_first_of(",:"));
  return {line.substr(0, cut), value};
}

}  // namespace

Result<MapQuestions> ReadMapQuestions(std::string_view entry, std::string_view name) {
  const std::string header = ":" + std::string(name);
  MapQuestions out;
  bool inSection = false, found = false;
  std::array<bool, kMapQuestions * kMapOptions> given{};
  int32_t pos = 0;
  while (pos < static_cast<int32_t>(entry.size())) {
    std::string line = ReadLineAt(entry, &pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line[0] == ':') {
      // The next header ends the section, so a later one of the same name is not read.
      if (inSection) break;
      // Only the line is upper-cased here, so `name` must be passed in upper case to match.
      inSection = found = UpperSjis(line) == header;
      continue;
    }
    if (!inSection) continue;
    // Keys compare upper-cased; labels keep the letters they were written in.
    const Fields f = SplitKey(line);
    const std::string key = UpperSjis(f.key);
    const std::string value(TruncateSjis(f.value, kMapTextMax));
    if (key == "BG") {
      out.background = value;
    } else if (key == "SEL") {
      out.strip = value;
    } else if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
      // Key "4" is index 3, the first option of the second question.
      const size_t k = static_cast<size_t>(key[0] - '1');
      out.labels[k] = value;
      given[k] = true;
    }
  }
  const std::string where = "mapctrl " + Cp932ToPrintableUtf8(header);
  if (!found) return Error{"mapctrl: no section \"" + Cp932ToPrintableUtf8(header) + "\""};
  if (out.background.empty()) return Error{where + ": no BG picture"};
  if (out.strip.empty()) return Error{where + ": no SEL picture"};
  std::string missing;
  for (size_t k = 0; k < given.size(); ++k) {
    // A key written with an empty label counts as given.
    if (!given[k]) missing += (missing.empty() ? "" : ",") + std::to_string(k + 1);
  }
  if (!missing.empty()) out.problem = where + ": no label " + missing;
  return out;
}

}  // namespace qe
