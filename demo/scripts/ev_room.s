; An event scene of the gallery: its picture becomes a seen CG, loading the script unlocks the
; scene in the scene list. Replayed from there, vend goes back to the list; called from the
; gallery menu, vend does nothing and end returns.
@gra AEV02,1
>案内
机の上に手紙があります。
\
@vend
@end
