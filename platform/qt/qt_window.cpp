#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/cp932.h"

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

int ToKeyCode(int qt_key) {
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 'A' + (qt_key - Qt::Key_A);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return '0' + (qt_key - Qt::Key_0);
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return key::kF1 + (qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Backspace:
      return key::kBack;
    case Qt::Key_Tab:
      return key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return key::kReturn;
    case Qt::Key_Shift:
      return key::kShift;
    case Qt::Key_Control:
      return key::kControl;
    case Qt::Key_Escape:
      return key::kEscape;
    case Qt::Key_Space:
      return key::kSpace;
    case Qt::Key_PageUp:
      return key::kPageUp;
    case Qt::Key_PageDown:
      return key::kPageDown;
    case Qt::Key_End:
      return key::kEnd;
    case Qt::Key_Home:
      return key::kHome;
    case Qt::Key_Left:
      return key::kLeft;
    case Qt::Key_Up:
      return key::kUp;
    case Qt::Key_Right:
      return key::kRight;
    case Qt::Key_Down:
      return key::kDown;
    case Qt::Key_Delete:
      return key::kDelete;
    default:
      return -1;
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
  painter.drawImage(rect(), *shown_);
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
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* strip = strip_ = new QWidget(this);
  strip->setFixedHeight(kToolbarHeight);
  auto* strip_layout = new QHBoxLayout(strip);
  strip_layout->setContentsMargins(0, 0, 0, 0);
  strip_layout->setSpacing(0);
  const char* captions[kToolbarButtonCount] = {"終了", "記録", "読込", "設定"};
  for (int i = 0; i < kToolbarButtonCount; ++i) {
    auto* button = new QToolButton(strip);
    button->setText(QString::fromUtf8(captions[i]));
    button->setFixedHeight(kToolbarHeight);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, i] {
      toEngine([i](EngineEvents& e) { e.ToolbarClick(static_cast<ToolbarButton>(i)); });
    });
    strip_layout->addWidget(button);
    buttons_[i] = button;
  }
  strip_layout->addStretch(1);
  layout->addWidget(strip);
  view_ = new SceneView(&shown_, this);
  view_->onInput = [this](QEvent* event) { RouteViewInput(event); };
  layout->addWidget(view_);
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
  if (code >= 0) toEngine([&](EngineEvents& e) { e.FormKeyDown(code); });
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

void QtWindow::Present() {
  Convert(surface_.rect());
  view_->update();
}

void QtWindow::PresentRect(int x, int y, int width, int height) {
  const QRect rect = QRect(x, y, width, height).intersected(surface_.rect());
  if (rect.isEmpty()) return;
  Convert(rect);
  view_->update(rect);
}

void QtWindow::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(Cp932ToUtf8(caption)));
}

void QtWindow::SetClientSize(int width, int height) {
  setFixedSize(width, height);
}

Point QtWindow::Position() {
  return {pos().x(), pos().y()};
}

void QtWindow::Move(int left, int top) {
  move(left, top);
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
  if (!qmenu) qmenu = new QMenu(this);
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
    connect(action, &QAction::triggered, this,
            [this, menu, id] { toEngine([=](EngineEvents& e) { e.MenuChosen(menu, id); }); });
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
  it->second->popup(view_->mapToGlobal(QPoint(x, y)));
}

void QtWindow::CloseMenu() {
  for (auto& [id, menu] : menus_) menu->close();
}

void QtWindow::WarpPointer(int x, int y) {
  QCursor::setPos(view_->mapToGlobal(QPoint(x, y)));
}

void QtWindow::SetCursorShape(int shape) {
  // The map hotspots of a game only ask for "a different cursor"; the pointing hand is the
  // platform cursor that reads as "this can be clicked".
  view_->setCursor(shape == kNormalCursor ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void QtWindow::SetToolbarVisible(bool visible) {
  strip_->setVisible(visible);
}

}  // namespace qe
