; 星見の丘: the tutorial's game. The engine starts here.
@gra ABG01,1
!S000=0;S028=1
@title 丘の上で
>ひかり
やっと着いた。ここが星見の丘だよ。
夜になるまで、少し待とうか。
\
@call hill
@chain night
