// Starting programs from tests and waiting for them.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace qe::testing {

// Starts `argv[0]` with the arguments and the test's environment, where each "NAME=value" of
// `env` replaces or adds that variable; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
// Waits up to `limit` for the process to end; returns its exit code, 128 when a signal ended
// it, or -1 while it still runs.
int WaitFor(pid_t pid, std::chrono::milliseconds limit);
// Runs a program to its end (at most `limit`); returns its exit code (-1 on timeout, after
// killing it).
int RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
               const std::vector<std::string>& env = {});

}  // namespace qe::testing
