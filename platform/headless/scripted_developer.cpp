/*
 * Parses the words of a `panel` or `flags` line into the list of actions a person at the window
 * would cause, so one line can give several: a drag becomes a move, a button press, a move per
 * pixel and a release. Parsing looks only at the words. Whether the windows would take the actions
 * at that moment is a separate question, which DeveloperRefusal answers from the content last
 * shown.
 */
#include "platform/headless/scripted_developer.h"

#include <charconv>
#include <cstdlib>

namespace qe {

namespace {

using K = DeveloperInput::Kind;

// The whole word must be a decimal number from `lo` to `hi`: "12px" stops before the word's end,
// and an empty or overflowing word sets `ec`, so each gives nullopt.
std::optional<int> Number(const std::string& word, int lo, int hi) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < lo || value > hi) {
    return std::nullopt;
  }
  return value;
}

// The grid picture's points a drag passes, one pixel at a time (Bresenham's line).
std::vector<std::pair<int, int>> LinePoints(int x1, int y1, int x2, int y2) {
  std::vector<std::pair<int, int>> points;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // `err` weighs the steps in x against those in y, and one round may take both. From (0,0) to
  // (3,1) it starts at 3 - 1 = 2 and the points are (0,0), (1,0), (2,1), (3,1). Both ends are
  // included, and equal ends give a single point.
  int err = dx + dy;
  for (int x = x1, y = y1;;) {
    points.push_back({x, y});
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  return points;
}

Result<std::vector<DeveloperInput>> ParsePanel(const std::vector<std::string>& w) {
  const Error usage{
      "'panel' takes watch [NAME], check realtime|trace|edit on|off, press "
      "editor|flags|selector or delete N"};
  if (w.size() < 2) return usage;
  DeveloperInput in;
  if (w[1] == "watch") {
    in.kind = K::kAddWatch;
    // A bare `panel watch` is accepted and gives an empty text.
    in.text = RestOf(w, 2);
  } else if (w[1] == "check" && w.size() == 4 && (w[3] == "on" || w[3] == "off")) {
    in.kind = K::kCheck;
    in.on = w[3] == "on";
    if (w[2] == "realtime") {
      in.box = DeveloperInput::Box::kRealtime;
    } else if (w[2] == "trace") {
      in.box = DeveloperInput::Box::kTrace;
    } else if (w[2] == "edit") {
      in.box = DeveloperInput::Box::kEdit;
    } else {
      return usage;
    }
  } else if (w[1] == "press" && w.size() == 3) {
    in.kind = K::kPress;
    if (w[2] == "editor") {
      in.button = DeveloperInput::Button::kEditor;
    } else if (w[2] == "flags") {
      in.button = DeveloperInput::Button::kFlags;
    } else if (w[2] == "selector") {
      in.button = DeveloperInput::Button::kSelector;
    } else {
      return usage;
    }
  } else if (w[1] == "delete" && w.size() == 3) {
    // Only the form of the row number is checked here; DeveloperRefusal compares it with the rows
    // actually shown.
    std::optional<int> row = Number(w[2], 0, 9999);
    if (!row) return Error{"'panel delete' takes the row number from 0"};
    in.kind = K::kDeleteWatch;
    in.index = *row;
  } else {
    return usage;
  }
  return std::vector<DeveloperInput>{in};
}

Result<std::vector<DeveloperInput>> ParseFlags(const std::vector<std::string>& w) {
  const Error usage{
      "'flags' takes view F|V|S|E|T|G|R, page 0|500, click X Y [left|right], drag X1 Y1 X2 Y2 "
      "[left|right], enter TEXT, refresh or close"};
  if (w.size() < 2) return usage;
  DeveloperInput in;
  const std::string& what = w[1];
  // The length is tested before w[2][0] is read, and it also keeps a word of several view letters
  // from passing on its first one.
  if (what == "view" && w.size() == 3 && w[2].size() == 1 &&
      std::string_view(kFlagViews).find(w[2][0]) != std::string_view::npos) {
    in.kind = K::kFlagView;
    in.view = w[2][0];
    return std::vector<DeveloperInput>{in};
  }
  if (what == "page" && w.size() == 3 && (w[2] == "0" || w[2] == "500")) {
    in.kind = K::kFlagPage;
    in.page = kFlagPages[w[2] == "0" ? 0 : 1];
    return std::vector<DeveloperInput>{in};
  }
  if ((what == "refresh" || what == "close") && w.size() == 2) {
    in.kind = what == "refresh" ? K::kFlagRefresh : K::kFlagClosed;
    return std::vector<DeveloperInput>{in};
  }
  if (what == "enter" && w.size() >= 2) {
    // One change of the field, then "Enter".
    in.kind = K::kFlagEditText;
    // `flags enter` without a text changes the field to an empty one before the Enter.
    in.text = RestOf(w, 2);
    DeveloperInput enter;
    enter.kind = K::kFlagEnter;
    return std::vector<DeveloperInput>{in, enter};
  }
  // The number of coordinates fixes the line's length: a click has 4 words, or 5 with a button,
  // and a drag 6 or 7. Any other command gets 0 and the usage error.
  const size_t coords = what == "click" ? 2 : what == "drag" ? 4 : 0;
  if (coords == 0 || w.size() < 2 + coords || w.size() > 3 + coords) return usage;
  int c[4] = {};
  for (size_t i = 0; i < coords; ++i) {
    // The limits also bound the work of a drag: LinePoints returns at most 200001 points.
    std::optional<int> v = Number(w[2 + i], -100000, 100000);
    if (!v) return Error{"'" + w[2 + i] + "' is not a pixel position"};
    c[i] = *v;
  }
  MouseButton button = MouseButton::kLeft;
  if (w.size() == 3 + coords) {
    if (w.back() != "left" && w.back() != "right") return usage;
    button = w.back() == "left" ? MouseButton::kLeft : MouseButton::kRight;
  }
  // A click is a drag that ends where it starts.
  const int x2 = coords == 4 ? c[2] : c[0], y2 = coords == 4 ? c[3] : c[1];
  std::vector<DeveloperInput> actions;
  auto add = [&](K kind, int x, int y) {
    DeveloperInput a;
    a.kind = kind;
    a.mouse = button;
    a.x = x;
    a.y = y;
    actions.push_back(a);
  };
  add(K::kFlagMouseMove, c[0], c[1]);
  add(K::kFlagMouseDown, c[0], c[1]);
  std::vector<std::pair<int, int>> path = LinePoints(c[0], c[1], x2, y2);
  // Starts at 1 because point 0 already had its move before the button went down; a click's path
  // has one point, so nothing is added here.
  for (size_t i = 1; i < path.size(); ++i) add(K::kFlagMouseMove, path[i].first, path[i].second);
  add(K::kFlagMouseUp, x2, y2);
  return actions;
}

}  // namespace

