// Fuzz target: a whole hostile script as the game's "main", run by the engine (engine_run.h).
// Whatever the lines do, every tick returns to the idle loop, the read positions stay inside
// their scripts, the engine runs the next tick afterwards and its state dumps as valid JSON.
#include <cstdint>
#include <string>

#include "tests/fuzz/engine_run.h"

namespace {

constexpr int kIdleTicks = 240;
// Larger scripts are cut: the budget reaches only the first lines anyway.
constexpr size_t kMaxScriptBytes = 64 * 1024;

}  // namespace

// fontconfig keeps what it allocates while it reads its configuration, once per process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string script(reinterpret_cast<const char*>(data), std::min(size, kMaxScriptBytes));
  qe::fuzz::SetScripts(qe::fuzz::Game().files, std::move(script));
  qe::fuzz::EngineRun run;
  qe::fuzz::Play(run, kIdleTicks);
  return 0;
}
