// The subcommands of qe; each registers itself on the application and keeps its code in its
// own file. A command fails by throwing CLI::RuntimeError(code) or by setting cli::exitCode.
#pragma once
#include <CLI/CLI.hpp>

namespace qe {

void AddPackCommand(CLI::App& app);
void AddCheckCommand(CLI::App& app);
void AddListCommand(CLI::App& app);
void AddExtractCommand(CLI::App& app);
void AddAudioCommand(CLI::App& app);
void AddImageCommand(CLI::App& app);
void AddSaveCommand(CLI::App& app);
void AddAnimCommand(CLI::App& app);
void AddNewCommand(CLI::App& app);

namespace cli {

// Exit code of commands whose result is the run's own code (qe run, qe play).
extern int exitCode;

void RegisterRunCommand(CLI::App& app);
void RegisterPlayCommand(CLI::App& app);

}  // namespace cli
}  // namespace qe
