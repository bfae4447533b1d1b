/*
 * Builds a game folder from a source tree and, on request, adds the engine program and a
 * compressed archive of the result. The callback first refuses options that do not go together,
 * then finds the engine, packs the folder, reports the checks and writes the archive last, from
 * the finished folder. Failures of these steps end the command, while findings of the checks and
 * files left out of the archive are only reported.
 */
#include <filesystem>
#include <iostream>

#include "platform/os.h"
#include "tools/lib/game_check.h"
#include "tools/lib/game_contents.h"
#include "tools/lib/game_tarball.h"
#include "tools/lib/packer.h"
#include "tools/qe/commands.h"

namespace qe {
namespace {

// The game program built beside qe; a shipped game carries a copy of it.
constexpr const char* kEngineProgram = "qengine";

}  // namespace

void AddPackCommand(CLI::App& app) {
  auto* cmd = app.add_subcommand("pack", "Build a game folder from a source tree");
  auto src = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  auto withEngine = std::make_shared<bool>(false);
  auto archive = std::make_shared<std::string>();
  cmd->add_option("SRC", *src, "source tree (see docs/source-tree.md)")->required();
  cmd->add_option("OUT", *out, "game folder to write")->required();
  cmd->add_flag("--with-engine", *withEngine,
                "copy the qengine program into the game folder: a game ready to ship");
  cmd->add_option("--archive", *archive,
                  "also write the game folder as this .tar.gz file (with --with-engine)");
  cmd->callback([src, out, withEngine, archive] {
    // Tested before any work, so a wrong combination writes nothing. It exits with 2, the failures
    // further down with 1.
    if (!archive->empty() && !*withEngine) {
      std::cerr << "qe pack: --archive ships the game and needs --with-engine\n";
      throw CLI::RuntimeError(2);
    }
    std::vector<PackedFile> extra;
    if (*withEngine) {
      const std::string engine = ProgramDirectory() + "/" + kEngineProgram;
      std::error_code ec;
      // With the error code argument this call does not throw, so a path that cannot be examined
      // is handled like a missing program.
      if (!std::filesystem::is_regular_file(engine, ec)) {
        std::cerr << "qe pack: " << engine
                  << ": no qengine program beside qe (build the qengine target)\n";
        throw CLI::RuntimeError(1);
      }
      extra.push_back({kEngineProgram, "", engine, true});
    }
    if (Status packed = PackGameFolder(*src, *out, extra); !packed) {
      std::cerr << "qe pack: " << packed.error() << '\n';
      throw CLI::RuntimeError(1);
    }
    // The checks of qe check, told as warnings: the game was packed all the same.
    if (Result<GameContents> game = ReadSourceTree(*src)) {
      // Each finding is a copy, because its severity is changed before printing: an error is shown
      // as a warning and does not affect the exit code.
      for (Finding f : CheckGame(*game)) {
        f.severity = Severity::kWarning;
        std::cerr << "qe pack: " << FormatFinding(f) << '\n';
      }
    }
    // Runs after packing because the archive is made from the folder in `out`.
    if (!archive->empty()) {
      Result<TarballResult> written = WriteGameTarball(*out, *archive);
      if (!written) {
        std::cerr << "qe pack: " << written.error() << '\n';
        throw CLI::RuntimeError(1);
      }
      // Files left out are named on standard error, but the command still succeeds.
      for (const std::string& s : written->skipped) {
        std::cerr << "qe pack: " << s << " (left out of " << *archive << ")\n";
      }
    }
  });
}

}  // namespace qe
