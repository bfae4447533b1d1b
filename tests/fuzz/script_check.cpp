// Fuzz target: the checks of `qe check` over a script as the engine stores it (CP932 lines
// each ended by a NUL). The bytes up to the first "\xFF\xFF" are the script "main", the rest
// the configuration block. Every finding names a line of its script (or none) and a column
// inside that line, and says why in one line.
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "tools/lib/game_check.h"
#include "tools/lib/script_check.h"

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\0', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find("\xFF\xFF");
  qe::GameContents game;
  game.scriptArchive = game.pictureArchive = true;
  game.scriptFolder = "scripts";
  game.scripts.push_back({"main", "main", std::string(input.substr(0, split))});
  game.scripts.push_back({"sub", "sub", ":START\0*end\0"});
  if (split != std::string_view::npos) {
    game.scripts.push_back({"_config", "_config", std::string(input.substr(split + 2))});
  }
  game.pictures = {"ABG01", "BSA", "MSA", "SYS_TW"};
  game.sounds = {"V001", "SE01"};
  game.music = {"M01"};
  for (const qe::Finding& f : qe::CheckGame(game)) {
    QE_FUZZ_CHECK(!f.message.empty() && f.message.find('\n') == std::string::npos);
    if (f.line == 0) {
      QE_FUZZ_CHECK(f.column == 0);
      continue;
    }
    const qe::ScriptText* script = nullptr;
    for (const qe::ScriptText& s : game.scripts) {
      if (s.shownPath == f.file) script = &s;
    }
    QE_FUZZ_CHECK(script != nullptr);
    const std::vector<std::string_view> lines = Lines(script->text);
    QE_FUZZ_CHECK(f.line >= 1 && static_cast<size_t>(f.line) <= lines.size());
    const std::string_view line = lines[static_cast<size_t>(f.line) - 1];
    QE_FUZZ_CHECK(f.column >= 1 && f.column <= qe::Cp932CharacterColumn(line, line.size()) + 1);
  }
  return 0;
}
