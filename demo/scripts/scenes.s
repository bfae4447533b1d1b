; Scene selection from the title: a list of plates, one per scene, and the way back.
; The scenes open saving, loading, the log and the rewind again, as the story does. The
; recollection screen lists the scenes seen so far and replays them.
!S000=0;S028=1
@gra ABG02,1
>案内
どの場面を見ますか。
@select
{メッセージウィンドウ
@call scene_text
{背景と立ち絵
@call scene_bg
@call scene_chars
{場面転換
@call scene_transitions
{読み返し
@call scene_reading
{選択肢
@call scene_choices
{その他の機能
@call extras_menu
{タイトルへ戻る
@chain STITLE
}
@chain scenes
