/*
 * Packs a game and makes engines on it, with the window's callbacks in place before start-up so
 * that a picture presented there already costs virtual time.
 */
#include "tests/support/engine_fixture.h"

#include "tests/support/game_builder.h"

namespace qe::testing {

void EngineFixture::Start(const std::map<std::string, std::string>& scripts) {
  game_ = BuildGame(dir_, scripts);
  Boot();
}

void EngineFixture::Boot() {
  window_.onCloseRequest = [this] { ++closeRequests_; };
  window_.onPresent = [this](int64_t n) {
    clock_.AdvanceTo(clock_.NowMs() + presentCostMs_);
    if (onPicture_) onPicture_(n);
  };
  // The old engine goes first, as both use the same rig.
  engine_.reset();
  options_.gameDir = game_;
  engine_ = rig_.NewEngine(options_);
  engine_->FormCreate();
  engine_->interp.charByChar = false;
}

void EngineFixture::Run(int ticks) {
  for (int i = 0; i < ticks && closeRequests_ == 0; ++i) engine_->AppIdle();
}

}  // namespace qe::testing
