; Reading aids: a voiced talk long enough to scroll the log (Backspace or the LOG button), the
; quick buttons on the window, the wheel that steps back through old pages, and a page shown
; twice whose second showing is already read, so the SKIP button passes it.
@gra ABG02,1
>案内
読み返しの場面です。右の列のボタンで自動送りやスキップができます。
ホイールを手前から奥へ回すと、前のページに戻れます。
バックスペースキーでログが開きます。
\
*cv V_LOG01
>美咲
ねえ、陽太。昨日の話の続きをしてもいい？
まだ途中だったでしょう。
\
*cv V_LOG03
>陽太
Look back. ログを見れば、どこまで話したか分かるよ。
音声のボタンを押すと、もう一度聞ける。
\
*cv V_LOG02
>美咲
そうだね。一つ目は、駅前の新しいお店のこと。
二つ目は、週末の天気のこと。
三つ目は、まだ言っていなかったね。
\
*cv V_LOG01
>陽太
はい。三つ目は何？
早く聞きたいな。
\
*cv V_LOG02
>美咲
三つ目は、音楽室のピアノのこと。
放課後に、誰かが弾いているみたい。
\
*cv V_LOG03
>陽太
ログを上へ送ると、最初の話まで戻れるね。
ホイールでも、矢印でも送れる。
\
*cv V_LOG01
>美咲
この会話は、ログが一画面に収まらない長さです。
スクロールバーのつまみが動きます。
\
; The two pages below are shown twice; their read mark is set the first time.
!F012=0
:again
@mark 1
>案内
このページは二回表示されます。二回目は既読なので、スキップで読み飛ばせます。
\
>美咲
既読の二ページ目です。スキップ中は止まりません。
\
@if (F012=1) skipped
!F012=1
もう一度、同じページへ戻ります。
\
@go again
:skipped
@mark 2
>案内
スキップは未読のページで止まります。読み返しの場面はここまでです。
\
@end
