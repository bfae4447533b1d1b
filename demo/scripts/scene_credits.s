; The credits at the demo's end: a credits script with its own directives ("credits": a
; background, music and text blocks that fade in and out against a time base), then the staff
; roll of the entry "sroll", which scrolls up and stops on its last lines.
@gra ABG03,1
>案内
最後にクレジットを流します。
\
@roll credits
@gra ABG03,1
>案内
続いてスタッフロールです。
\
@sroll
@gra ABG02,1
>案内
クレジットはここまでです。
\
@end
