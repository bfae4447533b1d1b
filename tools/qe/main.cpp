/*
 * Registers the subcommands on one application, requires exactly one on the command line and turns
 * its outcome into the process's exit code.
 */
#include <CLI/CLI.hpp>

#include "tools/qe/commands.h"

namespace qe::cli {
int exitCode = 0;
}  // namespace qe::cli

int main(int argc, char** argv) {
  CLI::App app{"qe: builds, inspects and runs qengine games"};
  app.require_subcommand(1);
  qe::AddNewCommand(app);
  qe::AddPackCommand(app);
  qe::AddCheckCommand(app);
  qe::AddListCommand(app);
  qe::AddExtractCommand(app);
  qe::AddAudioCommand(app);
  qe::AddImageCommand(app);
  qe::AddSaveCommand(app);
  qe::AddAnimCommand(app);
  qe::cli::RegisterRunCommand(app);
  qe::cli::RegisterPlayCommand(app);
  // Returns from main itself when parsing or a command throws a CLI error, so exitCode counts only
  // after a normal finish.
  CLI11_PARSE(app, argc, argv);
  return qe::cli::exitCode;
}
