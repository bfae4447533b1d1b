/*
 * Plays one movie at a time through libmpv in a panel that covers the scene view. Play probes the
 * file, has Load build the player and wait for the file to open, then swaps the panel in for the
 * scene view. From then on the player's threads only post RenderPicture to the UI thread, which
 * draws into picture_ for paintEvent to show. The end of the movie is noticed when Playing is
 * polled, since that is what drains the player's events. Close undoes everything and also cleans
 * up after a Load that failed half way.
 */
#include "platform/qt/qt_movie_player.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <chrono>
#include <clocale>

#include "platform/file_byte_source.h"
#include "platform/movie_probe.h"

namespace qe {

namespace {

// How long opening a movie or stopping it may take before the player gives up on it.
constexpr double kOpenTimeoutSeconds = 10.0;
constexpr double kStopTimeoutSeconds = 5.0;

// Nothing but the file: every source of outside options, scripts and other files is off.
constexpr const char* kOptions[][2] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"input-builtin-bindings", "no"},
    {"terminal", "no"},
    {"access-references", "no"},
    {"load-unsafe-playlists", "no"},
    {"demuxer-lavf-o", "protocol_whitelist=file"},
    {"sub-auto", "no"},
    {"audio-file-auto", "no"},
    {"cover-art-auto", "no"},
    {"resume-playback", "no"},
    {"save-position-on-quit", "no"},
    {"vo", "libmpv"},
    {"hwdec", "no"},
    {"keep-open", "no"},
    {"idle", "yes"},
};

}  // namespace

// The panel is made a sibling of the scene view, so both geometries are in the same coordinates
// and can be copied from one to the other. The scene view is not owned.
QtMoviePlayer::QtMoviePlayer(QWidget* sceneView)
    : QWidget(sceneView->parentWidget()), sceneView_(sceneView) {
  // Qt need not clear the background first, because paintEvent covers the whole panel on both of
  // its paths.
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
  if (parentWidget() != nullptr) parentWidget()->installEventFilter(this);
}

QtMoviePlayer::~QtMoviePlayer() {
  Close();
}

Status QtMoviePlayer::Play(const std::string& path) {
  // Load overwrites mpv_ and render_, so the previous movie's player has to be released before it
  // runs.
  Close();
  // The same reading of the file as the headless host's: a movie that cannot be decoded
  // fails here, before the panel is shown.
  auto source = FileByteSource::Open(path);
  if (!source) return Error{source.error()};
  if (const Result<MovieInfo> info = ProbeMovie(**source); !info) return Error{info.error()};
  // A failing Load can leave a player or a drawing context behind; Close releases whichever
  // exists. The scene view is still showing at this point, so an error changes nothing on the
  // screen.
  if (Status loaded = Load(path); !loaded) {
    Close();
    return loaded;
  }
  setGeometry(sceneView_->geometry());
  raise();
  show();
  sceneView_->hide();
  return Ok{};
}

// Builds the player in the order libmpv needs: options before mpv_initialize, and the render
// context before "loadfile", since the "libmpv" video output has nothing to draw through without
// it. Blocks the calling thread until the file is loaded, fails or the timeout passes. The error
// returns free nothing themselves; that is left to Close.
Status QtMoviePlayer::Load(const std::string& path) {
  // libmpv works only with the C number format.
  std::setlocale(LC_NUMERIC, "C");
  mpv_ = mpv_create();
  if (mpv_ == nullptr) return Error{"the video player could not be started"};
  for (const auto& option : kOptions) {
    // One refused option fails the whole load, so a movie does not play with part of the table
    // missing.
    if (mpv_set_option_string(mpv_, option[0], option[1]) < 0) {
      return Error{std::string("the video player refuses its option ") + option[0]};
    }
  }
  if (mpv_initialize(mpv_) < 0) return Error{"the video player could not be started"};
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
      {MPV_RENDER_PARAM_INVALID, nullptr}};
  if (mpv_render_context_create(&render_, mpv_, params) < 0) {
    render_ = nullptr;
    return Error{"the video player cannot draw"};
  }
  // Both callbacks come on the player's threads; the work is done on the UI thread.
  mpv_render_context_set_update_callback(
      render_,
      [](void* self) {
        // libmpv forbids calling its API from inside this callback, hence the queued call. Qt
        // drops the call if the panel is destroyed first, and RenderPicture checks render_ again
        // in case Close ran in between.
        QMetaObject::invokeMethod(
            static_cast<QtMoviePlayer*>(self),
            [p = static_cast<QtMoviePlayer*>(self)] { p->RenderPicture(); }, Qt::QueuedConnection);
      },
      this);

  const char* command[] = {"loadfile", path.c_str(), "replace", nullptr};
  if (mpv_command(mpv_, command) < 0) return Error{"the video player cannot open the file"};
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(kOpenTimeoutSeconds);
  // Each wait lasts at most 0.1 s, so the deadline is checked about ten times a second even when
  // no events come.
  while (std::chrono::steady_clock::now() < deadline) {
    const mpv_event* event = mpv_wait_event(mpv_, 0.1);
    if (event->event_id == MPV_EVENT_FILE_LOADED) {
      playing_ = true;
      return Ok{};
    }
    if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_SHUTDOWN) {
      // A shutdown event carries no data, so the pointer is checked before the reason is read.
      const auto* end = static_cast<const mpv_event_end_file*>(event->data);
      if (end != nullptr && end->reason == MPV_END_FILE_REASON_ERROR) {
        return Error{std::string("the video player cannot play the file: ") +
                     mpv_error_string(end->error)};
      }
      return Error{"the video player cannot play the file"};
    }
  }
  return Error{"the video player did not open the file in time"};
}

