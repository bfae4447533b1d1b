; The gallery's definition entry "view": the common block, then one block per view with its
; pages. Every line is read upper-cased; see docs/gallery-views.md.
:VIEW_0
{
; The tabs at the top switch views (the open view's own tab does nothing).
M1:20,10,180,50
M2:190,10,350,50
M3:360,10,520,50
}

; The CG gallery: two pages; a thumbnail opens its pictures one after another (only the seen
; ones); without PLATE2 one seen picture opens the thumbnail's whole list.
:VIEW_1
{
TYPE:0
SET:2
MUSIC:1
THM_SIZE:160,120
PLATE:VPLATE
PER_NUM:VPERNUM
PER_POS:700,86
PREV:80,500,230,550
NEXT:250,500,400,550
EXIT:600,500,750,550
1:80,140
2:320,140
3:560,140
4:80,310
}
{
GRA:VGAL1,VGAL1H
1:ABG01,ABG02,ABG03
2:AEV01
3:AEV02
4:AEV03
}
{
GRA:VGAL2,VGAL2H
1:AEV04
}

; The scene list: a thumbnail replays its scene once the scene's E flag is set (loading the
; scene's script sets it); the caption shows under the pointer.
:VIEW_2
{
TYPE:1
SET:1
MUSIC:1
THM_SIZE:160,120
GRA:VSCENE,VSCENEH
PLATE:VPLATE
EXIT:600,500,750,550
CAPTION:80,450,720,490
1:80,140
2:320,140
3:560,140
}
{
1:100,EV_HILL,夕日の丘
2:101,EV_ROOM,部屋の手紙
3:102,EV_NIGHT,夜の塔
}

; The music room: a track per item, play and stop, the playing item pulses.
:VIEW_3
{
TYPE:3
SET:1
THM_SIZE:160,120
GRA:VMUSIC,VMUSICH
PREV:250,500,400,550
NEXT:80,500,230,550
EXIT:600,500,750,550
1:80,140
2:320,140
3:560,140
}
{
}
