// The main window as the engine sees it: an 800x600 BGR surface the engine draws into, the
// caption and position, and the toolbar strip above the scene view.
#pragma once
#include <cstdint>
#include <string>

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
};

}  // namespace qe
