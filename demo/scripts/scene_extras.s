; The screens made for one game: the day plate in the corner (S4, chosen by V100), the three
; meters (V20-V22) and their change (chgprm), the map's three questions (map, answers in
; V110-V112), then the choice tree (seltree): its entries show as their T flags are set.
@gra ABG01,1
!S004=1;V100=0
>案内
右上に日付の札が出ます。いまはプロローグです。
\
!V100=1
@gra ABG02,1
>案内
一日目になりました。
\
!V040=1;V041=1;V042=1;V020=2;V021=4;V022=1
@chgprm
>案内
三つの値が変わりました。
\
@map DEMO
>案内
地図で答えを選びました（[? V110]、[? V111]、[? V112]）。
\
!S004=0;T0001=1;T0002=1;T0004=1
@gra ABG03,1
>案内
最後は選択ツリーです。見たい項目を選んでください。
\
@seltree 0
>案内
選択ツリーから戻りました。
\
@end
