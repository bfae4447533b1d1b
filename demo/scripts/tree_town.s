; A target of the choice tree: shown, then back after "seltree" with "end".
@gra ABG03,1
>案内
夜の町です。
\
!V120=V120+1
@end