std::string RestOf(const std::vector<std::string>& words, size_t from) {
  std::string text;
  for (size_t i = from; i < words.size(); ++i) {
    if (i > from) text += ' ';
    text += words[i];
  }
  return text;
}

Result<std::vector<DeveloperInput>> ParseDeveloperCommand(const std::vector<std::string>& words) {
  if (!words.empty() && words[0] == "panel") return ParsePanel(words);
  // Every other first word, or none at all, ends up here, so the caller must have picked out the
  // developer commands already.
  return ParseFlags(words);
}

std::string DeveloperRefusal(const std::vector<DeveloperInput>& actions,
                             const ScriptedDebugPanel& panel, const ScriptedFlagEditor& editor) {
  if (actions.empty()) return {};
  const DeveloperInput& first = actions.front();
  // Relies on the order of DeveloperInput::Kind: the flag editor's kinds come from kFlagView on,
  // the panel's before it. The first action is enough to choose the window, since the parser never
  // mixes the two in one line.
  if (first.kind >= K::kFlagView) {
    if (!editor.shown()) return "the flag editor is not shown";
    if (first.kind == K::kFlagEditText && !(editor.last() && editor.last()->editEnabled)) {
      return "the flag editor's value field is disabled";
    }
    return {};
  }
  if (!panel.last()) return "the developer panel is not shown";
  if (first.kind == K::kPress && first.button == DeveloperInput::Button::kEditor &&
      !panel.last()->editEnabled) {
    return "\"Script Editor\" is disabled (\"編集有効\" is off)";
  }
  // The parser keeps the index from 0 to 9999, so the cast cannot wrap. With 3 watches, rows 0 to
  // 2 pass and row 3 is refused.
  if (first.kind == K::kDeleteWatch &&
      static_cast<size_t>(first.index) >= panel.last()->watches.size()) {
    return "the watch list has no row " + std::to_string(first.index);
  }
  return {};
}

}  // namespace qe
