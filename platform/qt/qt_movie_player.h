// The Qt host's video player: libmpv decodes the movie and its sound, and draws each picture
// through its software render API into a panel that stands over the scene view while the
// movie plays. The player is configured to read nothing but the file it is given: no
// configuration files, scripts, key bindings, downloaders or referenced files.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/movie_player.h"

struct mpv_handle;
struct mpv_render_context;

namespace qe {

class QtMoviePlayer : public QWidget, public MovieFilePlayer {
  Q_OBJECT
 public:
  // The panel takes the place of `sceneView` (a child of the main window) while it is shown.
  explicit QtMoviePlayer(QWidget* sceneView);
  ~QtMoviePlayer() override;

  // MovieFilePlayer
  Status Play(const std::string& path) override;
  bool Playing() override;
  void HidePanel() override;
  void Close() override;

  // The player clicked the panel with the left button.
  std::function<void()> onClick;
  // Pictures the player has drawn into the panel since it was made.
  int picturesDrawn() const { return picturesDrawn_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Follows the main window's resizes (full screen entered or left, the screen's size changed)
  // while the panel is shown, so it keeps covering the scene view's place.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Takes the player's pending events; false once playback has ended.
  void DrainEvents();
  // Draws the player's newest picture into the panel's picture.
  void RenderPicture();
  Status Load(const std::string& path);
  // Takes the scene view's place, once the window has placed its children again.
  void FollowSceneView();

  QWidget* sceneView_;
  mpv_handle* mpv_ = nullptr;
  mpv_render_context* render_ = nullptr;
  QImage picture_;
  bool playing_ = false;
  int picturesDrawn_ = 0;
};

}  // namespace qe
