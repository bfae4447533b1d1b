; Scene 1: Hikari on the hill, and the first choice.
@gra BHIKARI,1
>ひかり
ねえ、星は好き？
@select
{うん、大好き
!V001=V001+1
>ひかり
よかった。今夜はきっとたくさん見えるよ。
{あまり見たことがない
>ひかり
じゃあ、今日が最初の一回だね。
}
\
@end
