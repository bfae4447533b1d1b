// The entries of the two pop-up menus, by the id that comes back when the player chooses one.
#pragma once

namespace qe::menu {

// The "終了" menu under the toolbar's first button.
constexpr int kToTitle = 6;            // "タイトルへ戻る"
constexpr int kQuitGame = 7;           // "ゲーム終了"
constexpr int kSceneSkip = 1;          // "シーンスキップ" (a replayed scene only)
constexpr int kBackToSceneChoice = 2;  // "シーン選択に戻る" (a replayed scene only)

// The story menu of a right click.
constexpr int kAuto = 101;         // "自動送り"
constexpr int kSkip = 102;         // "スキップ"
constexpr int kLog = 4;            // "ログ"
constexpr int kHideWindow = 104;   // "ウィンドウ消去"
constexpr int kReplayVoice = 105;  // "直前の音声を再生"
constexpr int kQuickLoad = 5;      // "クイックロード"
constexpr int kQuickSave = 8;      // "クイックセーブ"
constexpr int kLoad = 9;           // "ロード"
constexpr int kSave = 10;          // "セーブ"
constexpr int kSettings = 13;      // "設定"
constexpr int kStoryToTitle = 17;  // "タイトルへ戻る"
constexpr int kStoryQuit = 18;     // "終了"

}  // namespace qe::menu
