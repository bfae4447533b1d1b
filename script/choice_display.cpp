// The plate list of "select", in the message-window layout and in novel mode: building it,
// the hover highlight, taking a choice with its plate flash, and the timed branch.
#include <algorithm>

#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "script/choice_drawing.h"
#include "script/choice_entries.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kWindowModeSelect = 1;
constexpr int kNovelModeSelect = 2;
constexpr int kClickMap = 4;

constexpr int kFlashChanges = 4;
constexpr int kReplayFlashChanges = 14;
constexpr int kFlashPeriodMs = 100;

// Text colours of the plates: normal and highlighted, in the window layout and in novel mode.
constexpr int kPlateText = 0;
constexpr int kPlateTextHighlighted = 2;
constexpr int kNovelPlateText = 7;
constexpr int kNovelPlateTextHighlighted = 4;
constexpr int kNovelTextBelowTop = 5;

size_t LongestText(const std::vector<ChoiceEntry>& entries) {
  size_t longest = 0;
  for (const ChoiceEntry& e : entries) longest = std::max(longest, e.text.size());
  return longest;
}

}  // namespace

void TForm1::LoadChoicePlates() {
  // A frame-sized picture always fits the picture limits.
  static_cast<void>(choice.highlight.Resize(kSceneWidth, kSceneHeight));
  static_cast<void>(choice.background.Resize(kSceneWidth, kSceneHeight));
  LoadImage("sys_sw", choice.plate);
  LoadImage("sys_sw2", choice.plateHighlighted);
  if (config.SELECT_EXPAND != 0) {
    LoadImage("sys_sww", choice.widePlate);
    LoadImage("sys_sww2", choice.widePlateHighlighted);
  }
}

void TForm1::ShowSelect() {
  // 1. Skip level 3 restores the screen here (before and after ending skipping) once the
  //    quick buttons' skip levels exist.
  EndAutoAndSkip(false);
  interp.needLine = true;
  // 2.
  PlaySound("SSE02");
  const int modal = run.modalActive;
  run.modalActive = 1;
  const bool novel = vars.S(sysvar::kNovelMode) != 0;
  run.choiceMode = novel ? kNovelModeSelect : kWindowModeSelect;
  // 3.
  BraceEntries read = ReadBraceEntries(
      scripts.main.Loaded(), scripts.main.pos, ChoiceKind::kSelect,
      [this](std::string_view text) { return ChoiceCondition(text); }, vars.names);
  choice.entries.clear();
  for (BraceEntry& b : read.entries) {
    ChoiceEntry e;
    e.text = std::move(b.text);
    e.target = b.target;
    choice.entries.push_back(std::move(e));
  }
  choice.endPos = read.endPos;
  choice.timedEntry = 0;
  choice.countdown = 0;
  choice.replayed = false;
  // 4.
  CopyFrame(frames.display, choice.background);
  CopyFrame(frames.display, choice.highlight);
  const int count = static_cast<int>(choice.entries.size());
  if (!novel) {
    // 5.
    choice.widePlates = UseWidePlates(LongestText(choice.entries), config.SELECT_EXPAND);
    const Bitmap& plate = choice.widePlates ? choice.widePlate : choice.plate;
    const Bitmap& lit = choice.widePlates ? choice.widePlateHighlighted : choice.plateHighlighted;
    choice.plates = LayoutPlateList(count, config.SELECT_Y_POS, config.SELECT_Y_PITCH,
                                    plate.width(), plate.height());
    for (int i = 0; i < count; ++i) {
      ChoiceEntry& e = choice.entries[i];
      e.rect = PlateRect(choice.plates, i);
      DrawStackedMaskedSprite(frames.display, e.rect.left, e.rect.top, plate);
      DrawStackedMaskedSprite(choice.highlight, e.rect.left, e.rect.top, lit);
      const int32_t y = PlateTextTop(e.rect.top, choice.plate.height(), config.FONT_SIZE);
      DrawStringCentred(e.text, kSceneWidth / 2, frames.display, kPlateText, y);
      DrawStringCentred(e.text, kSceneWidth / 2, choice.highlight, kPlateTextHighlighted, y);
    }
    ShowFrame(frames.display);
    if (vars.S(sysvar::kRecordState) == kReplaying) {
      const std::optional<int> n =
          NextReplayedChoice(choice.record, vars.S(sysvar::kRecordState),
                             vars.S(sysvar::kRecordChoice), vars.S(sysvar::kRecordCount));
      // A recorded number that is not on this list leaves the choice to the player.
      if (n && *n >= 1 && *n <= count) {
        choice.hovered = *n;
        choice.replayed = true;
        TakeChoice(MouseButton::kLeft);
      }
    }
  } else {
    // 6. Novel mode: one wide plate per text row from the cursor's row on (the normal plates
    //    when the wide ones are not loaded).
    choice.widePlates = !choice.widePlate.empty();
    const Bitmap& plate = choice.widePlates ? choice.widePlate : choice.plate;
    const Bitmap& lit = choice.widePlates ? choice.widePlateHighlighted : choice.plateHighlighted;
    for (int i = 0; i < count; ++i) {
      ChoiceEntry& e = choice.entries[i];
      e.rect = NovelPlateRect(int64_t{page.line} + i, pageLayout.TX2_OFS_Y, pageLayout.TX2_PITCH_Y,
                              plate.width(), plate.height());
      DrawStackedMaskedSprite(frames.display, e.rect.left, e.rect.top, plate);
      DrawStackedMaskedSprite(choice.highlight, e.rect.left, e.rect.top, lit);
      const int centre = static_cast<int>((int64_t{e.rect.left} + e.rect.right) / 2);
      const int32_t y = e.rect.top + kNovelTextBelowTop;
      DrawStringCentred(e.text, centre, frames.display, kNovelPlateText, y);
      DrawStringCentred(e.text, centre, choice.highlight, kNovelPlateTextHighlighted, y);
    }
    ShowFrame(frames.display);
  }
  // 7.
  if (run.choiceMode != 0) {
    choice.hovered = -1;
    HoverChoice(input.mouse.x, input.mouse.y);
  }
  run.modalActive = modal;
}

