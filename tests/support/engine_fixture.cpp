#include "tests/support/engine_fixture.h"

#include "platform/game_files.h"
#include "tests/support/game_builder.h"

namespace qe::testing {

void EngineFixture::Start(const std::map<std::string, std::string>& scripts) {
  game_ = BuildGame(dir_, scripts);
  window_.onCloseRequest = [this] { ++closeRequests_; };
  window_.onPresent = [this](int64_t n) {
    clock_.AdvanceTo(clock_.NowMs() + presentCostMs_);
    if (onPicture_) onPicture_(n);
  };
  engine_ = std::make_unique<TForm1>(Platform{clock_, window_, pump_, boxes_, settings_, documents_,
                                              SystemGameFiles(), audio_, game_, &fonts_, &fonts_,
                                              &fonts_});
  engine_->FormCreate();
  engine_->interp.charByChar = false;
}

void EngineFixture::Run(int ticks) {
  for (int i = 0; i < ticks && closeRequests_ == 0; ++i) engine_->AppIdle();
}

}  // namespace qe::testing
