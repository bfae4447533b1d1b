; The demo game's first script.
ようこそ、デモへ。
これは qengine のデモです。
