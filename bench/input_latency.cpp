// The time from a button press on the scene to the screen showing its effect, in the Qt host
// on an X display (run it under Xvfb: `xvfb-run -a build/bench/bench_input_latency`).
//
// A small game shows pages of text, each ending at a stop; a left click at a stop starts the
// next page, which paints the message window over the old text at once. A second thread,
// with its own connection to the X server, waits for each stop, notes which pixels change by
// themselves (the click-wait mark), posts a press and a release to the window as the window
// system's input thread would, and reads the window's pixels back from the server until any
// other pixel of the message window band differs. Printed: the press-to-screen times, and
// the time one read-back takes, which bounds the resolution.
#include <stdlib.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "bench/goal.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_window.h"
#include "shell/main.h"
#include "tools/lib/packer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTrials = 40;
// The scene rows read back: the message window's band.
constexpr int kBandTop = 440;
constexpr int kBandHeight = 160;
constexpr int kClickX = 400;
constexpr int kClickY = 300;

const char kScript[] =
    "; Pages of text for the press-to-screen measurement: each page ends at a stop, a click\n"
    "; starts the next one.\n"
    ":top\n"
    "あいうえおかきくけこさしすせそたちつてとなにぬねの\n"
    "はひふへほまみむめもやゆよらりるれろわをん\n"
    "\\\n"
    "アイウエオカキクケコサシスセソタチツテトナニヌネノ\n"
    "ハヒフヘホマミムメモヤユヨラリルレロワヲン\n"
    "\\\n"
    "@go top\n";

// The message window over the lower 160 rows (the band read back), text in four rows.
const char kConfig[] =
    "TITLE:input latency\n"
    "MAKER_REG:Software\\qengine\\InputLatency\n"
    "TXW_OFS_X:0\nTXW_OFS_Y:440\nTXW_SIZE_X:800\nTXW_SIZE_Y:160\n"
    "TXW_COLOR_R:0\nTXW_COLOR_G:0\nTXW_COLOR_B:48\nTXW_ALPHA:160\nTXW_ALPHA2:192\n"
    "FONT_SIZE:20\nTX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\n"
    "MOJI_MAX_X:60\nMOJI_MAX_Y:5\n"
    "CLICK_WAIT_OFS_X:760\nCLICK_WAIT_OFS_Y:566\nCLICK_WAIT_SIZE_X:24\nCLICK_WAIT_SIZE_Y:24\n";

std::string MakeTempDir(const char* stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  return pattern;
}

// What the GUI thread tells the measuring thread.
struct Shared {
  std::atomic<uint32_t> window{0};  // the main window's X window, once shown
  std::atomic<int> sceneTop{0};     // the scene view's top in the window
  std::atomic<int> stops{0};        // text stops reached so far
  QWindow* handle = nullptr;
  QPoint globalOrigin;  // the window's origin on the screen
};

class Reader {
 public:
  explicit Reader(uint32_t window, int top) : window_(window), top_(top) {
    conn_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn_)) {
      std::fprintf(stderr, "cannot reach the X display\n");
      std::exit(1);
    }
  }
  ~Reader() { xcb_disconnect(conn_); }
  // The band's pixels as the server holds them now.
  std::vector<uint8_t> Read() {
    xcb_get_image_cookie_t cookie =
        xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0,
                      static_cast<int16_t>(top_ + kBandTop), 800, kBandHeight, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(conn_, cookie, nullptr);
    if (!reply) return {};
    const uint8_t* data = xcb_get_image_data(reply);
    std::vector<uint8_t> pixels(data, data + xcb_get_image_data_length(reply));
    free(reply);
    return pixels;
  }

 private:
  xcb_connection_t* conn_;
  uint32_t window_;
  int top_;
};

void PostClick(const Shared& shared, int top) {
  const QPointF local(kClickX, top + kClickY);
  const QPointF global = local + QPointF(shared.globalOrigin);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        shared.handle, new QMouseEvent(type, local, global, Qt::LeftButton, held, Qt::NoModifier));
  }
}

