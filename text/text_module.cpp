// The text folder's module: its commands and its keys of the state dump (the page, the glyph
// cache, the backlog and its view, the page history and the scene rewind).
#include "platform/cp932.h"
#include "shell/main.h"
#include "text/backlog_view.h"

namespace qe {

namespace {

void WritePage(const TForm1& engine, nlohmann::json& out) {
  nlohmann::json lines = nlohmann::json::array();
  for (const std::string& line : PageTextLines(engine.page.chars)) {
    lines.push_back(Cp932ToUtf8(line));
  }
  out["glyphCache"] = engine.glyphs.cache.size();
  out["page"] = {{"lines", lines},
                 {"line", engine.page.line},
                 {"column", engine.page.column},
                 {"charsOnPage", engine.page.charsOnPage},
                 {"windowOpen", engine.page.windowOpen},
                 {"novel", engine.page.novel}};
}

void WriteBacklog(const TForm1& engine, nlohmann::json& out) {
  nlohmann::json backlog = nlohmann::json::array();
  for (const std::string& line : BacklogCompletedLines(engine.backlog)) {
    backlog.push_back(Cp932ToUtf8(line));
  }
  out["backlog"] = backlog;
  out["pageHistoryCounter"] = engine.pageHistory.counter;
}

// The backlog view with its visible rows, and the scene rewind.
void WriteViews(const TForm1& engine, nlohmann::json& out) {
  const BacklogViewState& view = engine.views.backlog;
  nlohmann::json rows = nlohmann::json::array();
  if (view.open) {
    for (const BacklogRow& row : VisibleBacklogRows(engine.backlog, view.scroll)) {
      rows.push_back({{"text", Cp932ToUtf8(row.text)}, {"voice", Cp932ToUtf8(row.voice)}});
    }
  }
  out["backlogView"] = {{"open", view.open}, {"scroll", view.scroll}, {"rows", rows}};
  out["rewind"] = {{"step", engine.views.rewind.step}, {"slot", engine.views.rewind.slot}};
}

}  // namespace

void TForm1::RegisterTextModule() {
  RegisterTextCommands();
  InstallMessageWindowLayer();
  stateSections.Add(
      {{"page", "glyphCache"}, [this](nlohmann::json& out) { WritePage(*this, out); }});
  stateSections.Add({{"backlog", "pageHistoryCounter"},
                     [this](nlohmann::json& out) { WriteBacklog(*this, out); }});
  stateSections.Add(
      {{"backlogView", "rewind"}, [this](nlohmann::json& out) { WriteViews(*this, out); }});
}

}  // namespace qe
