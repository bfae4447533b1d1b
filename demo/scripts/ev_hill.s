; An event scene of the gallery: its picture becomes a seen CG, loading the script unlocks the
; scene in the scene list. Replayed from there, vend goes back to the list; called from the
; gallery menu, vend does nothing and end returns.
@gra AEV01,1
>案内
夕日の丘です。
\
@vend
@end
