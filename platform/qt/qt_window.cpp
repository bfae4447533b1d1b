#include "platform/qt/qt_window.h"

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

SceneView::SceneView(const QImage* shown, QWidget* parent) : QWidget(parent), shown_(shown) {
  setFixedSize(kSceneWidth, kSceneHeight);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SceneView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The logical 800x600 rectangle covers the whole view whatever the device pixel ratio.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != 1.0);
  if (!offset_.isNull()) painter.fillRect(rect(), Qt::black);
  painter.drawImage(rect().translated(offset_), *shown_);
}

void SceneView::SetPictureOffset(QPoint offset) {
  if (offset == offset_) return;
  offset_ = offset;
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

QtWindow::QtWindow()
    : surface_(kSceneWidth, kSceneHeight, QImage::Format_BGR888),
      shown_(kSceneWidth, kSceneHeight, QImage::Format_RGB32) {
  surface_.fill(Qt::black);
  shown_.fill(Qt::black);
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
  view_ = new SceneView(&shown_, this);
  view_->onInput = [this](QEvent* event) { RouteViewInput(event); };
  setFocusPolicy(Qt::StrongFocus);
  SetClientSize(kSceneWidth, kSceneHeight + kToolbarHeight);
}

void QtWindow::RouteViewInput(QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    int delta = wheel->angleDelta().y();
    QPoint at = wheel->position().toPoint();
    if (delta != 0) toEngine([&](EngineEvents& e) { e.FormMouseWheel(delta, at.x(), at.y()); });
    return;
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  QPoint at = mouse->position().toPoint();
  int x = at.x(), y = at.y();
  if (event->type() == QEvent::MouseMove) {
    toEngine([&](EngineEvents& e) { e.PBMouseMove(x, y); });
    return;
  }
  auto button = ToButton(mouse->button());
  if (!button) return;
  if (event->type() == QEvent::MouseButtonPress) {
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
  // With room for both, the strip sits above the scene; in a window only the scene's size (full
  // screen) the strip lies over the scene's top while it is shown.
  const int top = height() >= kSceneHeight + kToolbarHeight ? kToolbarHeight : 0;
  view_->move(0, top);
  strip_->setGeometry(0, 0, width(), kToolbarHeight);
  strip_->raise();
}

void QtWindow::closeEvent(QCloseEvent* event) {
  if (closeQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void QtWindow::Convert(const QRect& rect) {
  // Qt's own converter turns the blue-green-red rows into 32-bit pixels.
  QPainter painter(&shown_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(rect.topLeft(), surface_, rect);
}

// A present paints at once instead of waiting for the toolkit's next update pass: that pass
// would come only after the next idle tick has slept, a tick late, and an effect's frames
// would merge.
void QtWindow::Present() {
  Convert(surface_.rect());
  view_->repaint();
}

void QtWindow::PresentRect(int x, int y, int width, int height) {
  const QRect rect = QRect(x, y, width, height).intersected(surface_.rect());
  if (rect.isEmpty()) return;
  Convert(rect);
  view_->repaint(rect);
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
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !isFullScreen();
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
  fullScreen_ = true;
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  showFullScreen();
  PlaceChildren();
  return true;
}

void QtWindow::RestoreDisplayMode() {
  if (!fullScreen_) return;
  fullScreen_ = false;
  showNormal();
  PlaceChildren();
}

void QtWindow::ReleaseDisplayMode() {
  displayModeObject_ = false;
  exclusive_ = false;
}

}  // namespace qe
