; Frame animations and script objects: a movie from the animation archive with its sound
; track, the double-size player, a loop background with the story going on over it, and
; objects placed by variables, one by one and on an off-screen page.
@gra ABG03,1
>案内
アニメーション anim：JPEG の鍵フレームと部分フレーム、音付き。クリックで止まります。
\
*anim OPENING,240,100,1
>案内
アニメーションの最後の絵が残ります（途中で止めたとき S036 は 1：今は[? S036]）。
\
*animq QUARTER,240,100,0
>案内
animq：四分の一の大きさのフレームを二倍にして表示しました。
\
*bg_anim 4,LOOP0,LOOP1,LOOP2,LOOP3,#01232
>案内
背景のループアニメーション bg_anim：物語はその上で進みます。
\
>案内
ループの間はセーブ・ロード・ログが閉じています。
\
*bg_anim END
>案内
END：表示していた絵がそのまま背景になりました。
\
@gra ABG03,1
*obj_load 0,OSTAR
!V020=100;V021=60
*obj_set 0,V020,V021,200
!V020=V020+150
*obj_set 0,V020,V021,200
!V020=V020+150
*obj_fix 0,V020,V021
>案内
スクリプトオブジェクト obj_：変数 V020 と V021 で位置を決めて置いた星です。
\
*obj_b_make
*obj_b_reset
*obj_b_set 0,140,260
*obj_b_set 0,370,260
*obj_b_set 0,600,260
*obj_b_show
*obj_b_end
>案内
obj_b_：三つの星を裏の頁に並べてから一度に表示しました。
\
*obj_del 0
@end
