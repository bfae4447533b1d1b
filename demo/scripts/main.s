; The demo game's first script: text, a call into another script, variables, a condition,
; a label jump, then the scenes of the message window, pictures and sounds. It opens on a picture.
@gra ABG01,1
; Saving and loading are open during the story (S0 0: both; S28: saving allowed).
!S000=0;S028=1
>案内
ようこそ、qengine のデモへ。
あなたの名前は＄１＄０さんですね。
文字は一つずつ表示されます。%クリックで先へ進みます。
\
!V001=3;F010=1
@call greeting
>案内
呼び出しから戻りました。V001 は[? V001]です。
=
@if (V001=4) counted
この行は表示されません。
:counted
条件が成り立ったので、ラベルへ移りました。
\
; The message window, then pictures and sounds.
@call scene_text
@call scene_bg
@call scene_chars
@call scene_overlay
@call scene_transitions
@call scene_sound
@call scene_reading
@call scene_choices
@call scene_effects
@call scene_anim
>案内
@go finale
この行は読み飛ばされます。
:finale
デモはここまでです。
\
@call scene_credits
@chain STITLE
