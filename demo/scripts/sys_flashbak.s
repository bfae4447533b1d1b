; The recollection list of the demo (the command "kaisou" opens it from the scene selection).
; After ":SETTING" one line per tab names its sub-tabs; each sub-tab's section follows as
; ":NAME", with headings ("*text") and scenes ("title,script"). A scene is listed once its
; script has been loaded, and its heading with it; a replay runs the script "k_" + its name.
:SETTING
物語,演出
音と選択
:物語
*はじまり
メッセージウィンドウ,scene_text
背景,scene_bg
立ち絵,scene_chars
*重ねる絵
オーバーレイ,scene_overlay
:演出
*場面転換
場面転換,scene_transitions
:音と選択
*音
音と声,scene_sound
読み返し,scene_reading
*選択肢
選択肢,scene_choices
:END
