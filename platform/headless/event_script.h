// The event script of `qe run`: one command per line, read before the run starts.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/developer_input.h"
#include "platform/input.h"
#include "platform/result.h"
#include "platform/window.h"

namespace qe {

struct EventCommand {
  enum class Kind {
    kRun,        // run MS
    kUntilStop,  // until-stop [MAX_MS]
    kClick,      // click X Y [left|right|middle]
    kMove,       // move X Y
    kPress,      // press X Y [left|right|middle]: the button goes down there
    kRelease,    // release X Y [left|right|middle]: the button goes up there
    kKey,        // key NAME down|up
    kChar,       // char C
    kWheel,      // wheel DELTA
    kClose,      // close (the window's close button)
    kToolbar,    // toolbar quit|save|load|settings
    kMenu,       // menu TEXT (an entry of the open pop-up menu)
    kAnswer,     // answer ok|cancel
    kShot,       // shot FILE.png
    kFrame,      // frame FILE.png
    kState,      // state FILE.json
    kSet,        // set FIELD VALUE
    kDialog,     // dialog save N [COMMENT] | load N | delete N | close
    kPaint,      // paint (the window system asks the scene view to repaint)
    kSlotName,   // slotname ok [TEXT] | cancel (the recollection-slot naming window)
    kDeveloper,  // panel ... | flags ... (the developer panel and the flag editor)
    kSettings,   // settings NAME VALUE | Default | voice | close (the settings dialog)
    kNameEntry,  // nameentry given|surname [TEXT] | default | ok (the name dialog)
    kSelector,   // selector mask TEXT | choose NAME | close (the script selector)
    kEditor,     // editor line N TEXT | save | restart (the script editor)
    kEditLog,    // editlog note TEXT | save (the edit log)
  };
  Kind kind = Kind::kRun;
  int line = 0;
  int64_t ms = 0;        // run, until-stop
  int64_t delayMs = -1;  // after MS: input delivered, or output written, that long after this point
  int x = 0, y = 0;      // click, move, press, release
  MouseButton button = MouseButton::kLeft;
  int key = 0;                                         // key
  bool down = true;                                    // key
  char character = 0;                                  // char
  int delta = 0;                                       // wheel
  bool ok = true;                                      // answer
  ToolbarButton toolbarButton = ToolbarButton::kQuit;  // toolbar
  std::string caption;                                 // menu, UTF-8
  std::string path;                                    // shot, frame, state
  std::string field;                                   // set
  int value = 0;                                       // set; settings NAME VALUE
  std::string action;                                  // dialog: save, load, delete or close
  int slot = 0;                                        // dialog
  bool hasText = false;
  std::string text;                       // dialog save: the comment; slotname ok: the name (UTF-8)
  std::vector<DeveloperInput> developer;  // panel, flags: the window actions in order
  int scriptLine = 0;                     // editor line

  // Input commands reach the engine's window events; the others drive the host.
  bool IsInput() const;
  // shot, frame and state: what the run shows or holds, written to a file.
  bool IsOutput() const;
};

// Parses the whole script. The first bad line gives an Error whose text starts with its line
// number: "LINE: message", so a caller prints "FILE:" before it.
Result<std::vector<EventCommand>> ParseEventScript(const std::string& text);

}  // namespace qe
