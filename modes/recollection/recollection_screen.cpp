/*
 * Connects the engine's screen interface with recollection mode. Timer, mouse, wheel and key
 * events are passed on to a RecollectionMode made for the call, while the state that lasts between
 * calls sits in the engine object. WriteState reads that state for the dump, and
 * MakeRecollectionScreen adds the command and the script watcher that reach the mode from outside
 * the screen.
 */
#include "modes/recollection/recollection_screen.h"

#include "modes/recollection/recollection_mode.h"
#include "platform/cp932.h"
#include "platform/input.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kWheelNotch = 120;
// A delta of 240 gives -240 / 120 * 3 = -6, six rows up. The division comes first and is in whole
// numbers, so a delta below 120 does not scroll.
constexpr int kRowsPerNotch = 3;

class RecollectionScreen final : public Screen {
 public:
  explicit RecollectionScreen(TForm1& engine) : e_(engine) {}

  // The mode has no idle step: the timer drives it.
  TickFlow IdleStep(int64_t) override { return TickFlow::kPace; }
  // Runs under the log view and modal screens too (the double click and the preview keep
  // their time); only the config screen holds it.
  void TimerStep() override {
    if (!e_.run.configScreenOpen) Mode().RecollectionTimerStep();
  }
  void MouseDown(MouseButton button, int x, int y) override {
    Mode().RecollectionMouseDown(button, x, y);
  }
  void MouseMove(int x, int y) override { Mode().RecollectionMouseMove(x, y); }
  // The button is dropped here, so the release of either one reaches the mode in the same way.
  void MouseUp(MouseButton, int x, int y) override { Mode().RecollectionMouseUp(x, y); }
  // A turn away from the player scrolls the list up.
  void Wheel(int delta) override { Mode().ScrollList(-delta / kWheelNotch * kRowsPerNotch); }
  void KeyDown(int code) override {
    switch (code) {
      case key::kUp:
        Mode().ScrollList(-1);
        break;
      case key::kDown:
        Mode().ScrollList(1);
        break;
      case key::kPageUp:
        // A page is exactly the number of rows shown, so no row is repeated between two pages.
        Mode().ScrollList(-kListRowsShown);
        break;
      case key::kPageDown:
        Mode().ScrollList(kListRowsShown);
        break;
      default:
        break;
    }
  }

  std::vector<std::string> StateKeys() const override {
    // These are the names under which WriteState stores its three parts; the two lists have to
    // agree.
    return {"recollectionScreen", "recollectionList", "recollectionRecords"};
  }
  void WriteState(nlohmann::json& out) const override;

 private:
  // The object is made anew for each call, so nothing stored in it would last until the next
  // event.
  RecollectionMode Mode() { return RecollectionMode(e_); }
  TForm1& e_;
};

// Names and texts are held in code page 932 and go through Cp932ToUtf8 first, because the JSON
// library takes strings as UTF-8 and throws on other bytes when it writes them out.
void RecollectionScreen::WriteState(nlohmann::json& out) const {
  const RecollectionState& r = e_.recollection;
  nlohmann::json cells = nlohmann::json::array();
  for (int c = 0; c < kListCells; ++c) {
    // Empty cells (0) are left out, which is why each entry carries its cell number.
    if (const int32_t line = r.layout.slotMap[static_cast<size_t>(c)]; line != 0) {
      cells.push_back({{"cell", c}, {"line", line}});
    }
  }
  nlohmann::json playlist = nlohmann::json::array();
  for (const int32_t line : r.playlist) {
    // The playlist ends at its first 0, just as LoadPlaylistEntry reads it: a single replayed
    // scene gives one number.
    if (line == 0) break;
    playlist.push_back(line);
  }
  out["recollectionScreen"] = {{"tab", r.tab},
                               {"subTabs", r.subTab},
                               {"slot", r.slot},
                               {"scrollRows", r.scrollRows},
                               {"rows", r.layout.Rows()},
                               {"hover", r.hover},
                               {"cells", cells},
                               {"drag", {{"source", r.drag.source}, {"line", r.drag.line}}},
                               {"doubleClickTicks", r.doubleClickTicks},
                               {"preview",
                                {{"running", r.preview.running},
                                 {"countdown", r.preview.countdown},
                                 {"position", r.preview.position},
                                 {"lines", r.preview.lines.size()}}},
                               {"playlist", {{"lines", playlist}, {"position", r.playPosition}}},
                               {"returnPoint",
                                {{"name", Cp932ToUtf8(r.returnPoint.name)},
                                 {"readPos", r.returnPoint.readPos},
                                 {"callDepth", r.returnPoint.calls.depth()}}}};
  nlohmann::json lines = nlohmann::json::array();
  // `text` and `script` run in parallel: index n in both is list line n, the number that cells,
  // playlist and records refer to.
  for (int32_t n = 0; n < r.list.size(); ++n) {
    lines.push_back({{"text", Cp932ToUtf8(r.list.text[static_cast<size_t>(n)])},
                     {"script", Cp932ToUtf8(r.list.script[static_cast<size_t>(n)])}});
  }
  nlohmann::json tabs = nlohmann::json::array();
  for (const RecollectionTab& tab : r.list.tabs) {
    nlohmann::json sections = nlohmann::json::array();
    for (const std::string& section : tab.sections) sections.push_back(Cp932ToUtf8(section));
    tabs.push_back(sections);
  }
  out["recollectionList"] = {{"lines", lines}, {"tabs", tabs}};
  nlohmann::json records = nlohmann::json::array();
  const RecollectionRecords& saved = e_.saves.recollectionRecords;
  for (int k = 0; k < kRecollectionRecords; ++k) {
    // Unlike the playlist, a record is written with all its entries, the zeros included.
    records.push_back({{"name", Cp932ToUtf8(saved.names[static_cast<size_t>(k)])},
                       {"lines", saved.lines[static_cast<size_t>(k)]}});
  }
  out["recollectionRecords"] = records;
}

}  // namespace

// Both callbacks hold a reference to the engine, not to the screen, so they do not depend on the
// returned object; the engine has to outlive them.
std::unique_ptr<Screen> MakeRecollectionScreen(TForm1& engine) {
  engine.commands.Register(Command::kKaisou, [&engine](const CommandCall&) {
    RecollectionMode(engine).StartRecollection();
    return 1;
  });
  // The watcher gets the name of an entered script in upper case and leaves it to the mode to
  // decide whether a scene belongs to it.
  engine.scriptEntryWatchers.Add([&engine](const std::string& upperName) {
    RecollectionMode(engine).MarkRecollectionSeen(upperName);
  });
  return std::make_unique<RecollectionScreen>(engine);
}

// The engine's entry points of the mode that other parts call: start-up, the end of a
// replayed scene and the "終了" menu.
void TForm1::LoadRecollectionList() {
  RecollectionMode(*this).LoadRecollectionList();
}

// Outside a replay this has no effect, since the mode's method returns at once unless returnTarget
// is 2.
void TForm1::NextRecollectionScene() {
  RecollectionMode(*this).NextRecollectionScene();
}

void TForm1::ReturnToRecollection() {
  RecollectionMode(*this).ReturnToRecollection();
}

}  // namespace qe
