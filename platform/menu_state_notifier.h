// Which toolbar buttons and menu entries the player may use follows the engine's state: the
// menu lock and whether saving and loading are allowed. The engine folders that change it
// (the views, the confirmation box and the notice band, loading a slot) tell the shell here;
// the shell installs its refresh once, when the engine is created. Returning to the title
// resets the menus through it too.
#pragma once
#include <functional>
#include <utility>

namespace qe {

class MenuStateNotifier {
 public:
  void Install(std::function<void()> refresh) { refresh_ = std::move(refresh); }
  void MenuStateChanged() const {
    if (refresh_) refresh_();
  }

  void InstallTitleReturn(std::function<void()> reset) { titleReturn_ = std::move(reset); }
  // The story was left for the title: the replayed scene's entries go and the story menu's
  // save and load entries open again.
  void ReturnedToTitle() const {
    if (titleReturn_) titleReturn_();
  }

 private:
  std::function<void()> refresh_;
  std::function<void()> titleReturn_;
};

}  // namespace qe
