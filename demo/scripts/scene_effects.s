; The screen effects: effect scripts from the entry "effect", window shakes, an overlay
; animation, a blinking comic symbol, a sprite move, a scrolling picture and the effects of
; the special command. Each page names the effect that came before it.
!S080=400;S090=40
*gra ABG03 1
>案内
画面効果の場面です。
\
@effect flash
>案内
効果：白と赤の点滅（effect FLASH）
\
@effect negative
>案内
効果：ネガとポジ（effect NEGATIVE）
\
@effect quake
>案内
効果：ウィンドウの揺れ（effect QUAKE）
\
@shake 0,20,50
>案内
効果：縦の揺れ（shake 0）
\
@shake 2,16,40
>案内
効果：八方向の揺れ（shake 2）
\
@efxanim EFXSTAR,80,0,1,2,3,4,5,4,3,2,1,0
>案内
効果：重ね絵のアニメーション（efxanim）
\
*gra BYOTA 1
@manpu MANPU01,2,520,30
>陽太
効果：点滅する漫符（manpu）
\
; The next update of the scene takes the symbol off.
*gra BYOTA 1
@sprmv BYOTA,200,40,20
>陽太
効果：立ち絵の移動（sprmv）
\
; The pan leaves its last picture on the screen until a click; the next page shows the scene.
@sprmv INIT
@win_close
@scroll SCROLL01,1,3,1
@sleep 1
>案内
効果：絵のスクロール（scroll）
\
@special 0
>案内
効果：白いフラッシュ（special 0）
\
@special 1
>案内
効果：縦の揺れ（special 1）
\
@special 2,120,380,6
>案内
効果：帯の外を暗く（special 2）
\
@special 3
>案内
効果：セピアの回想（special 3）
\
@end
