; Backgrounds: pictures shown with transitions, then a colour background.
*gra ABG01 1
>案内
背景：昼の丘 ABG01（クロスフェード）
\
*gra ABG02 6
>案内
背景：夕方の部屋 ABG02（短冊のワイプ）
\
*gra ABG03 12
>案内
背景：夜の町 ABG03（モザイク）
\
*gra S248 9
>案内
背景：色の背景 S248（上下から）
\
@end
