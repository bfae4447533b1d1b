// The main window as the engine sees it: an 800x600 BGR surface the engine draws into, the
// caption and position, and the toolbar strip above the scene view.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qe {

constexpr int kSceneWidth = 800;
constexpr int kSceneHeight = 600;
constexpr int kSceneStride = kSceneWidth * 3;  // bytes per row, blue, green, red
constexpr int kToolbarHeight = 24;

// The toolbar buttons, left to right: "終了", "記録", "読込", "設定".
enum class ToolbarButton { kQuit = 0, kSave = 1, kLoad = 2, kSettings = 3 };
constexpr int kToolbarButtonCount = 4;

struct Point {
  int x = 0;
  int y = 0;
};
struct Size {
  int width = 0;
  int height = 0;
};

// The two pop-up menus of the main window: menu 1 under the "終了" button, menu 3 the story
// menu of a right click.
enum class PopupMenuId { kQuit = 1, kStory = 3 };

// One entry of a pop-up menu. An empty caption is a separator. `id` comes back to the engine
// when the player chooses the entry (EngineEvents::MenuChosen).
struct MenuEntry {
  int id = 0;
  std::string caption;  // CP932
  bool enabled = true;
  bool visible = true;
};

// The mouse cursor over the scene: 0 is the normal arrow; other numbers are the platform's
// standard cursors in the classic desktop numbering (the map hotspots of a game name them).
constexpr int kNormalCursor = 0;

class Window {
 public:
  virtual ~Window() = default;
  // The window surface: kSceneHeight rows of kSceneStride bytes. What the engine writes here
  // reaches the screen on the next Present or PresentRect.
  virtual uint8_t* Surface() = 0;
  virtual void Present() = 0;
  virtual void PresentRect(int x, int y, int width, int height) = 0;
  // Caption in CP932.
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetClientSize(int width, int height) = 0;
  // Outer top-left corner on the screen.
  virtual Point Position() = 0;
  virtual void Move(int left, int top) = 0;
  virtual Size ScreenSize() = 0;
  virtual void SetToolbarEnabled(ToolbarButton button, bool enabled) = 0;
  // The engine closes the main window itself (no close question is asked).
  virtual void Close() = 0;

  // Pop-up menus. DefineMenu replaces the entries of `menu` (the engine does it once at
  // start-up); SetMenuEntry changes one entry's states, also while the menu is open.
  virtual void DefineMenu(PopupMenuId menu, const std::vector<MenuEntry>& entries) = 0;
  virtual void SetMenuEntry(PopupMenuId menu, int id, bool enabled, bool visible) = 0;
  // Opens `menu` with its top-left corner at scene point (x, y) and returns at once; the choice
  // arrives later as an event. Closing without a choice sends nothing.
  virtual void OpenMenu(PopupMenuId menu, int x, int y) = 0;
  // Closes the open pop-up menu, if any, as Escape would.
  virtual void CloseMenu() = 0;

  // Moves the mouse pointer to scene point (x, y).
  virtual void WarpPointer(int x, int y) = 0;
  // The cursor shape over the scene view (kNormalCursor or a platform cursor number).
  virtual void SetCursorShape(int shape) = 0;
  // Shows or hides the toolbar strip (full-screen presentation shows it only near the top).
  virtual void SetToolbarVisible(bool visible) = 0;

  // --- screen modes: window and full screen ---
  // The client area's size, as SetClientSize last set it (saved before full screen).
  virtual Size ClientSize() = 0;
  // The window's border and caption; off while the window is laid out for full screen.
  virtual void SetBordered(bool bordered) = 0;
  // The top of the scene view (and of the movie panel at its place) in the client area:
  // kToolbarHeight under the toolbar strip, 0 in full screen.
  virtual void SetSceneTop(int top) = 0;
  // The display-mode switch of full screen, one step each. The engine relies only on whether
  // a step succeeds. CreateDisplayMode makes the one display-mode object of the primary
  // display; SetExclusiveFullScreen gives the main window the display; SetDisplayMode switches
  // it to width x height at bitsPerPixel; RestoreDisplayMode returns to the desktop's mode;
  // ReleaseDisplayMode drops the object.
  virtual bool CreateDisplayMode() = 0;
  virtual bool SetExclusiveFullScreen() = 0;
  virtual bool SetDisplayMode(int width, int height, int bitsPerPixel) = 0;
  virtual void RestoreDisplayMode() = 0;
  virtual void ReleaseDisplayMode() = 0;
};

}  // namespace qe
