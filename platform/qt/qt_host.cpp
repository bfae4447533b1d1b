/*
 * Runs the game under Qt: it makes the platform objects, builds the engine on them and drives it
 * from Qt's event loop. RunQtHost takes the instance lock, creates the application and calls
 * QtHost::Exec. Exec joins the windows' callbacks to the RunDriver, starts it, and then lets an
 * idle timer and a tick timer call it until it reports that it has closed. Parts owns all of these
 * objects, and the order of its members sets the order in which they are made and destroyed.
 */
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

#include "platform/cp932.h"
#include "platform/freetype_fonts.h"
#include "platform/ini_settings_store.h"
#include "platform/os.h"
#include "platform/qt/qt_debug_panel.h"
#include "platform/qt/qt_flag_editor.h"
#include "platform/qt/qt_movie_player.h"
#include "platform/qt/qt_name_entry_dialog.h"
#include "platform/qt/qt_save_dialog.h"
#include "platform/qt/qt_script_tools.h"
#include "platform/qt/qt_settings_dialog.h"
#include "platform/qt/qt_slot_name_dialog.h"
#include "platform/qt/qt_window.h"
#include "platform/run_driver.h"
#include "platform/sdl/sdl_audio.h"
#include "shell/main.h"

namespace qe {

namespace {

// Two time sources: NowMs and SleepUntilMs count from the same start on the steady clock, so a
// NowMs value plus a delay is a valid wake-up time, and changes to the system time do not upset
// the pacing. WallSeconds reads the system clock instead.
class SteadyClock : public Clock {
 public:
  int64_t NowMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Since()).count();
  }
  void SleepUntilMs(int64_t ms) override {
    // A time already past returns at once.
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
  // Handles the events that are waiting and returns. Timer events are among them, so a Pump made
  // from inside the engine can run Exec's idle and tick handlers before it returns.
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
    // Text and caption arrive in CP932 and are converted for Qt. A hidden main window is not used
    // as the parent, as for a box shown before Exec has shown the window.
    QMessageBox box(
        ToQtIcon(icon), QString::fromStdString(Cp932ToUtf8(caption)),
        QString::fromStdString(Cp932ToUtf8(text)),
        buttons == BoxButtons::kOkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
        parent_->isVisible() ? parent_ : nullptr);
    // exec() runs its own event loop until the box is answered. Escape or closing an OK and Cancel
    // box counts as Cancel.
    return box.exec() == QMessageBox::Ok ? BoxAnswer::kOk : BoxAnswer::kCancel;
  }

 private:
  QWidget* parent_;
};

// The record with the host's video panel player and its settings and name dialogs added.
Platform WithHostWindows(Platform platform, QtMoviePlayer& player, TForm11& settingsDialog,
                         TForm2& nameEntryDialog) {
  platform.moviePlayer = &player;
  platform.settingsDialog = &settingsDialog;
  platform.nameEntryDialog = &nameEntryDialog;
  return platform;
}

// The record with a developer configuration's pieces, before the engine is made from it.
Platform& WithDeveloper(Platform& platform, DeveloperTools* developer,
                        ScriptSelectorDialog* selector, ScriptEditorDialog* editor,
                        EditLogDialog* editLog) {
  platform.developer = developer;
  // In a player's run the three dialogs stay null in the record, although Parts has built them.
  if (developer != nullptr) {
    platform.scriptSelector = selector;
    platform.scriptEditor = editor;
    platform.editLog = editLog;
  }
  return platform;
}

}  // namespace

// Members are constructed in the order they are declared, whatever the order of the initialisers.
// The window comes before the dialogs that take it, settings before developerTools, which asks for
// its folder, and the engine before the driver. Destruction runs backwards: the timers go first,
// then the driver, then the engine, and only later the objects the engine uses. Keep this order
// when adding a member.
struct QtHost::Parts {
  Parts(const std::string& game_dir, bool developer)
      : boxes(&window),
        saveDialog(&window),
        slotNameDialog(&window),
        moviePlayer(window.sceneView()),
        settingsDialog(&window),
        developerTools{settings.folder(), &debugPanel, &flagEditor},
        nameEntryDialog(&window),
        platform{
            clock, window,         pump,   boxes,  settings, documents,          SystemGameFiles(),
            audio, game_dir,       &fonts, &fonts, &fonts,   SystemFileWriter(), &saveDialog,
            {},    &slotNameDialog},
        scriptSelector(&window),
        scriptEditor(&window),
        editLog(&window),
        engine(WithHostWindows(WithDeveloper(platform, developer ? &developerTools : nullptr,
                                             &scriptSelector, &scriptEditor, &editLog),
                               moviePlayer, settingsDialog, nameEntryDialog)),
        driver(engine, boxes, clock) {}

  SteadyClock clock;
  QtPump pump;
  QtWindow window;
  QtBoxes boxes;
  IniSettingsStore settings;
  DesktopDocumentOpener documents;
  SdlAudioDevice audio;
  FreeTypeFonts fonts;
  TForm9 saveDialog;
  TForm6 slotNameDialog;
  QtMoviePlayer moviePlayer;
  TForm11 settingsDialog;
  // Made in every run, shown only in a developer configuration.
  QtDebugPanel debugPanel;
  TForm4 flagEditor;
  DeveloperTools developerTools;
  TForm2 nameEntryDialog;
  Platform platform;
  TForm5 scriptSelector;
  TForm3 scriptEditor;
  TForm7 editLog;
  TForm1 engine;
  RunDriver driver;
  QTimer idle;
  QTimer timer;
};

