// An engine that records its input: every input handler call (the pop-up menu's close notice
// included) is one line of text, "down 0 30 40" for a left press at (30, 40). For the tests of
// what a host's window and input paths deliver, without an engine behind them.
#pragma once
#include <string>
#include <vector>

#include "platform/engine_events.h"

namespace qe::testing {

class RecordingEngine : public EngineEvents {
 public:
  void FormCreate() override {}
  void AppIdle() override {}
  void Timer1Timer() override {}
  bool FormCloseQuery() override { return true; }
  void FormDestroy() override {}
  void PBMouseDown(MouseButton b, int x, int y) override { Add("down", int(b), x, y); }
  void PBMouseUp(MouseButton b, int x, int y) override { Add("up", int(b), x, y); }
  void PBMouseMove(int x, int y) override { Add("move", x, y); }
  void FormMouseWheel(int delta, int x, int y) override { Add("wheel", delta, x, y); }
  void FormKeyDown(int key) override { Add("keydown", key); }
  void FormKeyUp(int key) override { Add("keyup", key); }
  void FormKeyPress(char c) override { Add("char", c); }
  void ToolbarClick(ToolbarButton button) override { Add("toolbar", int(button)); }
  void MenuChosen(PopupMenuId menu, int id) override { Add("menu", int(menu), id); }
  void MenuClosed(PopupMenuId menu) override { Add("closed", int(menu)); }
  const std::string& ApplicationTitle() const override { return title_; }
  int ExitCode() const override { return 0; }

  // The calls whose line starts with `prefix`.
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      if (c.starts_with(prefix)) out.push_back(c);
    }
    return out;
  }
  std::vector<std::string> calls;

 private:
  template <typename... Args>
  void Add(const char* name, Args... args) {
    std::string line = name;
    ((line += " " + std::to_string(args)), ...);
    calls.push_back(line);
  }
  std::string title_ = "Game";
};

}  // namespace qe::testing
