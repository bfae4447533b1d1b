// The quick buttons (settings/) show auto, skip and which of their actions are held. The
// script's screens that change those (the choices ending auto and skip, the confirmation box)
// tell them here; settings/ installs the refresh once, when the engine is created.
#pragma once
#include <functional>
#include <utility>

namespace qe {

class QuickButtonNotifier {
 public:
  void Install(std::function<void()> refresh) { refresh_ = std::move(refresh); }
  void RefreshQuickButtons() const {
    if (refresh_) refresh_();
  }

 private:
  std::function<void()> refresh_;
};

}  // namespace qe
