; The scene selection's second list: the galleries, the screen effects, the animations, the
; special screens and credits, and recollection mode; the last entry goes back to the first list.
>案内
どの機能を見ますか。
@select
{ギャラリーと音楽室
@call gallery
{画面効果
@call scene_effects
{アニメーション
@call scene_anim
{特別な画面とクレジット
@call scene_extras
@call scene_credits
{回想モード
@kaisou
{設定ダイアログ
@call scene_settings
@call scene_config
@call scene_names
{最初の一覧へ
}
