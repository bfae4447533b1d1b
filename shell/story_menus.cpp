// The toolbar, the two pop-up menus and the right-click action.
#include "platform/cp932.h"
#include "script/system_variables.h"
#include "shell/main.h"
#include "shell/menu_ids.h"

namespace qe {

namespace {

// The menus open at scene points: the "終了" menu just below its button at the left end of the
// toolbar, the story menu this far right of the mouse.
constexpr int kStoryMenuOffsetX = 16;

// Converts the caption from the source's text to the Shift-JIS form and sets both flags; entries
// that start with a flag off are written out in full instead.
MenuEntry Entry(int id, const char* caption) {
  return {id, Sjis(caption), true, true};
}
MenuEntry Separator() {
  return {};
}

}  // namespace

// Gives the window both menus' contents. The ids set here are the ones MenuChosen receives back,
// so an entry added here also needs a case there.
void TForm1::DefineMenus() {
  Window& w = platform_.window;
  w.DefineMenu(PopupMenuId::kQuit,
               {Entry(menu::kToTitle, "タイトルへ戻る"),
                Entry(menu::kQuitGame, "ゲーム終了"),
                {menu::kSceneSkip, Sjis("シーンスキップ"), true, false},
                {menu::kBackToSceneChoice, Sjis("シーン選択に戻る"), true, false}});
  w.DefineMenu(
      PopupMenuId::kStory,
      {Entry(menu::kAuto, "自動送り"), Entry(menu::kSkip, "スキップ"), Entry(menu::kLog, "ログ"),
       Entry(menu::kHideWindow, "ウィンドウ消去"), Entry(menu::kReplayVoice, "直前の音声を再生"),
       Separator(), Entry(menu::kQuickLoad, "クイックロード"),
       Entry(menu::kQuickSave, "クイックセーブ"), Entry(menu::kLoad, "ロード"),
       Entry(menu::kSave, "セーブ"), Separator(), Entry(menu::kSettings, "設定"), Separator(),
       Entry(menu::kStoryToTitle, "タイトルへ戻る"), Entry(menu::kStoryQuit, "終了")});
  // Matches the two scene entries above, which are defined with their last flag false.
  input.replayEntriesShown = false;
}

// Routes a chosen entry to its handler. The menu is told apart first, and the return after the
// quit menu's switch keeps its ids from reaching the story menu's cases. An id without a case does
// nothing.
void TForm1::MenuChosen(PopupMenuId id, int entry) {
  if (id == PopupMenuId::kQuit) {
    switch (entry) {
      case menu::kToTitle:
        N6Click();
        break;
      case menu::kQuitGame:
        N7Click();
        break;
      case menu::kSceneSkip:
        N1Click();
        break;
      case menu::kBackToSceneChoice:
        N2Click();
        break;
      default:
        break;
    }
    return;
  }
  switch (entry) {
    case menu::kAuto:
      SM01Click();
      break;
    case menu::kSkip:
      SM02Click();
      break;
    case menu::kLog:
      N4Click();
      break;
    case menu::kHideWindow:
      SM04Click();
      break;
    case menu::kReplayVoice:
      SM05Click();
      break;
    case menu::kQuickLoad:
      N5Click();
      break;
    case menu::kQuickSave:
      N8Click();
      break;
    case menu::kLoad:
      N9Click();
      break;
    case menu::kSave:
      N10Click();
      break;
    case menu::kSettings:
      N13Click();
      break;
    case menu::kStoryToTitle:
      N17Click();
      break;
    case menu::kStoryQuit:
      N18Click();
      break;
    default:
      break;
  }
}

// However the story menu closed, the next right click opens it again.
void TForm1::MenuClosed(PopupMenuId id) {
  if (id == PopupMenuId::kStory) input.popupOpen = false;
}

void TForm1::ToolbarClick(ToolbarButton button) {
  switch (button) {
    case ToolbarButton::kQuit:
      SpeedButton1Click();
      break;
    case ToolbarButton::kSave:
      SpeedButton2Click();
      break;
    case ToolbarButton::kLoad:
      SpeedButton3Click();
      break;
    case ToolbarButton::kSettings:
      SpeedButton4Click();
      break;
  }
}

void TForm1::SpeedButton1Click() {
  // Auto-advance and skipping end before the menu opens, so neither is still on while the player
  // chooses.
  EndAutoAndSkip(true);
  platform_.window.OpenMenu(PopupMenuId::kQuit, 0, 0);
}

void TForm1::SpeedButton2Click() {
  OpenSaveDialog();
}

void TForm1::SpeedButton3Click() {
  OpenLoadDialog();
}

void TForm1::SpeedButton4Click() {
  // Tested before anything else, so a click during a modal state leaves auto-advance and skipping
  // as they are.
  if (run.modalActive) return;
  EndAutoAndSkip(true);
  OpenSettings();
}

// --- the "終了" menu ---

void TForm1::N6Click() {
  // The story menu's N17Click asks the same question with the same code 3; change the two
  // together.
  AskConfirmation(Sjis("タイトルへ戻りますか？"), 3);
}

void TForm1::N7Click() {
  // The close question follows when the window asks whether it may close.
  CloseMainWindow();
}

void TForm1::N1Click() {
  // The voice and the loop effect are stopped before the scene changes, so they do not carry over
  // into the next one.
  StopVoice();
  StopLoopEffect();
  NextRecollectionScene();
}

void TForm1::N2Click() {
  StopVoice();
  StopLoopEffect();
  // The target decides where the player goes back to: 1 the view, 2 the recollection. With any
  // other value only the sounds stop.
  if (run.returnTarget == 1) ReturnToView();
  if (run.returnTarget == 2) ReturnToRecollection();
}

// --- the story menu; every entry clears the menu's flag ---

void TForm1::SM01Click() {
  input.popupOpen = false;
  // Resumes the last auto speed used; 0 means none is stored, and 4 is passed instead without
  // being written to the variable here. The Shift key in StoryScreen::KeyDown follows the same
  // rule.
  const int32_t last = vars.S(sysvar::kLastAutoSpeed);
  StartAutoAdvance(last != 0 ? last : 4);
}

void TForm1::SM02Click() {
  input.popupOpen = false;
  StartSkipping();
}

void TForm1::N4Click() {
  input.popupOpen = false;
  OpenBacklog();
}

void TForm1::SM04Click() {
  input.popupOpen = false;
  HideWindow();
}

void TForm1::SM05Click() {
  input.popupOpen = false;
  PlaySound(sound.lastVoice);
}

void TForm1::N5Click() {
  input.popupOpen = false;
  // The flag is already cleared at this point, so a refused load still lets the next right click
  // open the menu. Quick save has no such test here and leaves the matter to PlayerQuickSave.
  if (!PlayerSaveLoadAccess().load) return;
  AskConfirmation(Sjis("クイックロードしますか？"), 1);
}

void TForm1::N8Click() {
  input.popupOpen = false;
  PlayerQuickSave();
}

void TForm1::N9Click() {
  input.popupOpen = false;
  OpenLoadDialog();
}

void TForm1::N10Click() {
  input.popupOpen = false;
  OpenSaveDialog();
}

void TForm1::N13Click() {
  input.popupOpen = false;
  OpenSettings();
}

void TForm1::N17Click() {
  input.popupOpen = false;
  AskConfirmation(Sjis("タイトルへ戻りますか？"), 3);
}

void TForm1::N18Click() {
  input.popupOpen = false;
  CloseMainWindow();
}

// Runs for a right click in the story and for Tab, with RC_MODE choosing the action; a value
// outside 0-4 does nothing.
void TForm1::RightClickAction() {
  switch (settings.RC_MODE) {
    case 0: {
      Window& w = platform_.window;
      // The right click toggles the menu: a second one closes it and returns without opening it
      // again. The flag is cleared here directly rather than left to MenuClosed.
      if (input.popupOpen) {
        w.CloseMenu();
        input.popupOpen = false;
        return;
      }
      // These four entries get both flags set again on each opening, whatever state they were left
      // in.
      for (int id : {menu::kAuto, menu::kSkip, menu::kHideWindow, menu::kReplayVoice}) {
        w.SetMenuEntry(PopupMenuId::kStory, id, true, true);
      }
      // With the mouse at (400, 300) the menu opens at (416, 300), clear of the pointer.
      w.OpenMenu(PopupMenuId::kStory, input.mouse.x + kStoryMenuOffsetX, input.mouse.y);
      input.popupOpen = true;
      break;
    }
    case 1:
      HideWindow();
      break;
    case 2:
      StartSkipping();
      break;
    case 3: {
      // A reference, so the fallback 5 is stored as the last speed before auto-advance starts,
      // unlike the 4 in SM01Click, which is only passed on.
      int32_t& last = vars.S(sysvar::kLastAutoSpeed);
      if (last == 0) last = 5;
      StartAutoAdvance(last);
      break;
    }
    case 4:
      ShowBossScreen();
      break;
    default:
      break;
  }
}

}  // namespace qe
