; Choices: a list of plates, a choice that is shown only when its condition holds, and a switch
; that branches on the answer without asking.
@gra ABG03,1
>案内
ここからは選択肢です。好きな色を選んでください。
\
!F011=0
:ask
@select
{赤
!V010=1
{(F011=1)緑（二回目だけ）
!V010=3
{青
!V010=2
}
@switch
{(V010=1)
赤ですね。
{(V010=2)
青ですね。
{
緑ですね。二回目の質問でだけ選べる色でした。
}
\
@if (F011=1) asked
!F011=1
もう一度聞きます。今度は緑も選べます。
\
@go ask
:asked
右クリックで物語のメニューが、「終了」ボタンでタイトルへ戻るメニューが開きます。
\
