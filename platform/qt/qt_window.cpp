#include "platform/qt/qt_window.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "platform/cp932.h"
#include "platform/qt/qt_input.h"

namespace qe {

namespace {

std::optional<MouseButton> ToButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::kLeft;
    case Qt::RightButton:
      return MouseButton::kRight;
    case Qt::MiddleButton:
      return MouseButton::kMiddle;
    default:
      return std::nullopt;
  }
}

}  // namespace

SceneView::SceneView(const QImage* surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  resize(kSceneWidth, kSceneHeight);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool SceneView::Configure() {
  const qreal ratio = devicePixelRatioF();
  const int w = qRound(width() * ratio), h = qRound(height() * ratio);
  if (ratio == ratio_ && shown_.width() == w && shown_.height() == h) return false;
  ratio_ = ratio;
  shown_ = QImage(w, h, QImage::Format_RGB32);
  shown_.fill(Qt::black);
  shown_.setDevicePixelRatio(ratio);
  scaler_.Configure(PlacePicture(w, h, sharp_), sharp_);
  scaler_.Scale(surface_->constBits(), {0, 0, kSceneWidth, kSceneHeight}, shown_.bits(),
                static_cast<int>(shown_.bytesPerLine()));
  return true;
}

void SceneView::Present(const QRect& scene) {
  if (Configure()) {
    presenting_ = true;
    repaint();
    return;
  }
  const PixelRect at =
      scaler_.Scale(surface_->constBits(), {scene.x(), scene.y(), scene.width(), scene.height()},
                    shown_.bits(), static_cast<int>(shown_.bytesPerLine()));
  if (at.width <= 0 || at.height <= 0) return;
  // The device rectangle in logical pixels, rounded outwards; a picture moved by a shake
  // repaints whole.
  const QRect logical =
      offset_.isNull() ? QRectF(at.x / ratio_, at.y / ratio_, at.width / ratio_, at.height / ratio_)
                             .toAlignedRect()
                       : rect();
  presenting_ = true;
  repaint(logical);
}

void SceneView::SetSharpScaling(bool sharp) {
  if (sharp == sharp_) return;
  sharp_ = sharp;
  ratio_ = 0;  // placed again on the next present or paint
  update();
}

QRectF SceneView::PictureRect() const {
  const qreal r = devicePixelRatioF();
  const PicturePlacement p = PlacePicture(qRound(width() * r), qRound(height() * r), sharp_);
  return {p.x / r, p.y / r, p.width / r, p.height / r};
}

QPoint SceneView::SceneAt(QPointF at) const {
  // The device pixel under the point, then the scene pixel drawn on it.
  const qreal r = ratio_ > 0 ? ratio_ : devicePixelRatioF();
  const Point scene = qe::SceneAt(scaler_.placement(), at.x() * r + 0.5, at.y() * r + 0.5);
  return {scene.x, scene.y};
}

void SceneView::MatchWindowFormat() {
  // Every pixel of the picture has alpha 255, so its bytes read the same as premultiplied
  // ARGB: labelled as the window buffer's format (the X11 backing store's), Qt's paint copies
  // them where it would otherwise convert each pixel, several times slower.
  QBackingStore* store = backingStore();
  const QPaintDevice* device = store ? store->paintDevice() : nullptr;
  const bool premultiplied =
      device && device->devType() == QInternal::Image &&
      static_cast<const QImage*>(device)->format() == QImage::Format_ARGB32_Premultiplied;
  const QImage::Format want =
      premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  if (shown_.format() != want) shown_.reinterpretAsFormat(want);
}

void SceneView::paintEvent(QPaintEvent*) {
  Configure();
  MatchWindowFormat();
  const bool exposed = !presenting_;
  presenting_ = false;
  QPainter painter(this);
  // The picture holds one pixel per device pixel; a shake's offset is in scene pixels.
  const PicturePlacement& p = scaler_.placement();
  const QPointF shift(offset_.x() * p.width / (kSceneWidth * ratio_),
                      offset_.y() * p.height / (kSceneHeight * ratio_));
  if (!offset_.isNull()) painter.fillRect(rect(), Qt::black);
  painter.drawImage(shift, shown_);
  if (exposed && onExpose) onExpose();
}

void SceneView::SetPictureOffset(QPoint offset) {
  if (offset == offset_) return;
  offset_ = offset;
  presenting_ = true;
  repaint();
}

void SceneView::mousePressEvent(QMouseEvent* event) {
  onInput(event);
}
void SceneView::mouseReleaseEvent(QMouseEvent* event) {
  onInput(event);
}
void SceneView::mouseMoveEvent(QMouseEvent* event) {
  onInput(event);
}
void SceneView::wheelEvent(QWheelEvent* event) {
  onInput(event);
}

QtWindow::QtWindow() : surface_(kSceneWidth, kSceneHeight, QImage::Format_BGR888) {
  surface_.fill(Qt::black);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  // The game counts as active while any of its windows (the main window or a dialog) is.
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (!toEngine) return;
            const bool active = state == Qt::ApplicationActive;
            toEngine([active](EngineEvents& e) { active ? e.FormActivate() : e.FormDeactivate(); });
          });
  // The strip and the view are placed by hand (PlaceChildren), so hiding the strip never moves
  // the scene.
  strip_ = new QWidget(this);
  strip_->setGeometry(0, 0, kSceneWidth, kToolbarHeight);
  strip_->setAutoFillBackground(true);
  const char* captions[kToolbarButtonCount] = {"終了", "記録", "読込", "設定"};
  int left = 0;
  for (int i = 0; i < kToolbarButtonCount; ++i) {
    auto* button = new QToolButton(strip_);
    button->setText(QString::fromUtf8(captions[i]));
    button->setFocusPolicy(Qt::NoFocus);
    button->adjustSize();
    button->setGeometry(left, 0, button->width(), kToolbarHeight);
    left += button->width();
    connect(button, &QToolButton::clicked, this, [this, i] {
      toEngine([i](EngineEvents& e) { e.ToolbarClick(static_cast<ToolbarButton>(i)); });
    });
    buttons_[i] = button;
  }
  view_ = new SceneView(&surface_, this);
  view_->onInput = [this](QEvent* event) { RouteViewInput(event); };
  // An uncovered or resized view repaints through the engine (PBPaint), once however many
  // paints the window system asks for before the engine's turn.
  view_->onExpose = [this] {
    if (paintQueued_ || !toEngine) return;
    paintQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          paintQueued_ = false;
          toEngine([](EngineEvents& e) { e.PBPaint(); });
        },
        Qt::QueuedConnection);
  };
  setFocusPolicy(Qt::StrongFocus);
  SetClientSize(kSceneWidth, kSceneHeight + kToolbarHeight);
}

