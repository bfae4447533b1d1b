/*
 * Forwards mouse presses and moves to the engine's confirmation methods; a press passes
 * keepCovered as false, so the covered scene rows are put back.
 */
#include "script/confirmation_screen.h"

#include "shell/main.h"

namespace qe {

namespace {

class ConfirmationScreen final : public Screen {
 public:
  explicit ConfirmationScreen(TForm1& engine) : e_(engine) {}
  void MouseDown(MouseButton button, int, int) override { e_.ConfirmationClick(button, false); }
  void MouseMove(int x, int y) override { e_.ConfirmationHover(x, y); }

 private:
  // Not owned; must outlive this screen.
  TForm1& e_;
};

}  // namespace

std::unique_ptr<Screen> MakeConfirmationScreen(TForm1& engine) {
  return std::make_unique<ConfirmationScreen>(engine);
}

}  // namespace qe
