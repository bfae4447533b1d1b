; The gallery menu: watch the event scenes (their pictures unlock in the CG gallery and the
; scenes in the scene list), open the gallery, the scene list or the music room, or unlock
; every picture at once with cgfull.
:gallery_menu
!S000=0;S028=1
@gra ABG02,1
>案内
ギャラリーと音楽室です。
@select
{イベントを見る
@call ev_hill
@call ev_room
@call ev_night
{CG ギャラリー
@viewer VIEW_1
{シーン回想
@viewer VIEW_2
{音楽室
@viewer VIEW_3
{すべての CG を開く
@cgfull
{戻る
@end
}
@go gallery_menu
