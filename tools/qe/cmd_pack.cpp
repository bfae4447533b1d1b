#include <iostream>

#include "tools/lib/game_check.h"
#include "tools/lib/game_contents.h"
#include "tools/lib/packer.h"
#include "tools/qe/commands.h"

namespace qe {

void AddPackCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("pack", "Build a game folder from a source tree");
  auto src = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  cmd->add_option("SRC", *src, "source tree (see docs/source-tree.md)")->required();
  cmd->add_option("OUT", *out, "game folder to write")->required();
  cmd->callback([src, out] {
    if (Status packed = PackGameFolder(*src, *out); !packed) {
      std::cerr << "qe pack: " << packed.error() << '\n';
      throw CLI::RuntimeError(1);
    }
    // The checks of qe check, told as warnings: the game was packed all the same.
    if (Result<GameContents> game = ReadSourceTree(*src)) {
      for (Finding f : CheckGame(*game)) {
        f.severity = Severity::kWarning;
        std::cerr << "qe pack: " << FormatFinding(f) << '\n';
      }
    }
  });
}

}  // namespace qe
