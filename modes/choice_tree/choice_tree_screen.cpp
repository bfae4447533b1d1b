/*
 * Draws a two-column menu over the current display and turns a click on a lit entry into a script
 * call. The command handler picks a tree, paints backdrop and first column into a kept base
 * picture and switches the choice mode on. Mouse moves then restore parts of that base, light the
 * row under the pointer and note its target; the click only uses the noted target, not its own
 * position. Trees and plates are loaded once at start-up and outlive the closing of a menu.
 */
#include "modes/choice_tree/choice_tree_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "modes/choice_tree/tree_definition.h"
#include "platform/cp932.h"
#include "script/script_number.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {
namespace {

constexpr int kChoiceTreeMode = 6;
constexpr int kBackdropX = 39;
constexpr int kBackdropY = 11;
constexpr int kFirstPlateX = 178;
constexpr int kFirstLabelX = 316;
constexpr int kSecondPlateX = 442;
constexpr int kSecondLabelX = 580;
constexpr int kTop = 72;
constexpr int kLabelDrop = 5;
constexpr int kPitch = 41;
// The first column's hover area reaches to x 490, past the second plates' left edge at 442. Beside
// the first column's rows, the pointer therefore has to pass 490 before a member is lit.
constexpr int kFirstColumnLeft = 227;
constexpr int kFirstColumnRight = 490;
constexpr int kSecondColumnRight = 702;
constexpr int kSecondColumnWidth = 284;
constexpr int kSecondColumnHeight = 660;
constexpr int kMembersMax = 15;
constexpr int kRowsBeforeBottom = 12;
// 492 is 12 rows of 41 pixels, the same limit as `kRowsBeforeBottom`; a change of the pitch has to
// change this value too.
constexpr int kBottomPlate = 492;
constexpr int kNormalColour = 0;
constexpr int kLitColour = 2;
constexpr int kBackdrops = 6;

class ChoiceTreeScreen final : public Screen {
 public:
  explicit ChoiceTreeScreen(TForm1& engine) : e_(engine) {
    e_.commands.Register(Command::kSeltree, [this](const CommandCall& call) {
      e_.EndAutoAndSkip(false);
      ShowChoiceTree(ArgumentNumber(call.argument));
      return 1;
    });
  }

  void StartUp() override { LoadChoiceTrees(); }
  void MouseMove(int x, int y) override { ChoiceTreeMouseMove(x, y); }
  void MouseDown(MouseButton, int, int) override { ChoiceTreeClick(); }
  void LeaveForTitle() override { Close(); }
  std::vector<std::string> StateKeys() const override { return {"choiceTree"}; }
  void WriteState(nlohmann::json& out) const override {
    out["choiceTree"] = {{"trees", trees_.size()},      {"tree", tree_},
                         {"firstColumn", firstColumn_}, {"secondColumn", secondColumn_},
                         {"offset", offset_},           {"target", Cp932ToUtf8(target_)}};
  }

 private:
  void LoadChoiceTrees();
  void ShowChoiceTree(int32_t n);
  void ChoiceTreeMouseMove(int x, int y);
  void ChoiceTreeClick();
  void Close();
  // Has no check of its own: a tree must be shown (`tree_` not -1) and `i` must be one of its
  // lines.
  const TreeEntry& Line(int i) const { return trees_[static_cast<size_t>(tree_)].lines[i]; }
  // Row r of the first column, or member row k of the second, onto `picture`.
  void DrawRow(Bitmap& picture, int plateX, int labelX, int top, int row, int line, bool lit);
  void DrawSecondColumn(int lit);

