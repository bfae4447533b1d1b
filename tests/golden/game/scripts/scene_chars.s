; Characters in layouts: Yota holds his picture and mask side by side (TACHI_TYPE 1); Misaki
; has a separate "M" mask and is drawn as the composite sprite "#MISAKI" (see _sprset).
!S080=400;S081=230;S082=570;S090=40;S091=40;S092=40
*gra ABG01 1
*gra BYOTA 1
>陽太
立ち絵：陽太ひとり（左右に並んだマスク）
\
*spr BYOTA,#MISAKI
>美咲
立ち絵：二人の配置　陽太と美咲（別のマスク M の絵）
\
*spr #MISAKI2
>美咲
合成立ち絵：#MISAKI2（リボンと音符の部品）
\
@end
