/*
 * Filters a scene's script down to its picture and sprite commands and reads them back as preview
 * steps. CollectPreviewLines makes the list once, and NextPreviewStep looks from a given position
 * and returns in `next` where to go on, so the caller holds the only state.
 */
#include "modes/recollection/recollection_preview.h"

#include "platform/cp932_text.h"

namespace qe {

namespace {

constexpr size_t kArgumentOffset = 5;

// The result is a view into `line`, so it is good only as long as that text lives.
std::string_view CommandOf(std::string_view line) {
  return line.size() >= 4 ? line.substr(1, 3) : std::string_view();
}

}  // namespace

std::vector<std::string> CollectPreviewLines(std::string_view script) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < script.size()) {
    size_t nul = script.find('\0', at);
    // A last line without its NUL runs to the end of the script; `at` then passes the size and the
    // loop ends.
    if (nul == std::string_view::npos) nul = script.size();
    const std::string_view line = script.substr(at, nul - at);
    at = nul + 1;
    if (line.size() < 4) continue;
    std::string upper = UpperSjis(line);
    const std::string_view command = CommandOf(upper);
    // `command` points into `upper`, so it must not be read once `upper` is moved into the list.
    if (command == "GRA" || command == "GRB" || command == "SPR") out.push_back(std::move(upper));
  }
  return out;
}

PreviewStep NextPreviewStep(const std::vector<std::string>& lines, size_t position) {
  PreviewStep step;
  for (size_t i = position; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string_view command = CommandOf(line);
    if (command == "GRB") continue;
    step.next = i + 1;
    const std::string argument =
        line.size() > kArgumentOffset ? line.substr(kArgumentOffset) : std::string();
    if (command == "SPR") {
      step.kind = PreviewStep::Kind::kLayout;
      step.argument = argument;
      return step;
    }
    // A line with nothing after its first five characters gives 0 here and ends as kOther.
    const char first = argument.empty() ? 0 : argument[0];
    if (first == 'A') {
      step.kind = PreviewStep::Kind::kPicture;
      // "A01,3" gives "A01"; without a comma or space find_first_of returns npos and the whole
      // argument is kept.
      step.argument = argument.substr(0, argument.find_first_of(", "));
    } else if (first == 'B') {
      step.kind = PreviewStep::Kind::kLayout;
      step.argument = argument;
    } else if (first == 'S') {
      step.kind = PreviewStep::Kind::kColour;
      step.argument = argument.substr(0, argument.find_first_of(", "));
    } else {
      step.kind = PreviewStep::Kind::kOther;
    }
    return step;
  }
  // Reached when only "GRB" lines or none are left: the kind stays kNone.
  step.next = lines.size();
  return step;
}

std::string ThumbnailName(std::string_view name) {
  if (name.empty()) return {};
  std::string out(name);
  out[0] = 'T';
  return out;
}

}  // namespace qe
