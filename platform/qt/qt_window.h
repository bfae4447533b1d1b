// The main window of the Qt host: the toolbar strip above the 800x600 scene view. The engine
// draws into a blue-green-red surface; each present converts the presented part once into the
// view's picture in the screen's own pixel format, which the view paints (scaled to the device
// pixels on high-DPI screens) however often the window system asks.
#pragma once
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "platform/engine_events.h"
#include "platform/picture_scaler.h"
#include "platform/window.h"

class QToolButton;
class QMenu;
class QAction;
class QCloseEvent;
class QResizeEvent;

namespace qe {

class SceneView : public QWidget {
  Q_OBJECT
 public:
  explicit SceneView(const QImage* surface, QWidget* parent);
  std::function<void(QEvent*)> onInput;
  // The window system asked the view to repaint itself (it was uncovered or resized), not a
  // present of the engine's.
  std::function<void()> onExpose;
  // Shows the `scene` rectangle of the surface: scaled into the view's picture at once, then
  // painted.
  void Present(const QRect& scene);
  // Only whole-number scale factors, nearest pixels (else any factor, filtered).
  void SetSharpScaling(bool sharp);
  // Where the picture stands inside the view: shifted when the window itself cannot move
  // (a shake on a desktop that does not let a program place its window, or in full screen);
  // the uncovered strip is black. In scene pixels.
  void SetPictureOffset(QPoint offset);
  QPoint pictureOffset() const { return offset_; }
  // The scene pixel under view point `at` (logical pixels); outside the picture (the black
  // bars of a full-screen view) it lies outside the scene.
  QPoint SceneAt(QPointF at) const;
  // Where the picture stands, in the view's logical pixels.
  QRectF PictureRect() const;
  // The picture as painted, one pixel per device pixel.
  const QImage& shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Sizes the picture to the view's device pixels and scales the whole surface into it when
  // the size, the pixel ratio or the scaling changed; true then.
  bool Configure();
  // Labels the picture with the window buffer's pixel format where its bytes already are that.
  void MatchWindowFormat();

  const QImage* surface_;
  QImage shown_;
  PictureScaler scaler_;
  bool sharp_ = false;
  qreal ratio_ = 0;
  // Set by a present until its paint has run: other paints come from the window system.
  bool presenting_ = false;
  QPoint offset_;
};

class QtWindow : public QWidget, public Window {
  Q_OBJECT
 public:
  QtWindow();

  // Window
  uint8_t* Surface() override { return surface_.bits(); }
  void Present() override;
  void PresentRect(int x, int y, int width, int height) override;
  void SetCaption(const std::string& caption) override;
  void SetClientSize(int width, int height) override;
  Point Position() override;
  void Move(int left, int top) override;
  Size ScreenSize() override;
  void SetToolbarEnabled(ToolbarButton button, bool enabled) override;
  void Close() override;
  void DefineMenu(PopupMenuId menu, const std::vector<MenuEntry>& entries) override;
  void SetMenuEntry(PopupMenuId menu, int id, bool enabled, bool visible) override;
  void OpenMenu(PopupMenuId menu, int x, int y) override;
  void CloseMenu() override;
  void WarpPointer(int x, int y) override;
  void SetCursorShape(int shape) override;
  void SetToolbarVisible(bool visible) override;
  Size ClientSize() override;
  void SetBordered(bool bordered) override;
  void SetSceneTop(int top) override;
  bool CreateDisplayMode() override;
  bool SetExclusiveFullScreen() override;
  bool SetDisplayMode(int width, int height, int bitsPerPixel) override;
  void RestoreDisplayMode() override;
  void ReleaseDisplayMode() override;
  void SetSharpScaling(bool sharp) override;

  // Input goes to the engine through this function (the run driver's Input).
  std::function<void(const std::function<void(EngineEvents&)>&)> toEngine;
  // The scene view, where scene coordinates start.
  QWidget* sceneView() const { return view_; }
  // Whether Move places the window on the desktop. Wayland does not let a program place its
  // own window, and a full-screen window stays where it is: there the window keeps its place
  // and the picture moves inside the view by how far the engine moved the window from where
  // it first placed it. Tests may choose.
  void SetWindowMovable(bool movable) { movable_ = movable; }
  QPoint pictureOffset() const { return view_->pictureOffset(); }
  // The scene view as painted, one pixel per device pixel (scaled and letterboxed in full
  // screen).
  const QImage& shownPicture() const { return view_->shown(); }
  bool fullScreenShown() const { return fullScreen_; }

  // The player closes the window; true lets it close.
  std::function<bool()> closeQuery;
  // The engine closes its own window; the run driver settles the request.
  std::function<void()> onCloseRequest;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RouteViewInput(QEvent* event);
  void PlaceChildren();
  // The engine's surface: rows of kSceneStride bytes, blue, green, red.
  QImage surface_;
  SceneView* view_;
  std::array<QToolButton*, kToolbarButtonCount> buttons_{};
  QWidget* strip_ = nullptr;
  // The pop-up menus and their entries by id.
  std::map<PopupMenuId, QMenu*> menus_;
  std::map<std::pair<PopupMenuId, int>, QAction*> entries_;
  // Set while the engine closes the menus itself.
  bool engineClosing_ = false;
  bool Movable() const;
  std::optional<bool> movable_;
  // Where the engine first placed the window and where it last asked for it.
  std::optional<QPoint> home_;
  QPoint asked_;
  // The screen modes: the client size the engine set, the scene view's top, and the steps of
  // full screen (the display keeps its own mode; the picture is scaled to the screen).
  QSize client_;
  int sceneTop_ = kToolbarHeight;
  bool displayModeObject_ = false;
  bool exclusive_ = false;
  bool fullScreen_ = false;
  bool paintQueued_ = false;
};

}  // namespace qe