void QtWindow::RouteViewInput(QEvent* event) {
  // Scene coordinates of the pixel under the pointer, at any scale and pixel ratio. In the
  // black bars of full screen a press does nothing; moves, releases and the wheel take the
  // nearest edge of the scene.
  auto toScene = [this](QPointF at, bool clamp) {
    QPoint scene = view_->SceneAt(at);
    if (clamp) {
      scene = {std::clamp(scene.x(), 0, kSceneWidth - 1),
               std::clamp(scene.y(), 0, kSceneHeight - 1)};
    }
    return scene;
  };
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    int delta = wheel->angleDelta().y();
    QPoint at = toScene(wheel->position(), true);
    if (delta != 0) toEngine([&](EngineEvents& e) { e.FormMouseWheel(delta, at.x(), at.y()); });
    return;
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  const bool press = event->type() == QEvent::MouseButtonPress;
  QPoint at = toScene(mouse->position(), !press);
  int x = at.x(), y = at.y();
  if (event->type() == QEvent::MouseMove) {
    toEngine([&](EngineEvents& e) { e.PBMouseMove(x, y); });
    return;
  }
  auto button = ToButton(mouse->button());
  if (!button) return;
  if (press) {
    if (x < 0 || y < 0 || x >= kSceneWidth || y >= kSceneHeight) return;
    toEngine([&](EngineEvents& e) { e.PBMouseDown(*button, x, y); });
  } else if (event->type() == QEvent::MouseButtonRelease) {
    toEngine([&](EngineEvents& e) { e.PBMouseUp(*button, x, y); });
  }
}

