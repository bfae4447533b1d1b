// The `movie` command: a movie file beside the game plays in the video panel, which stands in
// place of the scene view. The command only starts it; the 55 ms timer counts the countdown
// down and ends the movie once playback has stopped, or a click on the panel ends it early.
#include <string>

#include "gfx/movie/movie_name.h"
#include "platform/cp932.h"
#include "platform/folder_file.h"
#include "script/script_faults.h"
#include "shell/main.h"

namespace qe {

namespace {

// The pause between the scene view coming back and the player being closed.
constexpr int64_t kMovieCloseDelayMs = 50;

}  // namespace

void TForm1::RegisterMovieModule() {
  commands.Register(Command::kMovie, [this](const CommandCall& call) {
    // A movie that started ends this step: the script goes on after the line once it ended.
    return StartMovie(call.argument) ? 1 : 0;
  });
  stateSections.Add({{"movie"}, [this](nlohmann::json& out) {
                       const bool up = moviePanel.countdown != 0;
                       out["movie"] = {{"file", Cp932ToUtf8(moviePanel.file)},
                                       {"playing", up && platform_.moviePlayer->Playing()},
                                       {"countdown", moviePanel.countdown}};
                     }});
}

bool TForm1::StartMovie(std::string_view argument) {
  MovieFilePlayer* player = platform_.moviePlayer;
  if (player == nullptr || moviePanel.countdown != 0) return false;
  const std::string_view written = TrimBlanks(argument);
  const FolderFile file = FindFileInFolder(platform_.gameDir, MovieFileName(written));
  auto tell = [&](const std::string& reason) {
    errorLog.Add(ScriptFaultEntry(
        scripts, "movie " + std::string(written) + ": " + Utf8ToPrintableCp932(reason)));
  };
  switch (file.kind) {
    case FolderFile::Kind::kMissing:
      return false;
    case FolderFile::Kind::kRefused:
      tell(file.reason);
      return false;
    case FolderFile::Kind::kFound:
      break;
  }
  // A file that cannot be decoded ends the movie before it is shown; the game goes on.
  if (const Status played = player->Play(file.path); !played) {
    tell(played.error());
    return false;
  }
  moviePanel.file = std::string(written);
  moviePanel.countdown = kMovieCountdownTicks;
  run.modalActive = 1;
  // The toolbar and the menus are closed while it plays, as during a frame animation.
  run.menuLock = 1;
  UpdateMenuState();
  return true;
}

bool TForm1::MovieTimerStep() {
  int& countdown = moviePanel.countdown;
  if (countdown == 0) return false;
  if (countdown > 1) {
    --countdown;
  } else if (!platform_.moviePlayer->Playing()) {
    EndMovie();
  }
  return true;
}

void TForm1::MoviePanelClick() {
  if (moviePanel.countdown == 1) EndMovie();
}

void TForm1::EndMovie() {
  MovieFilePlayer& player = *platform_.moviePlayer;
  // Cleared first: the messages pumped below may bring another click or timer tick.
  moviePanel.countdown = 0;
  const bool fullScreen = screenMode.fullScreen != 0;
  if (fullScreen) LeaveFullScreen();
  player.HidePanel();
  WaitUntil(platform_.clock.NowMs() + kMovieCloseDelayMs);
  player.Close();
  run.modalActive = 0;
  run.menuLock = 0;
  UpdateMenuState();
  if (fullScreen) EnterFullScreen();
}

}  // namespace qe