void TForm1::HoverChoice(int x, int y) {
  choice.pointer = {x, y};
  int at = 0;
  switch (run.choiceMode) {
    case kWindowModeSelect:
      at = PlateListEntryAt(choice.plates, x, y);
      break;
    case kNovelModeSelect:
      at = EntryAt(choice.entries, x, y);
      break;
    case kClickMap:
      HoverMap(x, y);
      return;
    default:
      return;
  }
  if (at == choice.hovered) return;
  for (size_t i = 0; i < choice.entries.size(); ++i) {
    const bool lit = static_cast<int>(i) + 1 == at;
    ShowChoiceRect(platform_.window, lit ? choice.highlight : frames.display,
                   choice.entries[i].rect);
  }
  choice.hovered = at;
}

void TForm1::PlayChoiceClickSound() {
  // Name variable 7 set: the game names its own click sound in name variable 8.
  if (vars.Name(7).empty()) {
    PlaySound("SSE01");
  } else {
    PlaySound(vars.Name(8));
  }
}

void TForm1::FlashChosenPlate(int changes) {
  const ChoiceRect& r = choice.entries[static_cast<size_t>(choice.hovered) - 1].rect;
  const int modal = run.modalActive;
  run.modalActive = 1;
  StartFrameClock();
  for (int i = 0; i < changes; ++i) {
    // The plate shows highlighted when the flash starts, so the first change is to normal.
    ShowChoiceRect(platform_.window, i % 2 == 0 ? frames.display : choice.highlight, r);
    WaitFrame(kFlashPeriodMs);
  }
  run.modalActive = modal;
}

void TForm1::TakeChoice(MouseButton button) {
  const int mode = run.choiceMode;
  if (screens.HasChoice(mode)) {
    // A choice display of its own (the choice tree) takes the click after the click sound.
    PlayChoiceClickSound();
    screens.Choice(mode).MouseDown(button, input.mouse.x, input.mouse.y);
    return;
  }
  if (mode != kWindowModeSelect && mode != kNovelModeSelect && mode != kClickMap) return;
  if (choice.hovered <= 0 || choice.hovered > static_cast<int>(choice.entries.size())) return;
  const bool replayed = choice.replayed;
  choice.replayed = false;
  PlayChoiceClickSound();
  // A choice picked from the record is in the record already.
  if (vars.S(sysvar::kRecordState) == kRecording && !replayed) {
    RecordChoice(choice.record, vars.S(sysvar::kRecordChoice), choice.hovered);
  }
  choice.timedEntry = 0;
  choice.countdown = 0;
  switch (mode) {
    case kWindowModeSelect:
      FlashChosenPlate(replayed ? kReplayFlashChanges : kFlashChanges);
      vars.S(sysvar::kPartsPair) = 0;
      run.choiceMode = 0;
      CopyFrame(choice.background, frames.display);
      ShowFrame(frames.display);
      if (page.windowOpen) NewPage();
      JumpToChoice();
      return;
    case kNovelModeSelect:
      vars.S(sysvar::kPartsPair) = 0;
      NewPage();
      JumpToChoice();
      run.choiceMode = 0;
      return;
    case kClickMap: {
      const ChoiceEntry& e = choice.entries[static_cast<size_t>(choice.hovered) - 1];
      if (vars.S(sysvar::kPartsPair) != 0) {
        // The second parts picture holds the map as it looks once a place is chosen.
        if (!e.cursorKey) {
          CopyChoiceRect(frames.display, frames.work, e.rect, e.rect.left, e.rect.top);
          ShowChoiceRect(platform_.window, frames.work, e.rect);
        }
      } else {
        ShowFrame(frames.display);
      }
      vars.S(sysvar::kPartsPair) = 0;
      EndChoice();
      return;
    }
  }
}

void TForm1::JumpToChoice() {
  const int n = choice.hovered;
  const bool listed = n >= 1 && n <= static_cast<int>(choice.entries.size());
  scripts.main.pos = listed ? choice.entries[static_cast<size_t>(n) - 1].target : choice.endPos;
  vars.S(sysvar::kBacktoLine) = 0;
  choice.timedEntry = 0;
  choice.countdown = 0;
  interp.needLine = true;
}

void TForm1::EndChoice() {
  JumpToChoice();
  run.choiceMode = 0;
  // The map's cursor goes with the map.
  if (choice.cursor != kNormalCursor) {
    choice.cursor = kNormalCursor;
    platform_.window.SetCursorShape(kNormalCursor);
  }
}

void TForm1::ChoiceTimerStep() {
  if (choice.timedEntry == 0 || choice.countdown <= 0) return;
  if (choice.countdown-- != 1) return;
  choice.hovered = choice.timedEntry;
  vars.S(sysvar::kPartsPair) = 0;
  EndChoice();
}

}  // namespace qe
