// Starting programs from tests, waiting for them and ending them; the few facts about the
// test's own process and user the tests need. Only this helper speaks to the system for that.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace qe::testing {

// A started program.
using ProcessId = pid_t;

// Starts `argv[0]` (a path, or a name looked up in PATH) with the arguments and the test's
// environment, where each "NAME=value" of `env` replaces or adds that variable; -1 when it cannot
// start.
ProcessId Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
// Waits up to `limit` for the process to end; returns its exit code, 128 when a signal ended
// it, or -1 while it still runs.
int WaitFor(ProcessId pid, std::chrono::milliseconds limit);
// Runs a program to its end (at most `limit`); returns its exit code (-1 on timeout, after
// killing it).
int RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
               const std::vector<std::string>& env = {});

// Asks the process to end (SIGTERM), as a desktop session does when it logs out.
void Terminate(ProcessId pid);
// Ends a process that still runs (SIGTERM) and waits for it; the CPU seconds it used (user and
// system together), or -1 when it had already ended by itself or cannot be waited for.
double TerminateAndTakeCpuSeconds(ProcessId pid);
// The time process `pid` has run on a processor so far, in seconds: the sum over its threads
// of the scheduler's own nanosecond count (not whole scheduler ticks, as the CPU times are);
// -1 when the process is gone. A thread that ended before the call no longer counts.
double RunSecondsSoFar(ProcessId pid);
// Whether process `pid` holds an flock on `file`, as the kernel lists its locks.
bool HoldsFileLock(ProcessId pid, const std::string& file);
// The exit code in what std::system gave back, or -1 when the program did not exit by itself.
int ExitStatusOf(int systemResult);
// The real user id of the test.
unsigned UserId();
// Whether the test runs with the rights of root, which file permissions do not stop.
bool RunningAsRoot();

}  // namespace qe::testing
