; The settings dialog: the config command opens it (a game without config-screen pictures
; always gets the dialog). Every control is stored at once; the text size, the font and the
; window colour are applied to the page when the dialog closes.
@gra ABG02,1
>案内
設定ダイアログを開きます。文字の大きさや枠の色を変えて「閉じる」を押してください。
\
@config
>案内
設定を閉じました。この文は選んだ文字の大きさと枠の色で表示されます。
\