void QtMoviePlayer::DrainEvents() {
  if (mpv_ == nullptr) return;
  for (;;) {
    // A timeout of 0 returns at once, with MPV_EVENT_NONE when the queue is empty, so this does
    // not hold up the UI thread.
    const mpv_event* event = mpv_wait_event(mpv_, 0);
    if (event->event_id == MPV_EVENT_NONE) return;
    if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_SHUTDOWN) {
      playing_ = false;
    }
  }
}

bool QtMoviePlayer::Playing() {
  DrainEvents();
  return playing_;
}

void QtMoviePlayer::RenderPicture() {
  if (render_ == nullptr) return;
  // The update call has to follow each callback, and its flags tell whether there is a new
  // picture; other wake-ups end here.
  if ((mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME) == 0) return;
  const qreal ratio = devicePixelRatioF();
  // The picture is made in device pixels: a 640 x 360 panel at ratio 1.5 gets 960 x 540, with 960
  // * 4 = 3840 bytes to a row.
  const QSize size = (QSizeF(this->size()) * ratio).toSize();
  if (size.isEmpty()) return;
  if (picture_.size() != size) picture_ = QImage(size, QImage::Format_RGB32);
  picture_.setDevicePixelRatio(ratio);
  // Format_RGB32 holds blue, green, red and a spare byte in that order in memory.
  int sw_size[2] = {size.width(), size.height()};
  size_t stride = static_cast<size_t>(picture_.bytesPerLine());
  mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, sw_size},
                               {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgr0")},
                               {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                               {MPV_RENDER_PARAM_SW_POINTER, picture_.bits()},
                               {MPV_RENDER_PARAM_INVALID, nullptr}};
  mpv_render_context_render(render_, params);
  ++picturesDrawn_;
  update();
}

void QtMoviePlayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Until the first picture has been drawn the panel is plain black.
  if (picture_.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  painter.drawImage(rect(), picture_);
}

bool QtMoviePlayer::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees the resize before the window's own handler places the scene view, so the
  // panel follows on the next turn of the event loop.
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
    QMetaObject::invokeMethod(
        this, [this] { FollowSceneView(); }, Qt::QueuedConnection);
  }
  // The resize is only observed; the event still goes on to the window.
  return QWidget::eventFilter(watched, event);
}

void QtMoviePlayer::FollowSceneView() {
  // The call was queued, so the panel may have been hidden since, and the geometry may already
  // match.
  if (isVisible() && geometry() != sceneView_->geometry()) setGeometry(sceneView_->geometry());
}

void QtMoviePlayer::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick) onClick();
}

// Gives the place back to the scene view without stopping the movie. A second call finds the panel
// hidden and does nothing.
void QtMoviePlayer::HidePanel() {
  if (isVisible()) {
    sceneView_->show();
    hide();
  }
}

// May be called at any time, also twice or after a partial Load, because each step checks its
// handle. The render context has to be freed before the player it belongs to, and its callback is
// removed first so that no new pictures are posted.
void QtMoviePlayer::Close() {
  HidePanel();
  if (mpv_ != nullptr) {
    if (playing_) {
      const char* command[] = {"stop", nullptr};
      mpv_command(mpv_, command);
      // The player reports the end of the file once it has stopped.
      const auto deadline =
          std::chrono::steady_clock::now() + std::chrono::duration<double>(kStopTimeoutSeconds);
      // If the player does not report the end within the timeout, the teardown below goes ahead
      // anyway.
      while (playing_ && std::chrono::steady_clock::now() < deadline) {
        const mpv_event* event = mpv_wait_event(mpv_, 0.05);
        if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_SHUTDOWN) {
          playing_ = false;
        }
      }
    }
  }
  if (render_ != nullptr) {
    mpv_render_context_set_update_callback(render_, nullptr, nullptr);
    mpv_render_context_free(render_);
    render_ = nullptr;
  }
  if (mpv_ != nullptr) {
    mpv_terminate_destroy(mpv_);
    mpv_ = nullptr;
  }
  playing_ = false;
  // Dropping the last picture lets the next movie start from black instead of this one's final
  // frame.
  picture_ = QImage();
}

}  // namespace qe
