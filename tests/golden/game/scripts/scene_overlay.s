; The overlay above the sprites, first with its own mask, then a banner at half opacity; then
; the scene filters.
!S020=1;S023=0
*ovr OSIGN,1,520,40
>案内
重ね絵：お知らせの札 OSIGN（右半分がマスク）
\
!S023=128
*ovr OBANNER,1,200,300
>案内
重ね絵：半透明の帯 OBANNER（S023=128）
\
*ovr OFF,1
!S023=0
*spr BYOTA,#MISAKI,1
!S011=1;S013=8
*spr BYOTA,#MISAKI,1
>案内
フィルター1：暗く（S013=8）
\
!S011=2
*spr BYOTA,#MISAKI,1
>案内
フィルター2：セピア
\
!S011=3
*spr BYOTA,#MISAKI,1
>案内
フィルター3：白黒
\
!S011=4
*spr BYOTA,#MISAKI,1
>案内
フィルター4：上下左右の反転
\
!S011=0
*clrb 1
@end
