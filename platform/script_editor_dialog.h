// The developer's script editor: the running script's source in an editor, a search of the
// picture archives shown as a thumbnail browser, a preview of the scene, the command composer
// ("立ち指定"), the search filters, and "保存", "10行前からスタート" and "閉じる". What every
// control holds and does is the engine's (ScriptEditorActions); the host shows View() after each
// action and reports the author's actions. Texts are CP932.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qe {

// A picture for a control: 3 bytes (R, G, B) a pixel, rows from the top.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

constexpr int kEditorWords = 8;
constexpr int kEditorBrowserWidth = 960;
constexpr int kEditorBrowserHeight = 300;
constexpr int kEditorPreviewWidth = 289;
constexpr int kEditorPreviewHeight = 225;

// The positions of "立ち指定", in the order of their buttons.
enum class EditorPosition : int { kNone = -1, kBg, kOne, kLeft, kRight, kThree1, kThree2, kThree3 };
constexpr int kEditorPositions = 7;

struct ScriptEditorView {
  std::string title;               // the script's name
  std::vector<std::string> lines;  // the source
  int topLine = 0;                 // the line (from 0) shown at the top when it opened
  bool modified = false;
  int fontSize = 12;
  int left = -1, top = -1;  // the window's place; -1: centred on the screen
  std::string folder;       // the script folder field
  std::array<std::string, kEditorWords> words;
  int checkedWord = 0;  // -1 none
  std::string secondWord;
  int mode = 0;  // 0 AND, 1 OR, 2 NOT
  int trimStart = 50;
  int trimSize = 200;
  std::string filterName;
  std::vector<std::string> filters;  // the names in the filter list
  EditorPosition position = EditorPosition::kNone;
  std::array<std::string, kEditorPositions> fields;  // BG, one, left, right, three positions
  std::string command;                               // the composed command
  RgbPicture browser;
  RgbPicture preview;
  std::string problem;  // what the editor could not do (a source it cannot read, ...)
};

class ScriptEditorActions {
 public:
  virtual ~ScriptEditorActions() = default;
  virtual const ScriptEditorView& View() const = 0;
  // A change made by typing: the caret is on line `caretLine` (from 1) and the text is now
  // `lines`.
  virtual void Typed(const std::vector<std::string>& lines, int caretLine) = 0;
  // The search fields, as the author sets them (no search runs).
  virtual void SetSearchFields(const std::array<std::string, kEditorWords>& words,
                               const std::string& secondWord, int mode, int trimStart,
                               int trimSize) = 0;
  // "検索" (word -1: the checked word) or a word's radio button.
  virtual void Search(int word) = 0;
  // The filter name field, "→", "Del" on the selected filter, a double click on a filter.
  virtual void SetFilterName(const std::string& name) = 0;
  virtual void StoreFilter() = 0;
  virtual void DeleteFilter(int index) = 0;
  virtual void LoadFilter(int index) = 0;
  // The browser: the pointer at (x, y); a button down (left true, else right or middle) and up.
  virtual void BrowserMove(int x, int y) = 0;
  virtual void BrowserDown(bool left, int x, int y) = 0;
  virtual void BrowserUp() = 0;
  // A field of "立ち指定" typed, and a position button chosen.
  virtual void SetField(EditorPosition field, const std::string& text) = 0;
  virtual void ChoosePosition(EditorPosition position) = 0;
  // "埋め込み" with the caret on line `caretLine` (from 1; 0 for no line).
  virtual void Embed(int caretLine) = 0;
  virtual void SetFontSize(int size) = 0;
  virtual void SetFolder(const std::string& folder) = 0;
  // "保存", "10行前からスタート" and "閉じる" (the window's place): true when the editor closes.
  virtual bool Save() = 0;
  virtual bool Restart() = 0;
  virtual bool Close(int left, int top) = 0;
};

class ScriptEditorDialog {
 public:
  virtual ~ScriptEditorDialog() = default;
  // Shows the editor until an action closes it; the window's own close counts as "閉じる".
  virtual void ShowModal(ScriptEditorActions& actions) = 0;
};

}  // namespace qe
