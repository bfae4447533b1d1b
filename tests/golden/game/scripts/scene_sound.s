; Sounds: looping music, sound effects, a looping effect and voiced lines.
*music 1
>案内
音楽：ループする曲 M01
\
*se SE01
>案内
効果音：チャイム SE01
\
*seloop SL_WIND
>案内
ループ効果音：風の音 SL_WIND
\
*seoff
>美咲
[cv V_MISAKI01]音声：美咲「こんにちは。美咲です。」V_MISAKI01
\
*cv V_YOTA01
>陽太
音声：陽太「Hello! I am Yota.」V_YOTA01
\
*music -100
@end
