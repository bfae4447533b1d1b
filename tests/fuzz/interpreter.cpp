// Fuzz target: a whole hostile script run by the engine object on the headless host's pieces
// (virtual clock, memory window, quiet boxes), with a fixed budget of idle ticks, timer ticks
// and player input. Whatever the lines do, every tick returns to the idle loop, the read
// positions stay inside their scripts, the engine runs the next tick afterwards and its state
// dumps as valid JSON. A fresh engine runs each input; the fonts and the media stay.
#include <cstdint>
#include <memory>
#include <string>

#include "data/memory_game_files.h"
#include "platform/document_opener.h"
#include "platform/freetype_fonts.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/virtual_clock.h"
#include "platform/ini_settings_store.h"
#include "platform/input.h"
#include "platform/run_driver.h"
#include "shell/main.h"
#include "shell/state_dump.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_game.h"

namespace {

using namespace qe;

// Idle ticks per input; the timer ticks every third one (55 ms against 20 ms ticks).
constexpr int kIdleTicks = 240;
// The virtual time every presented picture costs: a transition then shows a few of its frames
// instead of one every frame period, which keeps blocking effects quick to fuzz while their
// steps, the skipped frames included, still run.
constexpr int64_t kPresentCostMs = 100;
// Larger scripts are cut: the budget reaches only the first lines anyway.
constexpr size_t kMaxScriptBytes = 64 * 1024;

class QuietBoxes : public MessageBoxes {
 public:
  BoxAnswer Show(const std::string&, const std::string&, BoxIcon, BoxButtons) override {
    ++shown;
    return shown % 2 ? BoxAnswer::kOk : BoxAnswer::kCancel;
  }
  int shown = 0;
};

class NoDocuments : public DocumentOpener {
 public:
  bool Open(const std::string&) override { return true; }
};

class NoPump : public EventPump {
 public:
  void Pump() override {}
};

struct Shared {
  MemoryGameFiles files;
  FreeTypeFonts fonts;
  Shared() { fuzz::AddMedia(files); }
};

// The per-input pieces: the clock starts at zero and the window is blank for every input, so a
// run depends on its script alone. The engine runs under the hosts' run driver, so an
// exception from a handler is the standard error display (a box) and closing is settled as
// the hosts settle it.
struct Host {
  VirtualClock clock;
  HeadlessWindow window;
  NoPump pump;
  QuietBoxes boxes;
  IniSettingsStore settings{""};  // reads defaults, refuses writes
  NoDocuments documents;
  HeadlessAudio audio;
  std::unique_ptr<TForm1> engine;
  std::unique_ptr<RunDriver> driver;

  explicit Host(Shared& shared) {
    window.onPresent = [this](int64_t) { clock.AdvanceTo(clock.NowMs() + kPresentCostMs); };
    engine = std::make_unique<TForm1>(Platform{clock, window, pump, boxes, settings, documents,
                                               shared.files, audio, fuzz::kGameDir, &shared.fonts,
                                               &shared.fonts, &shared.fonts});
    driver = std::make_unique<RunDriver>(*engine, boxes, clock);
    window.onCloseRequest = [this] { driver->RequestClose(); };
  }
};

// The player's part of tick `t`: clicks to pass the waits, now and then another input.
void Input(RunDriver& driver, int t) {
  if (t % 7 == 6) {
    driver.Input([](EngineEvents& e) {
      e.PBMouseDown(MouseButton::kLeft, 400, 300);
      e.PBMouseUp(MouseButton::kLeft, 400, 300);
    });
  }
  if (t % 53 == 52) {
    driver.Input([](EngineEvents& e) {
      e.PBMouseDown(MouseButton::kRight, 400, 300);
      e.PBMouseUp(MouseButton::kRight, 400, 300);
    });
  }
  if (t % 31 == 30)
    driver.Input([t](EngineEvents& e) { e.FormMouseWheel(t % 2 ? 120 : -120, 400, 300); });
  if (t % 89 == 88) driver.Input([](EngineEvents& e) { e.FormKeyPress('\r'); });
  if (t % 97 == 40) driver.Input([](EngineEvents& e) { e.FormKeyDown(key::kControl); });
  if (t % 97 == 60) driver.Input([](EngineEvents& e) { e.FormKeyUp(key::kControl); });
}

void CheckScriptPositions(const TForm1& engine) {
  const ScriptBuffer& main = engine.scripts.main;
  QE_FUZZ_CHECK(main.size >= 0 && main.size <= static_cast<int32_t>(kScriptBufferBytes));
  // A block or line search that finds nothing leaves the position past any script's end.
  QE_FUZZ_CHECK(main.pos >= 0 && (main.pos <= main.size || main.pos == kSearchNotFound));
  // lineStart names the line that ran last, in whichever script: after a call it is the
  // caller's line until the next line is read, so it is not bounded by the new script.
  const ScriptBuffer& aux = engine.scripts.aux;
  QE_FUZZ_CHECK(aux.pos >= 0 && aux.pos <= aux.size);
}

}  // namespace

// fontconfig keeps what it allocates while it reads its configuration, once per process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Shared* shared = new Shared;  // kept for the whole run
  std::string script(reinterpret_cast<const char*>(data), std::min(size, kMaxScriptBytes));
  fuzz::SetMainScript(shared->files, std::move(script));

  Host host(*shared);
  TForm1& engine = *host.engine;
  RunDriver& driver = *host.driver;
  if (!driver.Start()) return 0;
  engine.interp.charByChar = false;
  for (int t = 0; t < kIdleTicks && !driver.closing(); ++t) {
    driver.Idle();
    // Sound plays on at 20 ms a tick, whatever virtual time the pictures cost.
    host.audio.AdvanceTo(int64_t{t + 1} * 20);
    if (t % 3 == 2) driver.Input([](EngineEvents& e) { e.Timer1Timer(); });
    Input(driver, t);
    CheckScriptPositions(engine);
  }
  QE_FUZZ_CHECK(engine.errorLog.errors.size() <= DeveloperErrorLog::kMaxEntries);
  // The engine goes on: one more tick of each kind, a state that dumps, and the player's close.
  if (!driver.closing()) {
    driver.Idle();
    driver.Input([](EngineEvents& e) { e.Timer1Timer(); });
    CheckScriptPositions(engine);
  }
  const std::string dumped = DumpEngineState(engine).dump();
  QE_FUZZ_CHECK(!dumped.empty());
  driver.PlayerClose();
  driver.Finish();
  return 0;
}