void Measure(Shared& shared) {
  while (shared.window == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const int top = shared.sceneTop;
  Reader reader(shared.window, top);
  std::mt19937 random(7);
  std::vector<double> times;
  double read_total = 0;
  int reads = 0;
  int stops_used = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    while (shared.stops <= stops_used) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stops_used = shared.stops;
    // Pixels that change at a stop without input: the click-wait mark's frames.
    std::vector<uint8_t> before = reader.Read();
    std::vector<bool> moving(before.size(), false);
    for (int i = 0; i < 12; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      std::vector<uint8_t> now = reader.Read();
      for (size_t p = 0; p < now.size() && p < before.size(); ++p)
        moving[p] = moving[p] || now[p] != before[p];
    }
    before = reader.Read();
    // A press at any phase of the idle tick and the timer.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
    const Clock::time_point pressed = Clock::now();
    PostClick(shared, top);
    bool changed = false;
    while (!changed && Clock::now() - pressed < std::chrono::seconds(2)) {
      const Clock::time_point start = Clock::now();
      std::vector<uint8_t> now = reader.Read();
      read_total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      ++reads;
      for (size_t p = 0; p < now.size() && p < before.size() && !changed; ++p) {
        changed = !moving[p] && now[p] != before[p];
      }
    }
    if (!changed) {
      std::fprintf(stderr, "trial %d: the screen never changed\n", trial);
      continue;
    }
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
  }
  std::sort(times.begin(), times.end());
  if (times.empty()) {
    std::printf("no measurement\n");
  } else {
    auto at = [&](double q) { return times[static_cast<size_t>(q * (times.size() - 1))]; };
    std::printf(
        "press to screen, %zu presses: min %.1f ms, median %.1f ms, 90%% %.1f ms, max %.1f ms\n",
        times.size(), times.front(), at(0.5), at(0.9), times.back());
    std::printf("one read-back of the band: %.2f ms on average (the resolution)\n",
                read_total / std::max(reads, 1));
  }
  qe::bench::PrintNoGoal("the press-to-screen times");
  std::fflush(stdout);
  // exit(), not quit(): quitting would close the window, which asks the player first.
  QMetaObject::invokeMethod(
      qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string work = MakeTempDir("qe-input-latency");
  fs::create_directories(fs::path(work) / "source" / "scripts");
  fs::create_directories(fs::path(work) / "source" / "gra");
  std::ofstream(fs::path(work) / "source" / "scripts" / "main.s") << kScript;
  std::ofstream(fs::path(work) / "source" / "scripts" / "_config.s") << kConfig;
  const std::string game = (fs::path(work) / "game").string();
  if (qe::Status packed = qe::PackGameFolder((fs::path(work) / "source").string(), game); !packed) {
    std::fprintf(stderr, "pack: %s\n", packed.error().c_str());
    return 1;
  }
  setenv("XDG_CONFIG_HOME", (fs::path(work) / "config").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);

  QApplication app(argc, argv);
  Shared shared;
  int code = 0;
  {
    qe::QtHost host(game);
    QTimer watch;
    int last_wait = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      qe::QtWindow& window = host.window();
      if (shared.window == 0 && window.isVisible()) {
        shared.handle = window.windowHandle();
        shared.globalOrigin = window.mapToGlobal(QPoint(0, 0));
        shared.sceneTop = window.sceneView()->mapTo(&window, QPoint(0, 0)).y();
        shared.window = static_cast<uint32_t>(window.winId());
      }
      const int wait = host.engine().run.waitKind;
      if (wait != 0 && last_wait == 0) ++shared.stops;
      last_wait = wait;
    });
    watch.start(1);
    std::thread measure([&] { Measure(shared); });
    code = host.Exec();
    measure.join();
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  return code;
}