  TForm1& e_;
  std::vector<ChoiceTree> trees_;
  std::array<Bitmap, kBackdrops> backdrops_;
  Bitmap firstPlate_, firstPlateLit_, plate_, plateLit_;
  int tree_ = -1;  // the tree shown, -1 none
  // The display with backdrop and unlit first column; hovering draws on copies of it, never on it.
  Bitmap base_;
  // Line numbers in the tree by row, so a row found under the pointer leads straight to its entry.
  std::vector<int> firstColumn_;
  std::vector<int> secondColumn_;
  // Pixels from `kTop` to the second column's first row; negative when a long group is pushed up.
  int offset_ = 0;
  // The script of the lit entry in CP932; while it is empty a click does nothing.
  std::string target_;
  // Set while the tree is being drawn, so that a mouse move arriving then is ignored.
  bool busy_ = false;
};

void ChoiceTreeScreen::LoadChoiceTrees() {
  trees_.clear();
  if (!e_.LoadScript("seltree", kAuxScript)) return;  // a game without trees
  ChoiceTrees read = ReadChoiceTrees(e_.scripts.aux.Loaded());
  for (const std::string& p : read.problems) e_.errorLog.Add(Utf8ToPrintableCp932(p));
  trees_ = std::move(read.trees);
  // The results of the loads are dropped on purpose: an empty picture is skipped when drawing, so
  // a tree works without its art, showing labels alone.
  for (int i = 0; i < kBackdrops; ++i) {
    (void)e_.LoadImage("treelv" + std::to_string(i), backdrops_[static_cast<size_t>(i)]);
  }
  (void)e_.LoadImage("tree1a", firstPlate_);
  (void)e_.LoadImage("tree1b", firstPlateLit_);
  (void)e_.LoadImage("tree2a", plate_);
  (void)e_.LoadImage("tree2b", plateLit_);
}

void ChoiceTreeScreen::DrawRow(Bitmap& picture, int plateX, int labelX, int top, int row, int line,
                               bool lit) {
  // Row 0 has plates of its own. This goes for both columns, so the first member of a group gets
  // them as well as the root.
  const Bitmap& plate =
      row == 0 ? (lit ? firstPlateLit_ : firstPlate_) : (lit ? plateLit_ : plate_);
  // Rows are 41 pixels apart: row 3 of the first column lies at 72 + 41 * 3 = 195, its label 5
  // lower.
  const int y = top + kPitch * row;
  // A plate that does not fit inside the picture is left out (the stacked blit's rule).
  if (!plate.empty()) DrawStackedMaskedSprite(picture, plateX, y, plate);
  e_.DrawStringCentred(Line(line).label, labelX, picture, lit ? kLitColour : kNormalColour,
                       y + kLabelDrop);
}

void ChoiceTreeScreen::ShowChoiceTree(int32_t n) {
  // Checked before anything is changed: a wrong number or a tree without lines leaves window,
  // display and mode as they were.
  if (n < 0 || n >= static_cast<int32_t>(trees_.size()) ||
      trees_[static_cast<size_t>(n)].lines.empty()) {
    e_.errorLog.Add(Utf8ToPrintableCp932("seltree: no tree " + std::to_string(n)));
    return;
  }
  e_.CloseWindow();
  busy_ = true;
  tree_ = n;
  // Copied after the window is closed, as this copy is what every later hover goes back to.
  base_ = e_.frames.display;
  // V22 chooses among the backdrops 0 to 5. Another value is logged and the tree is still shown,
  // without a backdrop.
  const int32_t level = e_.vars.V(22);
  if (level >= 0 && level < kBackdrops) {
    const Bitmap& backdrop = backdrops_[static_cast<size_t>(level)];
    if (!backdrop.empty()) DrawStackedMaskedSprite(base_, kBackdropX, kBackdropY, backdrop);
  } else {
    e_.errorLog.Add(Utf8ToPrintableCp932("seltree: V22 is " + std::to_string(level) +
                                         ", there is no backdrop \"treelv\" for it"));
  }
  target_.clear();
  firstColumn_ = {0};
  secondColumn_.clear();
  offset_ = 0;
  DrawRow(base_, kFirstPlateX, kFirstLabelX, kTop, 0, 0, false);
  const ChoiceTree& tree = trees_[static_cast<size_t>(n)];
  for (int i = 1; i < static_cast<int>(tree.lines.size()); ++i) {
    const TreeEntry& entry = tree.lines[static_cast<size_t>(i)];
    // Only top-level entries whose T flag is set get a row. The row is the count of rows so far,
    // so hidden entries leave no gap.
    if (entry.depth != 0 || !e_.vars.flagsT.Test(entry.flag)) continue;
    DrawRow(base_, kFirstPlateX, kFirstLabelX, kTop, static_cast<int>(firstColumn_.size()), i,
            false);
    firstColumn_.push_back(i);
  }
  CopyFrame(base_, e_.frames.display);
  e_.ShowFrame(e_.frames.display);
  // Switched on last, because mouse moves are handled only in this mode and need the columns and
  // `base_` ready.
  e_.run.choiceMode = kChoiceTreeMode;
  busy_ = false;
}

// Draws the members onto the display frame without showing it. `lit` is a row, and a value outside
// the column, such as -1, lights none and leaves the target empty.
void ChoiceTreeScreen::DrawSecondColumn(int lit) {
  target_.clear();
  for (int k = 0; k < static_cast<int>(secondColumn_.size()); ++k) {
    const int line = secondColumn_[static_cast<size_t>(k)];
    DrawRow(e_.frames.display, kSecondPlateX, kSecondLabelX, kTop + offset_, k, line, k == lit);
    if (k == lit) target_ = Line(line).target;
  }
}

// Sorts the pointer into areas: left or above, first column, second column, and the rest. The
// order of the tests matters, as the later ones rely on x and y having passed the first.
void ChoiceTreeScreen::ChoiceTreeMouseMove(int x, int y) {
  if (busy_ || tree_ < 0 || e_.run.choiceMode != kChoiceTreeMode) return;
  FrameSet& frames = e_.frames;
  const int rows = static_cast<int>(firstColumn_.size());
  if (x < kFirstColumnLeft || y < kTop) {
    CopyFrame(base_, frames.display);
    e_.ShowFrame(frames.display);
    return;
  }
  if (x <= kFirstColumnRight && y < kTop + kPitch * rows) {
    // The row under the pointer: y 154 gives (154 - 72 - 41) / 41 + 1 = 2. The test above keeps y
    // below the last row's end, so `r` stays inside `firstColumn_`.
    const int r = y < kTop + kPitch ? 0 : (y - kTop - kPitch) / kPitch + 1;
    const int line = firstColumn_[static_cast<size_t>(r)];
    CopyFrame(base_, frames.display);
    DrawRow(frames.display, kFirstPlateX, kFirstLabelX, kTop, r, line, true);
    target_ = Line(line).target;
    // An entry with a target leaves `secondColumn_` alone, so moving right from it brings back the
    // group opened last.
    if (target_.empty()) {
      // A group: its visible members open beside it, bottom-aligned when they would run low.
      secondColumn_.clear();
      for (const int m : GroupMembers(trees_[static_cast<size_t>(tree_)], line)) {
        if (static_cast<int>(secondColumn_.size()) >= kMembersMax) break;
        // Hidden members are passed over before they count against the limit of 15.
        if (e_.vars.flagsT.Test(Line(m).flag)) secondColumn_.push_back(m);
      }
      const int j = static_cast<int>(secondColumn_.size());
      // Group row 2 with 4 members fits, so they start beside it at 82. Row 10 with 5 members
      // makes 15, over 12, so the offset is 492 - 205 = 287 and the last member ends at 564.
      offset_ = r + j > kRowsBeforeBottom ? kBottomPlate - kPitch * j : kPitch * r;
      DrawSecondColumn(-1);
      target_.clear();
    }
    e_.ShowFrame(frames.display);
    return;
  }
  if (x > kFirstColumnRight && x <= kSecondColumnRight) {
    // The second column's area, cut to the frame (it would reach past the last row).
    CopyRect(base_, kSecondPlateX, kTop, kSecondColumnWidth, kSecondColumnHeight, frames.display,
             kSecondPlateX, kTop);
    if (y < kTop + offset_) {
      target_.clear();
      return;
    }
    // With offset 82, y 200 gives (200 - 82 - 72 - 41) / 41 + 1 = 1. Below the last member the row
    // is past the end, and nothing is lit.
    const int k = y - kTop < offset_ + kPitch ? 0 : (y - offset_ - kTop - kPitch) / kPitch + 1;
    DrawSecondColumn(k);
    e_.ShowFrame(frames.display);
    return;
  }
  target_.clear();
}

void ChoiceTreeScreen::ChoiceTreeClick() {
  if (tree_ < 0 || target_.empty()) return;
  // The target is called like a script call: its "end" comes back after "seltree".
  const std::string caller = e_.scripts.currentName;
  // Name and position are taken before the load, so that the call stack gets the place in the
  // calling script and not one in the target.
  const int32_t back = e_.scripts.main.pos;
  // The stack is tested first: with no room for a return point the target is not even loaded. The
  // push waits for a successful load, so a missing script leaves no stray return point.
  if (!e_.interp.calls.full() && e_.LoadScript(target_, kMainScript)) {
    e_.interp.calls.Push(caller, static_cast<uint32_t>(back));
    e_.scripts.currentName = target_;
    e_.ResetInterpreterWait();
    e_.interp.needLine = true;
    e_.SetTextColour(0);
  } else {
    e_.errorLog.Add(Utf8ToPrintableCp932("seltree: no script \"" + Cp932ToPrintableUtf8(target_) +
                                         "\" to call"));
  }
  // The scene without the menu comes back whether or not the call worked. Closing comes last
  // because it clears `target_`, which the message above still needs.
  CopyFrame(e_.frames.scene, e_.frames.display);
  e_.ShowFrame(e_.frames.display);
  Close();
}

void ChoiceTreeScreen::Close() {
  e_.run.choiceMode = 0;
  tree_ = -1;
  base_.Clear();
  firstColumn_.clear();
  secondColumn_.clear();
  target_.clear();
  offset_ = 0;
}

}  // namespace

std::unique_ptr<Screen> MakeChoiceTreeScreen(TForm1& engine) {
  return std::make_unique<ChoiceTreeScreen>(engine);
}

}  // namespace qe
