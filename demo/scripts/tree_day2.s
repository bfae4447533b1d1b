; A target of the choice tree: shown, then back after "seltree" with "end".
@gra ABG02,1
>案内
二日目の思い出です。
\
!V120=V120+1
@end
