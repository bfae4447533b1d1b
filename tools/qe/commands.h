// The subcommands of qe; each registers itself on the application.
#pragma once
#include <CLI/CLI.hpp>

namespace qe {

void AddPackCommand(CLI::App& app);
void AddListCommand(CLI::App& app);
void AddExtractCommand(CLI::App& app);

}  // namespace qe
