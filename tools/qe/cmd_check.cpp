/*
 * Loads a game folder or a source tree into one common form, runs the same checks on either and
 * turns the findings into text and an exit code. A load that fails ends the command before any
 * check.
 */
#include <filesystem>
#include <iostream>

#include "platform/cp932.h"
#include "tools/lib/game_check.h"
#include "tools/lib/game_contents.h"
#include "tools/qe/commands.h"

namespace qe {

void AddCheckCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand(
      "check", "Report the mistakes of a game's scripts, configuration and pictures");
  auto path = std::make_shared<std::string>();
  auto strict = std::make_shared<bool>(false);
  cmd->add_option("GAME|SRC", *path, "game folder or source tree (see docs/check.md)")->required();
  cmd->add_flag("--warnings-as-errors", *strict, "fail on warnings too");
  cmd->callback([path, strict] {
    // A folder with the script archive is a game; anything else is read as a source tree.
    const bool gameFolder =
        std::filesystem::is_regular_file(std::filesystem::path(*path) / "qe_data.qrb");
    Result<GameContents> game = gameFolder ? ReadGameFolder(*path) : ReadSourceTree(*path);
    if (!game) {
      std::cerr << "qe check: " << game.error() << '\n';
      throw CLI::RuntimeError(1);
    }
    const std::vector<Finding> findings = CheckGame(*game);
    for (const Finding& f : findings) std::cout << FormatFinding(f) << '\n';
    // Findings go to standard output and the tally to standard error, so the list can be piped
    // alone. The flush puts the findings out before the tally.
    std::cout.flush();
    const size_t errors = CountErrors(findings);
    // Every finding that is not an error counts as a warning here.
    const size_t warnings = findings.size() - errors;
    std::cerr << "qe check: " << errors << (errors == 1 ? " error, " : " errors, ") << warnings
              << (warnings == 1 ? " warning" : " warnings") << '\n';
    // With 0 errors and 2 warnings the command succeeds, unless warnings are to count as errors.
    if (errors > 0 || (*strict && warnings > 0)) throw CLI::RuntimeError(1);
  });
}

}  // namespace qe
