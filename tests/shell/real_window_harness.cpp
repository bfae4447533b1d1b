/*
 * Gives tests their input from timers that fire inside Qt's own event loops, because a running
 * host or an open modal dialog blocks the calling code until it ends. One helper polls a list of
 * steps while the host runs, the other queues its work before the dialog opens. The application
 * and the config folder are shared by the whole suite, so a start must come before any helper and
 * its matching stop after the last.
 */
#include "tests/shell/real_window_harness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/headless/png_writer.h"
#include "platform/qt/qt_host.h"
#include "tests/shell/test_display.h"

namespace qe::testing {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<TempDir> config;
std::unique_ptr<QApplication> app;

}  // namespace

void StartHostTestApplication(const char* program, const char* screen) {
  // Both variables are set before the application is made, so that its start-up already sees them.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  config = std::make_unique<TempDir>();
  setenv("XDG_CONFIG_HOME", config->str().c_str(), 1);
  app = StartTestApplication(program, screen);
}

void StopHostTestApplication() {
  // The application is destroyed before the display is stopped, and the folder outlives both.
  app.reset();
  StopTestDisplay();
  config.reset();
}

void StartDialogTestApplication(const char* program) {
  app = StartTestApplication(program);
}

void StopDialogTestApplication() {
  app.reset();
  StopTestDisplay();
}

bool OnXDisplay() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

std::string PlaySteps(QtHost& host, const std::vector<Step>& steps, const PlayOptions& options) {
  size_t next = 0;
  bool busy = false;
  std::string failure;
  auto since = std::chrono::steady_clock::now();
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // A step that turns the event loop itself is not stepped into.
    if (busy) return;
    // `next` moves on only after act() returns, so a timer turn inside act() would otherwise give
    // the same input twice.
    busy = true;
    if (options.eachTurn) options.eachTurn();
    const auto now = std::chrono::steady_clock::now();
    if (next < steps.size() && steps[next].ready()) {
      steps[next].act();
      ++next;
      // `now` was read before act() ran, so time spent in act() counts against the next step:
      // after 3 s there, 7 of the default 10 s remain.
      since = now;
    } else if (next < steps.size() && now - since > options.patience) {
      failure = "not ready in time: " + steps[next].what;
      // Skips the remaining steps, so the check below ends the loop in this same turn.
      next = steps.size();
    }
    if (next == steps.size()) {
      poll.stop();
      // exit, not quit: quit would ask the window to close, and the engine would ask the
      // player.
      QCoreApplication::exit(0);
    }
    busy = false;
  });
  poll.start();
  host.Exec();
  return failure;
}

void WriteChoicePlates(const TempDir& dir, int width, int height) {
  for (const auto& [name, bgr] : {std::pair{"sys_sw", 0x30}, std::pair{"sys_sw2", 0xC0}}) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3, 255);
    // At 300x80 the first 36000 of 72000 bytes, 40 rows, get the grey.
    std::fill(pixels.begin(), pixels.begin() + pixels.size() / 2, static_cast<uint8_t>(bgr));
    fs::create_directories(dir.path() / "source" / "gra");
    const std::string path = (dir.path() / "source" / "gra" / (std::string(name) + ".png"));
    EXPECT_TRUE(WritePngFromBgr(path, pixels.data(), width, height, width * 3));
  }
}

bool ShowMainWindow(QWidget& main) {
  main.resize(640, 480);
  main.move(150, 100);
  main.show();
  return QTest::qWaitForWindowExposed(&main);
}

void DriveModalDialog(const std::function<void()>& show, const std::function<void(QDialog&)>& drive,
                      CloseLeftOpen close) {
  // Queued before show() blocks; it fires once the dialog's modal loop turns.
  QTimer::singleShot(0, [&] {
    QPointer<QDialog> dialog;
    const bool shown = QTest::qWaitFor(
        [&] {
          dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          return dialog && dialog->isVisible() && dialog->windowHandle() &&
                 dialog->windowHandle()->isExposed();
        },
        5000);
    if (shown) drive(*dialog);
    // Runs even when the wait failed and `drive` was skipped.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QDialog*>(w);
      if (!d || !d->isVisible()) continue;
      if (close == CloseLeftOpen::kDone) {
        d->done(QDialog::Rejected);
      } else {
        d->reject();
      }
    }
  });
  show();
}

QPushButton* FindButton(QWidget& in, const char* caption) {
  for (QPushButton* b : in.findChildren<QPushButton*>()) {
    // The match is exact, so a mnemonic's & belongs in `caption`.
    if (b->text() == QString::fromUtf8(caption)) return b;
  }
  return nullptr;
}

}  // namespace qe::testing
