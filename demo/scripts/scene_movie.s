; A movie file from the game folder (movie): the video panel takes the scene's place with the
; movie's own sound; it ends with the movie, or earlier with a click once its first second has
; passed, and the story goes on after the line.
@gra ABG02,1
>案内
ムービー movie：ゲームのフォルダーにある動画ファイルを再生します。最初の一秒が過ぎればクリックで止まります。
\
@movie demo_clip.mp4
>案内
ムービーが終わり、場面が戻りました。
\
@end
