; The in-game config screen: with config-screen pictures (CFG_GRA) and CONFIG_MODE 0 the config
; command, the toolbar's "設定" and the quick button "config" open it. Click the options, drag
; the volume and auto-speed knobs, then "閉じる": the changed settings are stored. "詳細設定"
; opens the full settings dialog instead.
@gra ABG01,1
>案内
設定画面を開きます。項目を選び、つまみを動かしてから「閉じる」を押してください。
\
@config
>案内
設定画面を閉じました。選んだ設定は保存されています。
\
@end