void QtWindow::keyPressEvent(QKeyEvent* event) {
  int code = ToKeyCode(event->key());
  if (code >= 0 && (!event->isAutoRepeat() || KeyDownRepeats(code))) {
    toEngine([&](EngineEvents& e) { e.FormKeyDown(code); });
  }
  QString text = event->text();
  if (text.size() == 1 && text[0].unicode() < 0x80) {
    char c = static_cast<char>(text[0].unicode());
    toEngine([&](EngineEvents& e) { e.FormKeyPress(c); });
  }
}

void QtWindow::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  int code = ToKeyCode(event->key());
  if (code >= 0) toEngine([&](EngineEvents& e) { e.FormKeyUp(code); });
}

bool QtWindow::focusNextPrevChild(bool) {
  // Tab belongs to the engine (the story menu), not to moving the focus.
  return false;
}

void QtWindow::resizeEvent(QResizeEvent*) {
  PlaceChildren();
}

void QtWindow::PlaceChildren() {
  // In a window the strip sits above the scene (or, with the scene at the top, over its top
  // while it is shown); in full screen the view covers the screen and the strip lies over the
  // picture's top-left corner.
  if (fullScreen_) {
    view_->setGeometry(rect());
    const QRectF picture = view_->PictureRect();
    strip_->setGeometry(qRound(picture.x()), qRound(picture.y()),
                        std::max(1, qRound(picture.width())), kToolbarHeight);
  } else {
    view_->setGeometry(0, sceneTop_, kSceneWidth, kSceneHeight);
    strip_->setGeometry(0, 0, width(), kToolbarHeight);
  }
  strip_->raise();
}

void QtWindow::closeEvent(QCloseEvent* event) {
  if (closeQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// A present paints at once instead of waiting for the toolkit's next update pass: that pass
// would come only after the next idle tick has slept, a tick late, and an effect's frames
// would merge.
void QtWindow::Present() {
  view_->Present(surface_.rect());
}

void QtWindow::PresentRect(int x, int y, int width, int height) {
  const QRect rect = QRect(x, y, width, height).intersected(surface_.rect());
  if (rect.isEmpty()) return;
  view_->Present(rect);
}

void QtWindow::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(Cp932ToUtf8(caption)));
}

void QtWindow::SetClientSize(int width, int height) {
  client_ = QSize(width, height);
  setFixedSize(width, height);
}

bool QtWindow::Movable() const {
  if (movable_) return *movable_;
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !isFullScreen() &&
         !fullScreen_;
}

Point QtWindow::Position() {
  if (!Movable()) return {asked_.x(), asked_.y()};
  return {pos().x(), pos().y()};
}

void QtWindow::Move(int left, int top) {
  asked_ = QPoint(left, top);
  if (!home_) home_ = asked_;
  if (Movable()) {
    view_->SetPictureOffset({});
    move(left, top);
    return;
  }
  view_->SetPictureOffset(asked_ - *home_);
}

Size QtWindow::ScreenSize() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return {kSceneWidth, kSceneHeight + kToolbarHeight};
  return {s->geometry().width(), s->geometry().height()};
}

void QtWindow::SetToolbarEnabled(ToolbarButton button, bool enabled) {
  buttons_[static_cast<int>(button)]->setEnabled(enabled);
}

void QtWindow::Close() {
  if (onCloseRequest) onCloseRequest();
}

void QtWindow::DefineMenu(PopupMenuId menu, const std::vector<MenuEntry>& entries) {
  QMenu*& qmenu = menus_[menu];
  if (!qmenu) {
    qmenu = new QMenu(this);
    // The player closed the menu (Escape, a click beside it, or choosing an entry, which hides
    // the menu before it triggers the entry); queued like the choice, so the engine hears of
    // the close first. The engine's own CloseMenu is not reported back to it.
    connect(qmenu, &QMenu::aboutToHide, this, [this, menu] {
      if (engineClosing_) return;
      QMetaObject::invokeMethod(
          this, [this, menu] { toEngine([=](EngineEvents& e) { e.MenuClosed(menu); }); },
          Qt::QueuedConnection);
    });
  }
  qmenu->clear();
  for (auto it = entries_.begin(); it != entries_.end();) {
    it = it->first.first == menu ? entries_.erase(it) : std::next(it);
  }
  for (const MenuEntry& entry : entries) {
    QAction* action = entry.caption.empty()
                          ? qmenu->addSeparator()
                          : qmenu->addAction(QString::fromStdString(Cp932ToUtf8(entry.caption)));
    action->setEnabled(entry.enabled);
    action->setVisible(entry.visible);
    if (entry.caption.empty()) continue;
    const int id = entry.id;
    // Queued: the engine's handler runs from the event loop (or an effect's pump), never inside
    // the menu's own mouse handling, so it may change or reopen the menus freely.
    connect(
        action, &QAction::triggered, this,
        [this, menu, id] { toEngine([=](EngineEvents& e) { e.MenuChosen(menu, id); }); },
        Qt::QueuedConnection);
    entries_[{menu, id}] = action;
  }
}