// The QApplication must exist by now, because Parts creates widgets.
QtHost::QtHost(const std::string& game_dir, bool developer)
    : parts_(std::make_unique<Parts>(game_dir, developer)) {}

// Defined here because the unique_ptr has to see the whole of Parts to delete it.
QtHost::~QtHost() = default;

QtWindow& QtHost::window() {
  return parts_->window;
}

TForm1& QtHost::engine() {
  return parts_->engine;
}

QtDebugPanel& QtHost::debugPanel() {
  return parts_->debugPanel;
}

TForm4& QtHost::flagEditor() {
  return parts_->flagEditor;
}

// Blocks until the game has ended and returns its exit code. The callbacks are set before Start,
// so that input arriving during start-up already has somewhere to go.
int QtHost::Exec() {
  Parts& p = *parts_;
  RunDriver& driver = p.driver;
  p.window.toEngine = [&](const std::function<void(EngineEvents&)>& call) { driver.Input(call); };
  p.window.closeQuery = [&] { return driver.PlayerClose(); };
  p.window.onCloseRequest = [&] { driver.RequestClose(); };
  p.moviePlayer.onClick = [&] { driver.Input([](EngineEvents& e) { e.MoviePanelClick(); }); };
  p.debugPanel.toEngine = p.window.toEngine;
  p.flagEditor.toEngine = p.window.toEngine;

  // The idle handler runs whenever the event loop has nothing else to do; it paces itself
  // with a short sleep, so the loop never spins.
  p.idle.setInterval(0);
  QObject::connect(&p.idle, &QTimer::timeout, [&] { driver.Idle(); });
  // The 55 ms timer wakes up when the driver's next tick falls due.
  p.timer.setSingleShot(true);
  p.timer.setTimerType(Qt::PreciseTimer);
  // The wait is measured afresh from the driver's due time. Due at 1055 with the clock at 1030
  // gives 25 ms; if the time has passed, the negative wait becomes 0 and the timer fires on the
  // loop's next turn.
  auto arm_timer = [&] {
    int64_t wait = driver.nextTimerDueMs() - p.clock.NowMs();
    p.timer.start(static_cast<int>(std::clamp<int64_t>(wait, 0, RunDriver::kTimerPeriodMs)));
  };
  QObject::connect(&p.timer, &QTimer::timeout, [&] {
    driver.PollTimer();
    // The timer is single-shot, so each tick arms the next; once the driver is closing, the chain
    // ends here.
    if (!driver.closing()) arm_timer();
  });
  // The window closes once FormDestroy has run, whoever asked for the close.
  QApplication::setQuitOnLastWindowClosed(false);
  // The timers stop before the windows are hidden and the loop is told to quit, so they start no
  // further driver call.
  driver.onClosed = [&] {
    p.idle.stop();
    p.timer.stop();
    p.window.hide();
    p.debugPanel.hide();
    p.flagEditor.hide();
    QCoreApplication::quit();
  };

  // A start-up that fails is shown by the error display and ends the process.
  if (!driver.Start()) return driver.ExitCode();
  QApplication::setApplicationDisplayName(
      QString::fromStdString(Cp932ToUtf8(p.engine.ApplicationTitle())));

  // quit() has no effect before exec() runs. If the game closed during Start, entering the loop
  // would therefore wait for a quit that had already gone by.
  if (!driver.closing()) {
    p.window.show();
    if (p.engine.IsDeveloperConfiguration()) {
      p.debugPanel.PlaceBeside(p.window);
      p.debugPanel.show();
    }
    p.idle.start();
    arm_timer();
    QCoreApplication::exec();
  }
  // Stopping a stopped timer does nothing, so this also serves the path through onClosed. Finish
  // then runs with no timer active, and the exit code is read after it.
  p.idle.stop();
  p.timer.stop();
  driver.Finish();
  return driver.ExitCode();
}

bool WantsDeveloperConfiguration(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    // The whole argument has to match: "--dev" counts, "--dev=1" does not. The loop starts at 1 to
    // pass over the program name.
    if (std::string_view(argv[i]) == "--dev") return true;
  }
  return false;
}

int RunQtHost(int argc, char** argv, const std::string& game_dir) {
  // The lock is held in a local until this function returns, so it outlasts the host and the
  // application. If it cannot be had, the process ends with code 1 before any window is made.
  auto lock = InstanceLock::Acquire("VODIZADAVUVI");
  if (!lock) return 1;

  // The command line is not handed to the toolkit; only "--dev" is read.
  const bool developer = WantsDeveloperConfiguration(argc, argv);
  // QApplication keeps a reference to the count and uses the array for as long as it lives, so
  // both are declared before it.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  QApplication app(qt_argc, qt_argv);
  // Declared after app, so the host and its widgets are destroyed while the application still
  // exists.
  QtHost host(game_dir, developer);
  return host.Exec();
}

}  // namespace qe
