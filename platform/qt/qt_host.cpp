#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <exception>
#include <thread>

#include "platform/cp932.h"
#include "platform/ini_settings_store.h"
#include "platform/os.h"
#include "platform/qt/qt_window.h"
#include "shell/main.h"

namespace qe {

namespace {

class SteadyClock : public Clock {
 public:
  int64_t NowMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Since()).count();
  }
  void SleepUntilMs(int64_t ms) override {
    std::this_thread::sleep_until(start_ + std::chrono::milliseconds(ms));
  }
  int64_t WallSeconds() override {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

 private:
  std::chrono::steady_clock::duration Since() const {
    return std::chrono::steady_clock::now() - start_;
  }
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class QtPump : public EventPump {
 public:
  void Pump() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
};

QMessageBox::Icon ToQtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kError: return QMessageBox::Critical;
    case BoxIcon::kWarning: return QMessageBox::Warning;
    case BoxIcon::kInformation: return QMessageBox::Information;
    case BoxIcon::kQuestion: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

class QtBoxes : public MessageBoxes {
 public:
  explicit QtBoxes(QWidget* parent) : parent_(parent) {}
  BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon,
                 BoxButtons buttons) override {
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(Cp932ToUtf8(caption)),
                    QString::fromStdString(Cp932ToUtf8(text)),
                    buttons == BoxButtons::kOkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                     : QMessageBox::Ok,
                    parent_->isVisible() ? parent_ : nullptr);
    return box.exec() == QMessageBox::Ok ? BoxAnswer::kOk : BoxAnswer::kCancel;
  }

 private:
  QWidget* parent_;
};

}  // namespace

int RunQtHost(int, char** argv, const std::string& game_dir) {
  auto lock = InstanceLock::Acquire("VODIZADAVUVI");
  if (!lock) return 1;

  // The command line is not interpreted, not even by the toolkit.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  QApplication app(qt_argc, qt_argv);
  QApplication::setQuitOnLastWindowClosed(true);

  SteadyClock clock;
  QtPump pump;
  QtWindow window;
  QtBoxes boxes(&window);
  IniSettingsStore settings;
  DesktopDocumentOpener documents;
  Platform platform{clock, window, pump, boxes, settings, documents, SystemGameFiles(), game_dir};
  TForm1 engine(platform);

  // The standard error display: an exception from any handler is shown in a box.
  auto guarded = [&](const std::function<void()>& call) {
    try {
      call();
    } catch (const std::exception& e) {
      boxes.Show(e.what(), engine.ApplicationTitle(), BoxIcon::kError, BoxButtons::kOk);
    }
  };
  window.toEngine = [&](const std::function<void(TForm1&)>& call) {
    guarded([&] { call(engine); });
  };
  bool closing = false;
  window.closeQuery = [&] {
    bool may_close = false;
    guarded([&] { may_close = engine.FormCloseQuery(); });
    closing = may_close;
    return may_close;
  };

  // A start-up that fails is shown by the error display and ends the process.
  try {
    engine.FormCreate();
  } catch (const std::exception& e) {
    boxes.Show(e.what(), engine.ApplicationTitle(), BoxIcon::kError, BoxButtons::kOk);
    return 1;
  }
  QApplication::setApplicationDisplayName(
      QString::fromStdString(Cp932ToUtf8(engine.ApplicationTitle())));

  // The idle handler runs whenever the event loop has nothing else to do; it paces itself
  // with a short sleep, so the loop never spins. Neither handler is re-entered while a
  // blocking effect pumps events inside it.
  bool in_idle = false;
  bool in_timer = false;
  QTimer idle;
  idle.setInterval(0);
  QObject::connect(&idle, &QTimer::timeout, [&] {
    if (in_idle || closing) return;
    in_idle = true;
    guarded([&] { engine.AppIdle(); });
    in_idle = false;
  });
  QTimer timer;
  timer.setInterval(55);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (in_timer || closing) return;
    in_timer = true;
    guarded([&] { engine.Timer1Timer(); });
    in_timer = false;
  });

  if (!closing) {
    window.show();
    idle.start();
    timer.start();
    app.exec();
  }
  idle.stop();
  timer.stop();
  guarded([&] { engine.FormDestroy(); });
  return engine.ExitCode();
}

}  // namespace qe
