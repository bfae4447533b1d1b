// Fuzz target: the configuration block ("_config") of any bytes, as the engine starts with it:
// a block start-up accepts sizes the message window, the text, the name plate, the click-wait
// mark and the choices; a short script then shows text in both modes, a choice and pictures.
// A block it refuses ends start-up through the error display.
#include <cstdint>
#include <string>

#include "tests/fuzz/engine_run.h"

namespace {

constexpr int kIdleTicks = 60;
// Text in the window and in novel mode, a speaker with a name plate, a click-wait stop, a
// choice, a sprite and a background.
constexpr char kScript[] =
    ">美咲\nこんにちは、＄０さん。[wait 2]二行目の文字が続きます。\n=\n*select 一,二\n"
    "*gra BYOTA,L,1\n*mode 1\n小説の文字\n\\\n*mode 0\n*gra ABG02,3\n>陽太\n最後\n\\\n";

}  // namespace

// fontconfig keeps what it allocates while it reads its configuration, once per process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string script = qe::fuzz::StoredScript(kScript);
  std::string config(reinterpret_cast<const char*>(data), std::min<size_t>(size, 64 * 1024));
  qe::fuzz::SetScripts(qe::fuzz::Game().files, script, std::move(config));
  qe::fuzz::EngineRun run;
  qe::fuzz::Play(run, kIdleTicks);
  return 0;
}
