/*
 * Joins the CG viewer to the engine's screen interface. Idle steps, clicks and mouse moves go
 * straight on to the engine's View methods, and the viewer's state stays in the engine, so the
 * screen holds no copy that could go stale. For a state dump that state is written out as one
 * "viewer" object, with names turned from CP932 into UTF-8, which JSON text needs.
 */
#include "modes/cg_viewer/cg_viewer_screen.h"

#include "platform/cp932.h"
#include "shell/main.h"

namespace qe {

class CgViewerScreen final : public Screen {
 public:
  explicit CgViewerScreen(TForm1& engine) : e_(engine) {}

  TickFlow IdleStep(int64_t) override {
    e_.ViewStep();
    return TickFlow::kBackgroundStep;
  }
  void MouseDown(MouseButton button, int, int) override { e_.ViewMouseDown(button); }
  void MouseMove(int x, int y) override { e_.ViewMouseMove(x, y); }

  std::vector<std::string> StateKeys() const override { return {"viewer"}; }
  void WriteState(nlohmann::json& out) const override {
    const CgViewerState& v = e_.viewer;
    nlohmann::json statuses = nlohmann::json::array();
    // The statuses of the current page alone; v.page must index a page even while the viewer is
    // closed.
    for (uint8_t s : v.statuses.pages[v.page]) statuses.push_back(s);
    out["viewer"] = {{"open", v.open},
                     {"view", Cp932ToUtf8(v.view.name)},
                     {"kind", static_cast<int>(v.view.kind)},
                     {"page", v.page},
                     {"pageCount", v.view.pageCount},
                     {"statuses", statuses},
                     {"entries", v.statuses.entries},
                     {"seenEntries", v.statuses.seen},
                     {"hovered", v.hovered},
                     {"cgShown", v.cgShown},
                     {"cg", Cp932ToUtf8(v.cgName)},
                     {"scroll", v.scroll},
                     {"playing", v.playing},
                     {"returnScript", Cp932ToUtf8(v.back.script)}};
  }

 private:
  TForm1& e_;
};

std::unique_ptr<Screen> MakeCgViewerScreen(TForm1& engine) {
  return std::make_unique<CgViewerScreen>(engine);
}

}  // namespace qe
