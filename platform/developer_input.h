// What the developer windows hand the engine: a press, a check box, a typed name on the
// developer panel; a view or page choice, the pointer and the value field of the flag
// editor. Both hosts turn their controls into these (the Qt windows, the `panel` and `flags`
// commands of `qe run`) and deliver them through the run driver like any other input.
#pragma once
#include <string>

#include "platform/input.h"

namespace qe {

struct DeveloperInput {
  enum class Kind {
    // The developer panel.
    kAddWatch,     // text: the watch name field when "Add ->" is pressed
    kDeleteWatch,  // index: the selected row when "Del" is pressed
    kCheck,        // box, on
    kPress,        // button
    // The flag editor.
    kFlagView,       // view: 'F', 'V', 'S', 'E', 'T', 'G' or 'R'
    kFlagPage,       // page: 0 or 500
    kFlagRefresh,    // "refresh"
    kFlagMouseDown,  // button, x, y on the grid picture
    kFlagMouseMove,  // x, y
    kFlagMouseUp,    // x, y
    kFlagEditText,   // text: the value field changed (UTF-8)
    kFlagEnter,      // "Enter"
    kFlagClosed,     // the window was closed
  };
  enum class Box { kRealtime, kTrace, kEdit };
  enum class Button { kEditor, kFlags, kSelector };

  Kind kind = Kind::kAddWatch;
  std::string text;
  int index = -1;
  Box box = Box::kRealtime;
  bool on = false;
  Button button = Button::kEditor;
  char view = 'F';
  int page = 0;
  MouseButton mouse = MouseButton::kLeft;
  int x = 0, y = 0;
};

}  // namespace qe
