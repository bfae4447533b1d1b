; Scene 2: night falls; what Hikari says depends on the choice (V001).
@gra ABG02,1
@gra BHIKARI,1
@if (V001=1) fond
>ひかり
ほら、見て。あれが夏の大三角。
\
@go end
:fond
>ひかり
好きだって言ってくれたから、とっておきの場所を教えるね。
\
:end
星見の丘の夜は、静かに更けていった。
\
@exitgame
