// The developer windows as the engine drives them: the developer panel beside the game
// picture and the flag editor. The engine keeps their state and hands each window the whole
// picture of what it shows (texts in UTF-8); the window hands back the author's actions as
// DeveloperInput. Neither ever draws into the 800x600 game picture.
#pragma once
#include <string>
#include <vector>

namespace qe {

// The flag editor's "View" group's items in order, and its "Page" group's first values.
inline constexpr char kFlagViews[] = "FVSETGR";
inline constexpr int kFlagPages[] = {0, 500};

struct DebugPanelModel {
  struct Watch {
    std::string name;
    std::string value;  // the "Value" column: empty until a refresh writes it
    bool operator==(const Watch&) const = default;
  };
  std::vector<Watch> watches;
  bool editEnabled = false;  // "編集有効", and with it whether "Script Editor" may be pressed
  bool realtime = false;     // "RealTime Watcher Enable"
  bool trace = false;        // "Trace Mode"
  // The "エラー表示" box: the last problem of a developer action (a watch name that names
  // nothing), empty when there is none.
  std::string message;
};

class DebugPanelView {
 public:
  virtual ~DebugPanelView() = default;
  // Shows the panel with this content (first call) or brings it up to date.
  virtual void ShowPanel(const DebugPanelModel& model) = 0;
};

struct FlagEditorModel {
  struct Line {
    int y = 0;         // the top of the line on the grid picture
    std::string text;  // drawn from x = 0 in the editor's fixed-pitch font
  };
  char view = 'F';  // "View": F, V, S, E, T, G or R
  int page = 0;     // "Page": 0 or 500
  std::vector<Line> lines;
  std::string label;         // the name of the cell under the pointer
  bool editEnabled = false;  // the value field
  std::string editText;
  // A problem of the last action (a value that is not a number), empty when there is none.
  std::string message;
};

class FlagEditorView {
 public:
  virtual ~FlagEditorView() = default;
  // Shows the window (not modal) at the screen's top-left corner, maximised, with this
  // content; a shown window is brought to the front.
  virtual void ShowEditor(const FlagEditorModel& model) = 0;
  // Redraws a shown window with new content.
  virtual void UpdateEditor(const FlagEditorModel& model) = 0;
};

}  // namespace qe
