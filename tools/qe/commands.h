// Each subcommand of `qe` registers itself on the application; its code lives in its own file.
#pragma once
#include <CLI/CLI.hpp>

namespace qe::cli {

// The subcommand's exit code is stored here by its callback.
extern int exitCode;

void RegisterRunCommand(CLI::App& app);
void RegisterPlayCommand(CLI::App& app);

}  // namespace qe::cli
