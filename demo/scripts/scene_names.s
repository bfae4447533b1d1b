; The name entry: setname opens the name dialog ("名前の変更"). Its names go into string
; variables 0 (名前) and 1 (苗字), which text shows through ＄０ and ＄１; a voice has a form of
; its own (its name with "X") for names of the player's own.
@gra ABG02,1
>案内
主人公の名前は＄１＄０です。名前を変えてみましょう（全角で四文字まで）。
\
@setname
>案内
新しい名前は＄１＄０です。
\
*cv V_NAME01
>美咲
＄０くん、よろしくね。
\
@end
