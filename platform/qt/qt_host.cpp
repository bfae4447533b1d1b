#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/cp932.h"
#include "platform/freetype_fonts.h"
#include "platform/ini_settings_store.h"
#include "platform/os.h"
#include "platform/qt/qt_save_dialog.h"
#include "platform/qt/qt_window.h"
#include "platform/run_driver.h"
#include "platform/sdl/sdl_audio.h"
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
    case BoxIcon::kError:
      return QMessageBox::Critical;
    case BoxIcon::kWarning:
      return QMessageBox::Warning;
    case BoxIcon::kInformation:
      return QMessageBox::Information;
    case BoxIcon::kQuestion:
      return QMessageBox::Question;
    default:
      return QMessageBox::NoIcon;
  }
}

class QtBoxes : public MessageBoxes {
 public:
  explicit QtBoxes(QWidget* parent) : parent_(parent) {}
  BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon,
                 BoxButtons buttons) override {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
      // Nobody sees an offscreen window, so nobody could answer: the box is written to
      // standard error and takes OK.
      std::fprintf(stderr, "message box [%s] %s\n", Cp932ToUtf8(caption).c_str(),
                   Cp932ToUtf8(text).c_str());
      return BoxAnswer::kOk;
    }
    QMessageBox box(
        ToQtIcon(icon), QString::fromStdString(Cp932ToUtf8(caption)),
        QString::fromStdString(Cp932ToUtf8(text)),
        buttons == BoxButtons::kOkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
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

  SteadyClock clock;
  QtPump pump;
  QtWindow window;
  QtBoxes boxes(&window);
  IniSettingsStore settings;
  DesktopDocumentOpener documents;
  SdlAudioDevice audio;
  FreeTypeFonts fonts;
  TForm9 saveDialog(&window);
  Platform platform{
      clock, window,   pump,   boxes,  settings, documents,          SystemGameFiles(),
      audio, game_dir, &fonts, &fonts, &fonts,   SystemFileWriter(), &saveDialog};
  TForm1 engine(platform);
  RunDriver driver(engine, boxes, clock);

  window.toEngine = [&](const std::function<void(EngineEvents&)>& call) { driver.Input(call); };
  window.closeQuery = [&] { return driver.PlayerClose(); };
  window.onCloseRequest = [&] { driver.RequestClose(); };

  // The idle handler runs whenever the event loop has nothing else to do; it paces itself
  // with a short sleep, so the loop never spins.
  QTimer idle;
  idle.setInterval(0);
  QObject::connect(&idle, &QTimer::timeout, [&] { driver.Idle(); });
  // The 55 ms timer wakes up when the driver's next tick falls due.
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  auto arm_timer = [&] {
    int64_t wait = driver.nextTimerDueMs() - clock.NowMs();
    timer.start(static_cast<int>(std::clamp<int64_t>(wait, 0, RunDriver::kTimerPeriodMs)));
  };
  QObject::connect(&timer, &QTimer::timeout, [&] {
    driver.PollTimer();
    if (!driver.closing()) arm_timer();
  });
  // The window closes once FormDestroy has run, whoever asked for the close.
  QApplication::setQuitOnLastWindowClosed(false);
  driver.onClosed = [&] {
    idle.stop();
    timer.stop();
    window.hide();
    QCoreApplication::quit();
  };

  // A start-up that fails is shown by the error display and ends the process.
  if (!driver.Start()) return driver.ExitCode();
  QApplication::setApplicationDisplayName(
      QString::fromStdString(Cp932ToUtf8(engine.ApplicationTitle())));

  if (!driver.closing()) {
    window.show();
    idle.start();
    arm_timer();
    app.exec();
  }
  idle.stop();
  timer.stop();
  driver.Finish();
  return driver.ExitCode();
}

}  // namespace qe