void QtWindow::SetMenuEntry(PopupMenuId menu, int id, bool enabled, bool visible) {
  auto it = entries_.find({menu, id});
  if (it == entries_.end()) return;
  it->second->setEnabled(enabled);
  it->second->setVisible(visible);
}

void QtWindow::OpenMenu(PopupMenuId menu, int x, int y) {
  auto it = menus_.find(menu);
  if (it == menus_.end()) return;
  // One pop-up at a time, as the engine keeps one pop-up flag.
  CloseMenu();
  // popup() returns at once; the choice comes back through the action's signal.
  it->second->popup(view_->mapToGlobal(QPoint(x, y)));
}

void QtWindow::CloseMenu() {
  engineClosing_ = true;
  for (auto& [id, menu] : menus_) menu->close();
  engineClosing_ = false;
}

void QtWindow::WarpPointer(int x, int y) {
  // The window system reports the jump as a pointer move, which reaches the engine as
  // PBMouseMove like any other.
  QCursor::setPos(view_->mapToGlobal(QPoint(x, y)));
}

void QtWindow::SetCursorShape(int shape) {
  view_->setCursor(CursorShapeFor(shape));
}

void QtWindow::SetToolbarVisible(bool visible) {
  strip_->setVisible(visible);
}

}  // namespace qe

namespace qe {

Size QtWindow::ClientSize() {
  return {client_.width(), client_.height()};
}

void QtWindow::SetBordered(bool bordered) {
  if (bordered == !windowFlags().testFlag(Qt::FramelessWindowHint)) return;
  const bool shown = isVisible();
  setWindowFlag(Qt::FramelessWindowHint, !bordered);
  // Changing the flags hides the window; it comes back as it was.
  if (shown) show();
}

void QtWindow::SetSceneTop(int top) {
  sceneTop_ = top;
  PlaceChildren();
}

bool QtWindow::CreateDisplayMode() {
  if (displayModeObject_) return false;
  displayModeObject_ = (screen() ? screen() : QGuiApplication::primaryScreen()) != nullptr;
  return displayModeObject_;
}

bool QtWindow::SetExclusiveFullScreen() {
  exclusive_ = displayModeObject_;
  return exclusive_;
}

bool QtWindow::SetDisplayMode(int width, int height, int bitsPerPixel) {
  // The desktop keeps its own mode: the window covers the screen and the 800x600 picture is
  // scaled into it, so every depth the engine asks for is granted.
  const bool depth = bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
  if (!exclusive_ || width != kSceneWidth || height != kSceneHeight || !depth) return false;
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return false;
  fullScreen_ = true;
  // The window stays where full screen put it: a shake from here on moves the picture.
  home_ = asked_;
  view_->SetPictureOffset({});
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  showFullScreen();
  // Without a window manager the full-screen state is not acted on: the window covers the
  // screen by its own geometry.
  setGeometry(s->geometry());
  PlaceChildren();
  return true;
}

void QtWindow::RestoreDisplayMode() {
  if (!fullScreen_) return;
  fullScreen_ = false;
  // The next Move (the saved place) is the window's home again.
  home_.reset();
  view_->SetPictureOffset({});
  showNormal();
  PlaceChildren();
}

void QtWindow::SetSharpScaling(bool sharp) {
  view_->SetSharpScaling(sharp);
  PlaceChildren();
}

void QtWindow::ReleaseDisplayMode() {
  displayModeObject_ = false;
  exclusive_ = false;
}

}  // namespace qe
