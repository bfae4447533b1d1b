; The transition gallery: each kind from 0 to 22 brings in a picture with its number written
; on it. The rule wipe (kind 5) uses the rule picture set by wipeset.
*wipeset RULE01
*gra AKIND00 0
>案内
切り替え 0：描画なし
\
*gra AKIND01 1
>案内
切り替え 1：クロスフェード
\
*gra AKIND02 2
>案内
切り替え 2：ゆっくりクロスフェード
\
*gra AKIND03 3
>案内
切り替え 3：速度表のクロスフェード
\
*gra AKIND04 4
>案内
切り替え 4：カット
\
*gra AKIND05 5
>案内
切り替え 5：ルールワイプ
\
*gra AKIND06 6
>案内
切り替え 6：短冊
\
*gra AKIND07 7
>案内
切り替え 7：円
\
*gra AKIND08 8
>案内
切り替え 8：タイル
\
*gra AKIND09 9
>案内
切り替え 9：上下から
\
*gra AKIND10 10
>案内
切り替え 10：左右から
\
*gra AKIND11 11
>案内
切り替え 11：四角の波
\
*gra AKIND12 12
>案内
切り替え 12：モザイク
\
*gra AKIND13 13
>案内
切り替え 13：ぼかしワイプ
\
*gra AKIND14 14
>案内
切り替え 14：行の半分
\
*gra AKIND15 15
>案内
切り替え 15：色の溶け込み
\
*gra AKIND16 16
>案内
切り替え 16：斜めの短冊
\
*gra AKIND17 17
>案内
切り替え 17：網目のディゾルブ
\
*gra AKIND18 18
>案内
切り替え 18：両端から
\
*gra AKIND19 19
>案内
切り替え 19：押し出し
\
*gra AKIND20 20
>案内
切り替え 20：ズーム
\
*gra AKIND21 21
>案内
切り替え 21：左へスライド
\
*gra AKIND22 22
>案内
切り替え 22：右へスライド
\
@end
