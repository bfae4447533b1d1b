; The scene selection's third list: the player's settings and a movie; the last entry goes back to
; the first list.
>案内
どれを見ますか。
@select
{設定ダイアログ
@call scene_settings
@call scene_config
@call scene_names
{ムービー
@call scene_movie
{最初の一覧へ
}
