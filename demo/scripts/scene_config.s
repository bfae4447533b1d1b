; The in-game config screen, after the settings dialog (the scene list has no room for an entry
; of its own): with config-screen pictures (CFG_GRA) and CONFIG_MODE 0 ("簡易設定を使わない"
; cleared in the dialog) the config command, the toolbar's "設定" and the quick button "config"
; open it. Click the options, drag the volume and auto-speed knobs, then "閉じる": the changed
; settings are stored. "詳細設定" opens the full settings dialog instead.
@gra ABG01,1
>案内
設定画面を開きます（「簡易設定を使わない」を外したとき）。項目を選び、つまみを動かしてから「閉じる」を押してください。
\
@config
>案内
設定画面を閉じました。選んだ設定は保存されています。
\
@end
